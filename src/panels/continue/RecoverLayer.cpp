/*
 * Shows the board that offers to continue a lost level and passes the player's answer on to the
 * level. `init` builds the frame, and SetFailType must follow, as it sets the price and bonus and
 * adds the goods and pay buttons. Coins and video both end in Accept, while Close ends in a
 * refusal, after one detour through the missing targets if the near flag is set. A player short of
 * coins is sent to the free gift with the panel parked, and the level gets no answer at that
 * point.
 */
#include "panels/continue/RecoverLayer.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "panels/common/FreeCoins.h"
#include "panels/common/StoreParts.h"
#include "ui/Ui.h"
#include "ui/routes/LevelRoutes.h"

using namespace engine;
using panels::ContinueBonus;
using panels::kTagFreeGift;

namespace {

constexpr int kTagClose = 5;
constexpr int kGoodsZ = 200;
constexpr float kJellyDelay = 0.7f;
/// What the level is told when the answer is not about the offer on the board.
constexpr int kPlainBonusIndex = 1;

// Analytics
constexpr int kPurposeContinue = 7;
constexpr int kPlaceContinueVideo = 9;

// The two pictures that depend on the kind of failure: the heading, and the first of the goods,
// which is extra moves or seconds.
struct FailLook {
    const char* title;
    const char* extra;
};

FailLook LookOf(int kind)
{
    constexpr const char* kFiveMoves = "Recover/Game_Continue_Add5Move.png";
    switch (kind) {
    case RecoverLayer::FailOutOfMoves: return {"Recover/Game_Continue_Txt_Move.png", kFiveMoves};
    case RecoverLayer::FailTimeBomb: return {"Recover/Game_Continue_Txt_Bomb.png", kFiveMoves};
    case RecoverLayer::FailOutOfTime:
        return {"Recover/Game_Continue_Txt_Time.png", "Recover/Game_Continue_Add10Second.png"};
    // FailSnail and unknown kinds both end here.
    default: return {"Recover/Game_Continue_Txt_Snail.png", kFiveMoves};
    }
}

const char* PictureOf(ContinueBonus bonus)
{
    switch (bonus) {
    case ContinueBonus::ColorFairy: return "Recover/Game_Continue_AddColorFairy.png";
    case ContinueBonus::Bomb: return "Recover/Game_Continue_AddBomb.png";
    case ContinueBonus::Ball: return "Recover/Game_Continue_AddBall.png";
    case ContinueBonus::Butterfly: return "Recover/Game_Continue_AddButterfly.png";
    default: return "Recover/Game_Continue_AddWand.png";
    }
}

} // namespace

Ref<Scene> RecoverLayer::createScene()
{
    return MakeScene<RecoverLayer>();
}

// Adds just what is the same for every failure. The board has no heading, goods or pay buttons
// until SetFailType runs.
bool RecoverLayer::init()
{
    ui::PlaySound("sound/GameFail_in.mp3");
    Dim();
    Sprite& board = DropIn("Recover/Game_Continue_Board.png", 620, {.z = 101, .sound = "sound/Recover.mp3"});
    ui::AddButton(board,
                  {.pictures = "ChooseItemLayer/Game_Open_Close",
                   .at = board.Center() + Vec2(258, 240),
                   .tag = kTagClose,
                   .sound = ui::kSoundClose,
                   .jellyAfter = kJellyDelay},
                  [this] { CloseCallBack(); });
    ui::DoSoftAnimationAfter(
        Add<ui::CoinCounter>(150.0f, panels::kCoinRefreshSeconds, 1.0f).Z(100).Tagged(panels::kTagCoinCounter), 0.2f);
    return true;
}

// Meant to be called once for a panel, since each call adds its sprites and buttons to the board
// without removing earlier ones.
void RecoverLayer::SetFailType(int kind, int attempt)
{
    const panels::ContinueTerms terms = panels::TermsForAttempt(attempt);
    m_nAttempt = attempt;
    m_nPrice = terms.price;
    m_nBonusIndex = terms.bonusIndex;

    const FailLook look = LookOf(kind);
    ui::AddSprite(Board(), look.title, {Board().Width() / 2, 430}, 1);
    AddGoods(look.extra, terms.bonuses);
    // The video button needs both a video that is ready and terms that allow it, which are those
    // of the first two attempts.
    AddPayButtons(ui::IsVideoReady() && terms.byVideo);
}

