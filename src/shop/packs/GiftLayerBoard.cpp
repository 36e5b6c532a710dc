// The three boards of GiftLayer.

#include "shop/packs/GiftLayer.h"

#include "base/CGamePublic.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "data/CConfigFileMgr.h"
#include "shop/packs/GiftPacks.h"
#include "shop/packs/PackLook.h"
#include "shop/packs/Payments.h"
#include "ui/Ui.h"

#include <fmt/core.h>

#include <cmath>

using namespace engine;

namespace {

// Tags the welcome animation on the new-player board.
constexpr int kTagOpening = 100011;

struct ChoiceRow {
    float pictureY;
    Vec2 amountAt; ///< From the middle of the picture's right edge.
    int tip;
};

/// The first big sale has a picture for each choice, the others one for all three.
constexpr ChoiceRow kCoinRows[]{{464, {-20, -17}, 1}, {324, {-20, -11}, 2}, {187, {-26, 0}, 3}};
constexpr ChoiceRow kItemRows[]{{449, {13, -5}, 2}, {316, {13, -4}, 3}, {187, {13, 0}, 4}};
// One height per choice, from top to bottom. Buttons and tips stand at the same heights on each
// big sale, whereas the picture rows differ between coins and items.
constexpr float kChoiceButtonY[]{448, 315, 187};
constexpr float kChoiceTipY[]{466, 334, 201};

// Numbers the one picture that a sale of items shows beside all three choices. Pictures 1 to 3
// belong to the coin sale, so these go on from 4, which stands for goods that are not a
// RewardItem; an item without a case of its own gets 8.
int BigSalePicture(const sItemOutInfo& item)
{
    if (item.Type != RewardItem) {
        return 4;
    }
    switch (item.Id) {
    case BoosterBombButterfly: return 6;
    case BoosterDestructionBall: return 7;
    case BoosterKing: return 5;
    default: return 8;
    }
}

} // namespace

// An unknown kind is stored but neither reported nor drawn, which leaves the bare mask. A known
// kind picks the family, and the family its board.
void GiftLayer::SetAndShowGiftType(int kind)
{
    m_nGiftType = kind;
    const std::optional<packs::Family> family = packs::FamilyOf(kind);
    if (!family) {
        return;
    }
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventGiftPack, payments::PackShown, kind - 1);
    switch (*family) {
    case packs::Family::NewPlayer: AddNewPlayerBoard(); break;
    case packs::Family::SpecialOffer: AddSpecialOfferBoard(); break;
    case packs::Family::BigSale:
        AddBigSaleBoard(ItemsOf(CConfigFileMgr::instance()->getEcnomicInfo().GiftBoxs, kind));
        break;
    }
}

void GiftLayer::AddNewPlayerBoard()
{
    Sprite& board = AddPackBoard("gift/Pack_Background_1_Special.png", {526, 680}, {482, 621});
    const float middle = board.Width() / 2;
    ui::AddArmature(board, "gift/actions/WelcomePackAnimation.ExportJson", 0, board.Center(), 100, kTagOpening);
    AddCountdown(packs::Family::NewPlayer, "gift/Pack_Number_1_Special_Countdown.fnt", {middle + 9, 598}, 101);
    // Here the button's tag is the kind itself; on a big sale it is the choice, 0 to 2.
    // BuyItemCallBack gets that number either way.
    AddBuyButton("gift/Pack_Btn_1_Special_1", {middle, 170}, m_nGiftType);
    ui::AddSprite(board, "gift/Match/Pack_Background_1_Special_Add.png", {middle, 234});
}

void GiftLayer::AddSpecialOfferBoard()
{
    Sprite& board = AddPackBoard("gift/Pack_Background_Special_Offer.png", {513, 684}, {473, 624});
    const int tier = packs::SpecialOfferTier(m_nGiftType);
    AddCountdown(packs::Family::SpecialOffer, "gift/Pack_Number_Special_Offer_Countdown.fnt", {364, 547}, 5);
    // Kind 2 shows awards picture 0 and, being tier 3, sticker and button 3; kind 7 shows awards
    // picture 5 with those of tier 2.
    ui::AddSprite(board, fmt::format("gift/Pack_Awards_Special_Offer_{}.png", m_nGiftType - packs::kFirstSpecialOffer),
                  {342, 421}, 1);
    ui::AddSprite(board, fmt::format("gift/Pack_Offtips_Special_Offer_{}.png", tier), {495, 246}, 10);
    AddBuyButton(fmt::format("gift/Pack_Btn_Special_Offer_{}", tier), {board.Width() / 2, 150}, m_nGiftType);
}

