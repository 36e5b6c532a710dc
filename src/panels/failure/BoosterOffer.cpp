/*
 * Drops a board over the failure panel that suggests one booster, at the failure count that the
 * level's configuration names. A player who owns the booster gets a use button, and others get a
 * buy button for three of them. Using it chooses the slot directly, while buying remembers the
 * booster in `m_nBoughtItem` until ChooseBoughtItemSoon is called. Both ways, and the close
 * button, end in CloseItem, which lets the panel's own mask return.
 */
#include "panels/failure/BoosterOffer.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "data/CConfigFileMgr.h"
#include "panels/board/BoardLayout.h"
#include "panels/board/LevelBoardPanel.h"
#include "panels/board/PanelRules.h"
#include "panels/common/FreeCoins.h"
#include "panels/common/StoreParts.h"
#include "ui/Ui.h"

using namespace engine;

namespace panels {
namespace {

constexpr int kTagOfferMask = 13334;
constexpr int kTagOfferBoard = 13335;
constexpr int kTagPicture = 2000;
constexpr int kTagBuyMenu = 2001;
// The offer's mask lies one below this, so it covers the panel but not the offer.
constexpr int kOfferZ = 210001;
constexpr int kBoostersPerPurchase = 3;
constexpr float kButtonY = 63;

enum OfferReport : int { OfferReportShown = 0, OfferReportInStock = 1, OfferReportUsed = 2 };

void Report(OfferReport step)
{
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventFailureItem, step, GameStatus().GetCurrentStage());
}

// Sends one event for the coins and one for each booster gained. Booster 4 gives the purpose 14
// and then three gains of item 3, since the gains count from 0.
void ReportPurchase(int boosterId)
{
    constexpr int kPurposeBase = 10;
    constexpr int kSourceBought = 2;
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    java.SendFireBaseEvent(FireBaseEventCoinsSpent, kPurposeBase + boosterId, GameStatus().GetCurrentStage());
    for (int each = 0; each < kBoostersPerPurchase; ++each)
        java.SendFireBaseEvent(FireBaseEventItemGained, boosterId - 1, kSourceBought);
}

Vec2 AboveScreen()
{
    return ui::Design(320, kBoardAboveY);
}

} // namespace

void BoosterOffer::ShowCanUseItems()
{
    const int level = GameStatus().GetCurrentStage();
    const BoosterTip tip = CConfigFileMgr::instance()->getStageInfoByStageID(level).BoosterTips;
    // The count has to match exactly: with a FailureCount of 3 the offer comes at the third
    // failure, not at the second or fourth. A count of 0 means that the level has no tip.
    const bool isDue = tip.FailureCount > 0 && GameStatus().GetStageFailure(level) == tip.FailureCount;
    // The booster must have a slot on this panel and be unlocked, because using it ends in
    // choosing that slot.
    if (m_bOpen || !isDue || !m_panel.Slots().SlotOf(tip.ItemId) || !IsBoosterOpen(tip.ItemId))
        return;

    m_bOpen = true;
    m_nItem = tip.ItemId;
    Report(OfferReportShown);
    // The panel's mask turns clear while the offer has its own, as two masks together would darken
    // the screen twice. CloseItem fades it back to 255.
    m_panel.ChildByTag(ui::kTagAltMask)->SetOpacity(0);
    m_pMask = ui::AddMask(m_panel, {.tag = kTagOfferMask, .z = kOfferZ - 1, .fadeIn = ui::kMaskFadeSeconds});
    m_pMask->SwallowTouches();

    // The board starts above the screen, and the swing brings it to a point 50 above the centre.
    Sprite& board = ui::AddSprite(m_panel, "BuyItem/ShowBooster_Board.png", AboveScreen(), kOfferZ, kTagOfferBoard);
    m_pBoard = board.Run(ui::Swing(ui::ScreenCenter({0, 50})));
    const float middle = board.Width() / 2;
    ui::AddSprite(board, "BuyItem/ShowBooster_Txt_TooHard.png", {middle, 123});
    Sprite& picture = ui::AddSprite(board, BoosterPicture(m_nItem), {middle - 110, 233}, 1, kTagPicture);
    ui::AddSprite(board, BoosterDescription(m_nItem), {middle + 110, 223});
    ui::AddButton(board, {.pictures = "BuyItem/BuyBooster_Close", .at = {610, 345}}, [this] { CloseItem(); });

    if (GameStatus().GetItemNum(m_nItem) != 0) {
        Report(OfferReportInStock);
        AddUseButton({middle + 3, kButtonY});
    } else {
        AddBuyButton(picture);
    }
}