void RecoverLayer::AddGoods(const char* extra, const std::vector<ContinueBonus>& bonuses)
{
    constexpr Vec2 kHalfPitch{75, 0};
    Sprite& board = Board();
    // Starts half a pitch left of the middle for each bonus, so that the row is centred. With two
    // bonuses the goods stand at -150, 0 and 150 from the middle, and the plus signs at -75 and
    // 75.
    Vec2 at = Vec2(board.Width() / 2, 287) - kHalfPitch * static_cast<float>(bonuses.size());
    ui::AddSprite(board, extra, at, kGoodsZ);
    for (const ContinueBonus bonus : bonuses) {
        at += kHalfPitch;
        ui::AddSprite(board, "Recover/Game_Continue_AddSymbol.png", at, kGoodsZ);
        at += kHalfPitch;
        ui::AddSprite(board, PictureOf(bonus), at, kGoodsZ);
    }
}

// Without a video the coin button stands alone in the middle and wobbles to draw the eye. With
// one, both buttons shrink and stand side by side.
void RecoverLayer::AddPayButtons(bool withVideo)
{
    const float middle = Board().Width() / 2;
    Menu& menu = ui::AddMenu(Board());
    Button& coins = ui::AddButton(menu, {.pictures = "Recover/Game_Continue_Buy_0.png", .at = {middle, 140}, .tag = 0},
                                  [this](Button& button) { DiamondBuyCallBack(button); });
    ui::AddLabel(coins,
                 {.font = "Recover/Game_Store_BuyBtnFont.fnt", .at = {223, coins.Height() / 2 + 3}, .kerning = -3},
                 m_nPrice);
    if (!withVideo) {
        ui::DoSoftAnimationAfter(coins, kJellyDelay);
        return;
    }

    // The menu is scaled, not the buttons: a wobble ends at scale 1, and they would then overlap.
    constexpr float kPairScale = 0.8f;
    // Scaling from the bottom left corner multiplies each position by 0.8, so the positions below
    // are divided by it first: a height of 140 is given as 175 and lands on 140.
    menu.Anchored(anchors::kBottomLeft).Scaled(kPairScale);
    coins.At(Vec2(middle - 136, 137) / kPairScale);
    ui::AddButton(
        menu, {.pictures = "Recover/Game_Continue_FreeRecover", .at = Vec2(middle + 136, 140) / kPairScale, .tag = 0},
        [this] { menuVideoCallback(); });
}

void RecoverLayer::ShowAds(const panels::TargetProgressMap& targets)
{
    // `insert` leaves a kind that is already in the map as it was, so a second call adds new kinds
    // but does not update old ones.
    m_mapTargetShow.insert(targets.begin(), targets.end());
    panels::OfferFreeCoins(*this, m_video, {.y = 170, .z = 10000, .buttonX = 505});
}

// The payment waits for the end of the wobble. Nothing is charged here, so DelayJumpCallBack has
// to check the panel's state again.
void RecoverLayer::DiamondBuyCallBack(Node& button)
{
    ui::PlayClick();
    ui::DoSoftAnimation(button, [this] { DelayJumpCallBack(); });
}

void RecoverLayer::DelayJumpCallBack()
{
    // In the half second since the tap the player may have given up, or an earlier tap may have led elsewhere.
    if (IsClosing() || IsParked()) {
        return;
    }
    CGameStatusMgr& status = GameStatus();
    // The statistic code is not kept by SetFailType, so it is looked up again from the attempt.
    const int statisticCode = panels::TermsForAttempt(m_nAttempt).statisticCode;
    // Having exactly the price is enough. With 849 coins and a price of 850, the try is recorded
    // with 0 and the panel is parked for the free gift.
    if (status.GetMoney() < m_nPrice) {
        status.UpdateCrystalUseInfo(statisticCode, 0);
        panels::ParkForFreeGift(*this, FreeGiftFromContinue, kTagFreeGift);
        return;
    }
    // The coins go before the event is sent, because the event reports the balance that is left:
    // 2000 coins at a price of 850 report 1150.
    status.AddMoney(-m_nPrice);
    status.UpdateCrystalUseInfo(statisticCode, 1);
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventCoinsSpent, kPurposeContinue, m_nPrice, status.GetMoney());
    Accept(m_nBonusIndex);
}