void GiftLayer::AddBigSaleBoard(const ItemList& choices)
{
    // AddBigSaleChoice indexes the list unchecked, so a short or empty one has to stop here,
    // before a board is added.
    if (std::ssize(choices) < packs::kBigSaleChoices) {
        return;
    }
    const Sprite& board = AddPackBoard("gift/Pack_Background_Big_Sale.png", {513, 688}, {410, 631});
    AddCountdown(packs::Family::BigSale, "gift/Pack_Number_Big_Sale_Countdown.fnt", {board.Width() / 2 + 14, 591}, 5);
    for (int choice = 0; choice < packs::kBigSaleChoices; ++choice) {
        AddBigSaleChoice(choices, choice);
    }
}

void GiftLayer::AddBigSaleChoice(const ItemList& choices, int choice)
{
    const bool sellsCoins = m_nGiftType == packs::kFirstBigSale;
    const ChoiceRow& row = (sellsCoins ? kCoinRows : kItemRows)[choice];
    const sItemOutInfo& item = choices[static_cast<std::size_t>(choice)];
    // The coin sale, kind 10, takes its pictures by choice. The others look at the first entry
    // alone, so all three rows show the same picture.
    const int pictureNumber = sellsCoins ? choice + 1 : BigSalePicture(choices.front());
    // For lives in an item sale the number shown is how far the id lies above kUnlimitedLifeId,
    // not the count: an id 2 above it reads "x 2".
    const int amount = !sellsCoins && item.Type == RewardLife ? item.Id - kUnlimitedLifeId : item.Count;

    Sprite& picture =
        ui::AddSprite(Board(), fmt::format("gift/Pack_Award_Big_Sale_{}.png", pictureNumber), {162, row.pictureY}, 1);
    ui::AddLabel(picture,
                 {.font = "gift/Pack_Number_Big_Sale_Award.fnt",
                  .at = Vec2(picture.Width(), picture.Height() / 2) + row.amountAt,
                  .anchor = anchors::kLeft,
                  .z = 1,
                  .kerning = -3},
                 fmt::format("x {}", amount));
    ui::AddSprite(Board(), fmt::format("gift/Pack_Offtips_Big_Sale_{}.png", row.tip), {79, kChoiceTipY[choice]}, 10);
    AddBuyButton(fmt::format("gift/Pack_Btn_Big_Sale_{}", choice + 1), {419, kChoiceButtonY[choice]}, choice);
}

// Each board method calls this first, because the countdown, the buy buttons and the sale rows are
// then placed on Board().
Sprite& GiftLayer::AddPackBoard(const char* picture, Vec2 closeAt, Vec2 pixieAt)
{
    Sprite& board =
        AddBoard(picture, ui::ScreenCenter(), {.sound = ""}).Scaled(0.95f).Run(ui::Pulse(1.15f, 0.1f, 0.2f));
    ui::AddButton(board, packs::ButtonOf("gift/Pack_Btn_Close_1", closeAt), [this] { CloseCallBack(); });
    if (GameStatus().CheckCanShowAds()) {
        // The banner is a child of the layer, not of the board, so the board's scale and pulse are
        // not passed on to it.
        const Vec2 aboveBoard{WindowSize().width / 2, std::trunc(board.Y() + board.Height() / 2)};
        ui::AddSprite(*this, "shop/New/Gift/Shop_RemoveAdsBanner.png", aboveBoard, 10000000).Anchored(anchors::kBottom);
    }
    ui::AddArmature(board, packs::kPixieExport, 1, pixieAt, 110);
    return board;
}

void GiftLayer::AddBuyButton(const std::string& pictures, Vec2 at, int tag)
{
    ui::AddButton(Board(), packs::ButtonOf(pictures, at, tag), [this, tag] { BuyItemCallBack(tag); });
}

void GiftLayer::AddCountdown(packs::Family family, const char* font, Vec2 at, int z)
{
    m_pTimeLabel =
        ui::AddLabel(Board(), {.font = font, .at = at, .z = z, .tag = static_cast<int>(family), .kerning = -1}, "");
    // Fills the empty label at once instead of leaving that to the timer's first run.
    TimeScheduleSelector(family);
    Every(0.1f, "TimeScheduleSelector", [this, family] { TimeScheduleSelector(family); });
}

// Works out the time afresh from the saved start on each run instead of counting down, so late
// ticks do not add up to an error. SecondsLeft stops at 0, and so does the text.
void GiftLayer::TimeScheduleSelector(packs::Family family)
{
    m_pTimeLabel->SetText(CGamePublic::HoursMinutesSeconds(packs::SecondsLeft(family)));
}
