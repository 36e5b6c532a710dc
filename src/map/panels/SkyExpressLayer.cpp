/*
 * Runs the daily express from two values in the shared game status, the index of the rewards taken
 * and the time of the last stamped claim. Until the week is over, the board carries either a claim
 * button or a countdown to midnight. The timer swaps the countdown for the button when a claim
 * becomes possible, and ReShowOverCallBack swaps them back once the award panel has been shown.
 * The day is worked out afresh from the index whenever it is needed, so saving the index is what
 * moves the express on.
 */
#include "map/panels/SkyExpressLayer.h"

#include "base/CGamePublic.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/GameTime.h"
#include "data/CConfigFileMgr.h"
#include "shop/award/AwardLayer.h"
#include "shop/award/Crediting.h"
#include "ui/Ui.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int kDays = DailyRewards::kSkyExpressFinished;
constexpr int kTagRewardPicture = 100001;
constexpr int kTagCountdownPlate = 10001;
constexpr int kTagRewardPanel = 1011;
constexpr const char* kCountdownTimer = "TimeLeftScheduleSelector";

// The express as a source in analytics.
constexpr int kItemSource = 5;
constexpr int kCoinSource = 7;

bool IsFinished()
{
    return GameStatus().m_nSkyExpressIndex >= kDays;
}

// Days count from 1: index 0 gives day 1 and index 6 gives day 7. A finished index of 7 is held at
// day 7, so the picture name stays within the week.
int NextDay()
{
    return std::clamp(GameStatus().m_nSkyExpressIndex, 0, kDays - 1) + 1;
}

// Looks at the stamp alone and not at the index, so a claim that leaves the stamp untouched keeps
// the next reward open.
bool IsClaimable()
{
    return IsNewDaySince(GameStatus().m_nSkyExpressTime);
}

void Report(const sItemOutInfo& reward)
{
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    switch (reward.Type) {
    case RewardLife:
        java.SendDozaEvent(DozaEventItemGained, kItemSource,
                           reward.Id == award::kSingleLifeId ? award::kReportedLife : award::kReportedUnlimitedLife);
        break;
    // Items are reported counting from 0, so id 3 is sent as 2.
    case RewardItem: java.SendDozaEvent(DozaEventItemGained, kItemSource, reward.Id - 1); break;
    case RewardCoins:
        java.SendDozaEvent(DozaEventCoinsGained, kCoinSource, reward.Count, GameStatus().GetMoney());
        break;
    default: break;
    }
}

void Settle(Node& node)
{
    node.Scaled(1.25f).Run(ScaleTo(0.4f, 1));
}

} // namespace

Ref<Scene> SkyExpressLayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    p_sGameLayer = scene->Add<SkyExpressLayer>();
    return scene;
}

bool SkyExpressLayer::init()
{
    CGameStatusMgr& status = GameStatus();
    if (status.m_nSkyExpressShow == 0) {
        status.SaveSkyExpressShow();
        status.StartSkyExpress();
    }
    // A finished week is started again only for a player who has reached kMaxStage. This comes
    // before any drawing, because the picture and the choice below depend on the index.
    if (status.GetReachStage() == kMaxStage && IsFinished()) {
        status.StartSkyExpress();
    }

    Dim({.picture = ui::kBlackMask, .tag = ui::kTagAltMask, .fadeIn = ui::kMaskFadeSeconds});
    Sprite& board = PopIn("SkyExpress/SkyExpress_Board.png", 520);
    ui::AddButton(board, {.pictures = "OpenADS/OpenADS_Close", .at = {468, 525}}, [this] { menuCloseCallback(); });
    AddRewardPicture();

    // The failure panel still leads here when the week is over; there is then only the last day to look at.
    if (IsFinished()) {
        return true;
    }
    if (IsClaimable()) {
        AddClaimButton();
    } else {
        AddCountdown();
        // Fills the label at once; otherwise it would read 00:00:00 until the first tick.
        ShowTimeLeft();
    }
    return true;
}