void BoosterOffer::AddUseButton(Vec2 at)
{
    ui::AddButton(*m_pBoard, {.pictures = "BuyItem/ShowBooster_Btn_Use", .at = at, .tag = m_nItem},
                  [this] { UseItem(); });
}

// The badge with the number hangs on the picture and the button has a menu tag, so that Pay can
// find and remove both after the purchase.
void BoosterOffer::AddBuyButton(Node& picture)
{
    ui::AddSprite(picture, "BuyItem/BuyBooster_Pic_BoosterNum.png", {picture.Width() - 100, 60});
    Button& buy = ui::AddButton(*m_pBoard,
                                {.pictures = "BuyItem/BuyBooster_Btn_Buy",
                                 .at = {m_pBoard->Width() / 2 + 3, kButtonY},
                                 .tag = m_nItem,
                                 .menuTag = kTagBuyMenu,
                                 .sound = ui::kSoundClick},
                                [this] { BuyItem(); });
    ui::AddLabel(buy, {.font = "BuyItem/BuyBooster_Font_Price.fnt", .at = {136, 46}, .kerning = -2},
                 BoosterCoinPrice(m_nItem));
}

void BoosterOffer::CloseItem()
{
    ui::PlayClick();
    // Clearing the flag here lets a second tap during the way out make its click and nothing more.
    // Otherwise the leaving actions would start again.
    if (!std::exchange(m_bOpen, false))
        return;

    // Ends a fade or swing that is still bringing the offer in, which would otherwise pull against
    // the one that takes it out.
    m_pMask->StopAllActions();
    m_pMask->Run(Sequence(FadeTo(0.5f, 0), RemoveSelf()));
    m_panel.ChildByTag(ui::kTagAltMask)->Run(FadeTo(0.5f, 255));
    m_pBoard->StopAllActions();
    m_pBoard->Run(Sequence(ui::Swing(AboveScreen()), RemoveSelf()));
}

void BoosterOffer::BuyItem()
{
    const int price = BoosterCoinPrice(m_nItem);
    // A booster without a positive price is not for sale, and the tap has no effect.
    if (price <= 0)
        return;
    if (GameStatus().GetMoney() >= price) {
        Pay(price);
        return;
    }

    ui::PlayClick();
    // The offer stays open behind the gift panel, so the player can try to buy again afterwards. A
    // gift panel that is already there is not opened twice.
    if (!HasSibling(m_panel, kTagFreeGift))
        OpenFreeGift(m_panel, FreeGiftFromBoosterPurchase, kTagFreeGift);
}

void BoosterOffer::Pay(int price)
{
    ui::PlaySound(ui::kSoundCoinMove);
    Report(OfferReportInStock);
    // Coins and boosters are booked before any animation, so the purchase does not depend on the
    // board staying on the screen.
    GameStatus().AddMoney(-price);
    GameStatus().AddItem(m_nItem, kBoostersPerPurchase);
    ReportPurchase(m_nItem);

    Node& picture = *m_pBoard->ChildByTag(kTagPicture);
    picture.RemoveAllChildren();
    picture.Run(ui::Pulse(1.1f, 0.3f, 0.3f));
    m_pBoard->RemoveChildByTag(kTagBuyMenu);
    AddUseButton({m_pBoard->Width() / 2, 92});

    // Chosen later rather than here, since the slot first has to count up the new boosters.
    m_nBoughtItem = m_nItem;
    Report(OfferReportUsed);
    CloseItem();
}

void BoosterOffer::UseItem()
{
    Report(OfferReportUsed);
    // CloseItem leaves `m_nItem` as it is, so the slot can still be chosen from it below.
    CloseItem();
    // The mark waits until the board has uncovered the slot.
    m_panel.Slots().Choose(m_nItem, 0.5f);
}

void BoosterOffer::ChooseBoughtItemSoon()
{
    // Without a purchase this does nothing, so the caller need not know whether there was one.
    if (m_nBoughtItem != kNoItem)
        m_panel.After(0.5f, "DelayAddGouSheduler", [this] { DelayAddGouSheduler(); });
}

void BoosterOffer::DelayAddGouSheduler()
{
    // The booster is forgotten as it is read, so a later ChooseBoughtItemSoon does nothing until
    // the next purchase.
    m_panel.Slots().Choose(std::exchange(m_nBoughtItem, kNoItem));
}

} // namespace panels
