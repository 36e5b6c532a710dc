/*
 * Holds the state of the real-money offers, the price list and the rotation of the best gifts. The
 * setters change a member and pass the value on to CUserDataMgr, so use them instead of assigning,
 * or the save falls behind. CheckNextShowBestGifts only reads: whoever shows the gift must record
 * it with SaveLastShowBestGifts and SaveLastBestGiftsShowTime, or the same answer comes back and
 * the pause never starts.
 */
#include "core/state/Offers.h"

#include <algorithm>

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "core/GameTime.h"
#include "data/Lookup.h"

namespace {

constexpr int kBestGiftsFromStage = 21;
constexpr int kBestGiftPause = 4 * kSecondsPerHour;

} // namespace

// clang-format off
const std::vector<float> Offers::m_vecPrice = {
    /*  0 */ 0.99f, 4.99f, 9.99f, 19.99f, 39.99f, 79.99f,
    /*  6 */ 1.99f, 6.99f, 13.99f, 24.99f, 44.99f, 99.99f,
    /* 12 */ 0.99f, 2.99f, 2.99f, 2.99f, 1.99f, 2.99f, 2.99f, 2.99f, 2.99f,
    /* 21 */ 1.99f, 4.99f, 9.99f, 1.99f, 4.99f, 9.99f, 1.99f, 4.99f, 9.99f,
    /* 30 */ 1.99f, 4.99f, 9.99f, 1.99f, 4.99f, 9.99f, 1.99f, 4.99f, 9.99f,
    /* 39 */ 2.99f, 4.99f,
    /* 41 */ 0.99f, 0.99f, 0.99f, 1.99f, 1.99f, 1.99f, 2.99f, 2.99f, 2.99f, 4.99f, 4.99f, 4.99f,
};
// clang-format on

const std::map<int, std::vector<int>> Offers::m_mapBestGiftGroup = {
    {1, {41, 42, 43}}, {2, {44, 45, 46}}, {3, {47, 48, 49}}, {4, {50, 51, 52}}};

void Offers::SaveOneSpecialStartTime(int time)
{
    m_nOneSpecialTime = time;
    CUserDataMgr::SaveOneSpecialTime(time);
}

void Offers::SaveBigSaleStartTime(int time)
{
    m_nBigSaleTime = time;
    CUserDataMgr::SaveBigSaleTime(time);
}

void Offers::SaveSpecialOfferStartTime(int time)
{
    m_nSpecialOfferTime = time;
    CUserDataMgr::SaveSpecialOfferTime(time);
}

void Offers::SaveLastBigSaleID(int id)
{
    m_nLastBigSaleID = id;
    CUserDataMgr::SaveLastBigSaleID(id);
}

void Offers::SaveLastSpecialOfferID(int id)
{
    m_nLastSpecialOfferID = id;
    CUserDataMgr::SaveLastSpecialOfferID(id);
}

void Offers::SaveLastBigSaleBuyStatus(int status)
{
    m_nBigSaleBuyStatus = status;
    CUserDataMgr::SaveBigSaleBuyStatus(status);
}

void Offers::SaveLastSpecialOfferBuyStatus(int status)
{
    m_nSpecialOfferBuyStatus = status;
    CUserDataMgr::SaveSpecialOfferBuyStatus(status);
}

void Offers::SaveNewPlayerBuyStatus(int status)
{
    m_nNewPlayerBuyStatus = status;
    CUserDataMgr::SaveNewPlayerBuyStatus(status);
}

void Offers::SaveOneSpecialShowFlag(int flag)
{
    m_nOneSpecialShowFlag = flag;
    CUserDataMgr::SaveOneSpecialShowFlag(flag);
}

void Offers::SaveOneCutOffGiftShowFlag(int flag)
{
    m_nOneCutOffShowFlag = flag;
    CUserDataMgr::SaveOneCutOffShowFlag(flag);
}

void Offers::SaveTestGiftShowFlag(int flag)
{
    m_nTestGiftShowFlag = flag;
    CUserDataMgr::SaveTestGiftShowFlag(flag);
}

void Offers::AddGeneralSpecialOfferTimes(int count)
{
    // The new total is saved, not the increment, and it stops at the integer limit instead of
    // wrapping.
    m_nGeneralSpecialOffer = SaturatingAdd(m_nGeneralSpecialOffer, count);
    CUserDataMgr::SaveGeneralSpecialOfferTimes(m_nGeneralSpecialOffer);
}

float Offers::GetPrice(int product) const
{
    // The index is the position in m_vecPrice, so inserting a price moves every later product,
    // including the ids 41 to 52 named in m_mapBestGiftGroup.
    return product >= 0 && product < std::ssize(m_vecPrice) ? m_vecPrice[static_cast<unsigned>(product)] : 0.0f;
}

void Offers::AddTotalPay(float amount)
{
    m_fTotalPay += amount;
    CUserDataMgr::SaveTotalBuy(m_fTotalPay);
    GameStatus().LoginIfNeeded();
}

void Offers::SaveBestGiftsBuyStatus(int product, int flag)
{
    // The rotation offers a product again only while its flag is 0 or absent.
    m_mapBestGiftBought[product] = flag;
    CUserDataMgr::SaveBestGiftsBuyStatus(product, flag);
}

void Offers::SaveLastShowBestGifts(int product)
{
    m_nLastShowBestGift = product;
    CUserDataMgr::SaveLastBestGiftShow(product);
}

void Offers::SaveLastBestGiftsShowTime()
{
    m_nLastBestGiftShowTime = GameTime();
    CUserDataMgr::SaveLastBestGiftsShowTime();
}

int Offers::CheckNextShowBestGifts() const
{
    // Both conditions must hold: a frontier of at least 21, and four hours since the last gift was
    // shown.
    if (GameStatus().GetReachStage() < kBestGiftsFromStage || SecondsSince(m_nLastBestGiftShowTime) < kBestGiftPause)
        return kNoBestGift;
    // 0 means that no gift has been shown yet, so the rotation begins with product 41.
    if (m_nLastShowBestGift == 0)
        return m_mapBestGiftGroup.at(1).front();

    for (const auto& [group, products] : m_mapBestGiftGroup) {
        const auto last = std::ranges::find(products, m_nLastShowBestGift);
        if (last == products.end())
            continue;
        // Round the group, so that the gift shown last is tried last.
        const auto position = static_cast<std::size_t>(last - products.begin());
        // In group 1, with 42 shown last, the position is 1 and the order is 43, 41, 42. Letting
        // step reach the size is what brings the last gift itself back when the other two are
        // bought.
        for (std::size_t step = 1; step <= products.size(); ++step) {
            const int product = products[(position + step) % products.size()];
            if (FindOrEmpty(m_mapBestGiftBought, product) == 0)
                return product;
        }
        // The whole group is bought, so the next one opens with its first product: 44 after group
        // 1. After group 4 there is nothing left to offer.
        const std::vector<int>* next = FindRecord(m_mapBestGiftGroup, group + 1);
        return next ? next->front() : kNoBestGift;
    }
    // Reached when the gift shown last belongs to no group, for instance after its id was taken
    // out of the table.
    return kNoBestGift;
}