Sprite& SkyExpressLayer::AddRewardPicture()
{
    return ui::AddSprite(Board(), fmt::format("SkyExpress/SkyExpress_Reward{}.png", NextDay()),
                         {Board().Width() / 2, 400}, 1, kTagRewardPicture);
}

void SkyExpressLayer::AddClaimButton()
{
    m_pClaimButton = ui::AddButton(Board(),
                                   {.pictures = "SkyExpress/SkyExpress_Claim",
                                    .at = {Board().Width() / 2, 101},
                                    .sound = "sound/New/OpenADS_OpenGift.mp3"},
                                   [this] { menuOpenCallback(); });
}

void SkyExpressLayer::AddCountdown()
{
    Sprite& plate = ui::AddSprite(Board(), "SkyExpress/SkyExpress_ShowTime.png", {Board().Width() / 2, 105}, 100,
                                  kTagCountdownPlate);
    m_pTimeLabel = ui::AddLabel(
        plate, {.font = "SkyExpress/SkyExpress_ShowTimeFont.fnt", .at = plate.Center() + Vec2(74, 4), .kerning = -1},
        "00:00:00");
    Every(0.1f, kCountdownTimer, [this] { TimeLeftScheduleSelector(); });
}

void SkyExpressLayer::ShowTimeLeft()
{
    const int seconds = CGamePublic::SecondsToMidnight(GameTime());
    m_pTimeLabel->SetText(CGamePublic::HoursMinutesSeconds(seconds));
    // With exactly 3600 seconds left the label is already red. It is not set back here, since each
    // countdown gets a new label.
    if (seconds <= kSecondsPerHour) {
        m_pTimeLabel->SetColor(colors::kRed);
    }
}

void SkyExpressLayer::TimeLeftScheduleSelector()
{
    if (!IsClaimable()) {
        ShowTimeLeft();
        return;
    }
    // The label is a child of the plate and goes with it, so it must not be written to until
    // AddCountdown has made another.
    Board().RemoveChildByTag(kTagCountdownPlate);
    AddClaimButton();
    StopTimer(kCountdownTimer);
}

void SkyExpressLayer::menuOpenCallback()
{
    // Read before the index is saved below, as NextDay depends on it: index 2 gives day 3 here,
    // and would give day 4 afterwards.
    const int day = NextDay();
    const ItemList& rewards = ItemsOf(CConfigFileMgr::instance()->getEcnomicInfo().LoginAward, day);
    const auto onShown = [this] { ReShowOverCallBack(); };
    AwardLayer::Open(*this, AwardKindPlain, rewards, onShown, AwardOfferNone, kTagRewardPanel);
    GameStatus().SaveCurrentSkyExpressIndex(day);
    std::ranges::for_each(rewards, Report);

    // The sixth claim is not stamped, so the seventh follows at once.
    if (day != kDays - 1) {
        GameStatus().SaveCurrentSkyExpressGenerateTime();
    }
    Park();
}

void SkyExpressLayer::ReShowOverCallBack()
{
    if (IsFinished()) {
        CloseNow([] { Post(ui::notify::kShowUiOver); });
        return;
    }
    Unpark();
    Board().RemoveChildByTag(kTagRewardPicture);
    // Removing the menu that holds the claim button takes the button along and leaves no empty
    // menu on the board.
    ui::MenuOf(*m_pClaimButton).RemoveFromParent();
    Settle(AddRewardPicture());
    // The countdown is put up after the sixth claim too. Its first tick, a tenth of a second
    // later, finds the old stamp and swaps in the button for the seventh.
    AddCountdown();
    Settle(*m_pTimeLabel);
}

void SkyExpressLayer::menuCloseCallback()
{
    CloseNow([this] {
        Post(ui::notify::kShowUiOver);
        if (m_fnCallBack) {
            m_fnCallBack();
        } else {
            Post(ui::notify::kShowUiOver);
        }
    });
}
