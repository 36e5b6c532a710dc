#pragma once

#include <map>
#include <vector>

/// A timed pack as the home overlay has put it on offer.
struct OfferSlot {
    static constexpr int kNone = -1;

    int ID = kNone;
    int StartTime = 0;
    int Duration = 0;
    int ShowTime = 0;
};

/// Real-money offers: their times, whether they were shown and bought, the best-gift rotation, and prices.
class Offers {
public:
    static constexpr int kNoBestGift = -1;

    void SaveOneSpecialStartTime(int time);
    void SaveBigSaleStartTime(int time);
    void SaveSpecialOfferStartTime(int time);
    void SaveLastBigSaleID(int id);
    void SaveLastSpecialOfferID(int id);
    void SaveLastBigSaleBuyStatus(int status);
    void SaveLastSpecialOfferBuyStatus(int status);
    void SaveNewPlayerBuyStatus(int status);
    void SaveOneSpecialShowFlag(int flag);
    void SaveOneCutOffGiftShowFlag(int flag);
    void SaveTestGiftShowFlag(int flag);
    void AddGeneralSpecialOfferTimes(int count);

    /// 0 for an unknown product.
    float GetPrice(int product) const;
    void AddTotalPay(float amount);
    bool CheckCanShowAds() const { return true; }

    void SaveBestGiftsBuyStatus(int product, int flag);
    void SaveLastShowBestGifts(int product);
    void SaveLastBestGiftsShowTime();
    /// The product to offer next, or kNoBestGift.
    int CheckNextShowBestGifts() const;

    int m_nOneSpecialTime = 0; ///< The one-time offer to new players.
    int m_nBigSaleTime = 0;
    int m_nSpecialOfferTime = 0;
    int m_nLastBigSaleID = 0;
    int m_nLastSpecialOfferID = 0;
    int m_nBigSaleBuyStatus = 0;
    int m_nSpecialOfferBuyStatus = 0;
    int m_nNewPlayerBuyStatus = 0;
    int m_nOneSpecialShowFlag = 0;
    int m_nOneCutOffShowFlag = 0;
    int m_nTestGiftShowFlag = 0;
    int m_nGeneralSpecialOffer = 0;
    float m_fTotalPay = 0.0f;

    // Not saved: the home overlay fills them, and a purchase or the pack's end empties them.
    OfferSlot m_newPlayerOffer;
    OfferSlot m_specialOffer;
    OfferSlot m_bigSaleOffer;
    OfferSlot m_piggyOffer;

    std::map<int, int> m_mapBestGiftBought;
    int m_nLastShowBestGift = 0;
    int m_nLastBestGiftShowTime = 0;

    static const std::vector<float> m_vecPrice; ///< By product index.
    static const std::map<int, std::vector<int>> m_mapBestGiftGroup;
};