// Brings the same bonus as paying with coins, but touches neither the money nor the crystal
// statistics.
void RecoverLayer::menuVideoCallback()
{
    panels::StartPanelVideo(*this, m_video, kPlaceContinueVideo, [this] { Accept(m_nBonusIndex); });
}

void RecoverLayer::Accept(int bonusIndex)
{
    // The index is copied into the callback, which therefore does not need the panel's members
    // when it runs.
    CloseNow([bonusIndex] { routes::NotifyContinue(true, bonusIndex); });
}

void RecoverLayer::CloseCallBack()
{
    // While the dragon fades in, Close does nothing, so a hasty second tap cannot give up before
    // the player has seen what is missing.
    if (m_bTargetShowBusy) {
        return;
    }
    // Reading the flag also clears it, so the next Close after the fade gives up.
    if (std::exchange(m_nNearFlag, 0) == 1) {
        // The free coins offer and the dragon share the same z, so the offer goes before the
        // dragon comes.
        RemoveChildByTag(panels::kTagFreeCoinsOffer);
        // Set before the fade starts and cleared by its callback. If the callback did not come,
        // Close would stay dead.
        m_bTargetShowBusy = true;
        panels::ShowMissingTargets(*this, m_mapTargetShow, [this] { m_bTargetShowBusy = false; });
        return;
    }
    // Also runs when no near miss was shown, in which case there is no dragon or bubble to remove.
    panels::RemoveMissingTargets(*this);
    SlideOut([] { routes::NotifyContinue(false, kPlainBonusIndex); });
}

// Fills the same board with a single booster instead of the goods of a continue.
void RecoverLayer::InitWithItem(int itemId)
{
    Sprite& board = Board();
    const float middle = board.Width() / 2;
    ui::AddSprite(board, panels::BoosterDescription(itemId), {middle, 430}, 1);
    ui::AddSprite(board, panels::BoosterDetail(itemId), {middle + 66, 284}, 1).Scaled(0.8f);
    ui::AddSprite(board, panels::BoosterPicture(itemId), {middle - 160, 284}, 1);

    const auto pay = [this](Button& button) { DiamondBuyCallBack(button); };
    Menu& menu = ui::AddMenu(board);
    ui::AddButton(menu, {.pictures = "Chapter/ui_Chpater_Money_1.png", .at = {middle - 120, 140}, .tag = RewardCoins},
                  {});
    ui::AddButton(menu, {.pictures = "Chapter/ui_Chpater_Dia_1.png", .at = {middle + 120, 140}, .tag = RewardDiamonds},
                  pay);
    // Relies on the order of the booster ids: those from BoosterMagicWand upwards get a third
    // button below the other two.
    if (itemId >= BoosterMagicWand) {
        ui::AddButton(menu, {.pictures = "ChooseItemLayer/ui_ChooseItem_Plus_1.png", .at = {middle, 66}}, pay);
    }
    panels::AddPriceLabels(menu, itemId, [](const Node& button) {
        return ui::LabelStyle{.font = "BuyItem/Game_Store_BuyBtnFont.fnt", .at = button.Center() + Vec2(20, 4)};
    });
}

void RecoverLayer::HandleNoDiamond()
{
    panels::ShowShortOfCoins(*this, Board().ZOrder() + 1);
}

void RecoverLayer::menuAddDiamondCallback()
{
    // Keeps a second tap from opening another gift panel on top of the first.
    if (!panels::HasSibling(*this, kTagFreeGift)) {
        panels::OpenFreeGift(*this, FreeGiftFromContinue, kTagFreeGift);
    }
}

void RecoverLayer::GetItemCallBack(const Node& sender)
{
    panels::AddShopDiamonds(sender.Tag());
}

// Uses the bonus index 1 whatever the attempt, unlike menuVideoCallback, which uses the one from
// the terms.
void RecoverLayer::CheckPayTimeSheduler()
{
    m_video.Start(
        *this, [this] { Accept(kPlainBonusIndex); }, {}, ui::kStoreVideo);
}

void RecoverLayer::NotifyDispearShow(Node& node)
{
    // The node goes first, since Accept starts to close the panel.
    node.RemoveFromParent();
    Accept(kPlainBonusIndex);
}

void RecoverLayer::PlayGoBackCallBack()
{
    routes::GoToLevel();
}
