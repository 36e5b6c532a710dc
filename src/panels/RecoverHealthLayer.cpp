/*
 * Runs the panel that shows the player's lives, counts down to the next one and sells a full
 * refill for coins. init builds the gauge and buttons, then a timer ticks the shared countdown ten
 * times a second; CheckTime compares the result with what is on show and has ShowStatus redraw
 * when it differs. A paid refill saves the full lives at once and sets m_bFilling, which silences
 * those checks while the gauge is animated, and the panel then closes itself.
 */
#include "panels/RecoverHealthLayer.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "panels/common/FreeCoins.h"
#include "ui/Ui.h"
#include "ui/routes/PanelRoutes.h"

#include <fmt/core.h>

using namespace engine;

namespace {

using Kind = LivesCountdown::Kind;

constexpr int kTagHeart = 103331;
constexpr int kTagStatusTitle = 10101;
constexpr int kTagStatusLine = 10102;
constexpr int kContentZ = 10;
constexpr Vec2 kHeartPosition{151, 393};
constexpr Vec2 kBarPosition{303, 393};
constexpr const char* kPlainClick = "click.mp3";

// Analytics
constexpr int kPurposeLives = 10;
constexpr int kRefillTapped = 0;
constexpr int kRefillPaid = 1;

/// The two lines of wording for one state of the lives.
struct StatusPair {
    const char* title;
    Vec2 titleAt;
    const char* line; ///< Null where the refill button stands instead.
};

constexpr StatusPair kUnlimited{
    "Health/AddLives_Text_UnlimitedLives.png", {207, 476}, "Health/AddLives_Text_HaveUnlimitedLives.png"};
constexpr StatusPair kNoLife{"Health/AddLives_Text_NextLife.png", {241, 476}, nullptr};
constexpr StatusPair kNotFull{"Health/AddLives_Text_NextLife.png", {233, 476}, "Health/AddLives_Text_NotFull.png"};
constexpr StatusPair kFull{"Health/AddLives_Text_FullLife.png", {248, 456}, "Health/AddLives_Text_Full.png"};

// Unlimited and Ending both fall through to the unlimited wording. Three lives while recovering
// give kNotFull; none gives kNoLife, whose null line makes ShowStatus put up the refill button.
const StatusPair& StatusPairFor(const LivesCountdown& countdown)
{
    if (countdown.kind == Kind::Recovering) {
        return countdown.lives > 0 ? kNotFull : kNoLife;
    }
    return countdown.kind == Kind::Full ? kFull : kUnlimited;
}

/// How the analytics number the player's situation.
int OpeningState(const CGameStatusMgr& status)
{
    // Unlimited lives are tested first, so they win over the stored count. Otherwise three lives
    // report 4, and with none left the answer tells whether a refill is affordable: 850 coins give
    // 1, 849 give 0.
    if (status.m_nUseUnlimitedHealth == 1) {
        return 7;
    }
    if (status.m_nHealth > 0) {
        return SaturatingAdd(status.m_nHealth, 1);
    }
    return status.GetMoney() >= RecoverHealthLayer::kRefillPrice ? 1 : 0;
}

void CloseLayerCallBack()
{
    Post(ui::notify::kShowUiOver);
}

} // namespace

Ref<Scene> RecoverHealthLayer::scene()
{
    return MakeScene<RecoverHealthLayer>();
}

bool RecoverHealthLayer::init()
{
    Dim({.picture = ui::kBlackMask, .tag = ui::kTagAltMask, .fadeIn = ui::kMaskFadeSeconds});
    PopIn("Health/AddLives_Board1.png");
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventLives, LivesOpened, OpeningState(GameStatus()));
    AddGauge();
    AddButtons();
    // Needs the labels and the bar from AddGauge. m_nShownLives is still -1, so this first call
    // draws the status.
    CheckTime();
    Every(0.1f, "check", [this] { TimeScheduleSelector(); });
    return true;
}

void RecoverHealthLayer::AddGauge()
{
    Sprite& board = Board();
    ClipNode& window = ui::AddClip(board, "Health/AeraMask.png", {board.Width() / 2, 400});
    ui::AddArmature(window, "Health/tili.ExportJson", 0, {-120, 3});
    ui::AddSprite(board, "Health/AddLives_Heart.png", kHeartPosition, 5, kTagHeart);
    ui::AddSprite(board, "Health/AddLives_Progress1.png", kBarPosition, 1);
    m_pLivesBar = board.Add<ProgressBar>("Health/AddLives_Progress2.png").At(kBarPosition).Z(2);
    m_pTimeLabel = ui::AddLabel(
        board, {.font = "Health/AddLives_Font_Time.fnt", .at = {327, 443}, .z = kContentZ, .kerning = -3}, "20:20");
    m_pLivesLabel = ui::AddLabel(
        board, {.font = "Health/AddLives_Font_ShowLives.fnt", .at = {248, 383}, .z = kContentZ, .kerning = -2}, "");
}

void RecoverHealthLayer::AddButtons()
{
    Menu& menu = ui::AddMenu(Board(), kContentZ);
    ui::AddButton(menu, {.pictures = "Recover/Game_Continue_Close", .at = {482, 546}}, [this] { menuCloseCallback(); });
    ui::AddButton(menu, {.pictures = "Health/AddLives_Btn_FreeLives", .at = {Board().Width() / 2, 105}},
                  [this] { menuSendHealthCallBack(); });
}

void RecoverHealthLayer::TimeScheduleSelector()
{
    // Once a refill is paid the saved lives are full already, and a check would jump to the full
    // status before the animation has counted up.
    if (!m_bFilling) {
        CheckTime();
    }
}

void RecoverHealthLayer::CheckTime()
{
    // Compared with what is shown, since the map's own countdown may have credited the life first.
    const LivesCountdown countdown = GameStatus().TickLives();
    // The tick that ends an unlimited period leaves the panel as it is, once it shows anything.
    if (countdown.kind == Kind::Ending && m_nShownLives >= 0)
        return;
    // Ending gets this far only when nothing has been drawn yet; the panel then opens as
    // unlimited.
    const bool unlimited = countdown.kind == Kind::Unlimited || countdown.kind == Kind::Ending;
    if (countdown.lives != m_nShownLives || unlimited != m_bShownUnlimited) {
        m_nShownLives = countdown.lives;
        m_bShownUnlimited = unlimited;
        ShowStatus(countdown);
    }
    m_pTimeLabel->SetText(ui::CountdownText(countdown.secondsLeft));
}

void RecoverHealthLayer::ShowStatus(const LivesCountdown& countdown)
{
    // Apart from Recovering, the gauge shows the maximum whatever count the countdown carries.
    const int lives = countdown.kind == Kind::Recovering ? countdown.lives : Lives::kMaxLives;
    m_pLivesBar->SetPercent(100.0f * static_cast<float>(lives) / Lives::kMaxLives);
    ShowCount(lives);
    m_pTimeLabel->SetVisible(countdown.kind != Kind::Full);

    Sprite& board = Board();
    const StatusPair& pair = StatusPairFor(countdown);
    const Vec2 lineAt{board.Width() / 2, 216};
    // The refill button's menu borrows the tag of the text line, so this call clears whichever of
    // the two stood there before.
    ui::RemoveTagged(board, {kTagStatusTitle, kTagStatusLine});
    ui::AddSprite(board, pair.title, pair.titleAt, kContentZ, kTagStatusTitle).Anchored(anchors::kLeft);
    if (pair.line) {
        ui::AddSprite(board, pair.line, lineAt, kContentZ, kTagStatusLine);
    } else {
        ui::AddButton(
            board,
            {.pictures = "Health/AddLives_Btn_RefillLives", .at = lineAt, .z = kContentZ, .menuTag = kTagStatusLine},
            [this] { menuReFillCallBack(); });
    }
}

void RecoverHealthLayer::ShowCount(int lives)
{
    m_pLivesLabel->SetText(fmt::format("{}/{}", lives, Lives::kMaxLives));
}

void RecoverHealthLayer::menuReFillCallBack()
{
    // Nothing in the class clears m_bFilling again, so one panel sells at most one refill.
    if (m_bFilling) {
        return;
    }
    // The tap is reported once per panel, even if the player comes back from the free gift and
    // taps again.
    if (!std::exchange(m_bRefillReported, true)) {
        ReportRefill(kRefillTapped);
    }
    CGameStatusMgr& status = GameStatus();
    // Exactly 850 coins are enough. With fewer, the attempt is recorded with 0 and the player is
    // sent to the free gift, with lives and coins untouched.
    if (status.GetMoney() < kRefillPrice) {
        status.UpdateCrystalUseInfo(kPurposeLives, 0);
        panels::ParkForFreeGift(*this, FreeGiftFromLives);
        return;
    }

    // Money and lives both change before the animation starts, so the refill does not depend on
    // the panel staying open.
    status.AddMoney(-kRefillPrice);
    status.SaveCurrentHealth(Lives::kMaxLives);
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    java.SendFireBaseEvent(FireBaseEventCoinsSpent, kPurposeLives, status.GetReachStage());
    java.SendFireBaseEvent(FireBaseEventLives, LivesRefilled, status.GetReachStage());
    status.UpdateCrystalUseInfo(kPurposeLives, 1);
    java.SendFireBaseEvent(FireBaseEventRefill);
    ShowFulling();
    ReportRefill(kRefillPaid);
}

void RecoverHealthLayer::ReportRefill(int step) const
{
    // Each opener has a run of three event ids.
    constexpr int kFirstEvent = 40;
    // FromFailure with kRefillPaid gives 40 + 3 * 1 + 1 = 44. A panel whose opener left m_nFrom at
    // FromUnknown reports nothing, as -1 would fall below the first id.
    if (m_nFrom >= FromMap && m_nFrom <= FromElsewhere) {
        CJniCALLMgr::instance()->SendFireBaseEvent(kFirstEvent + 3 * m_nFrom + step, 0, GameStatus().GetCurrentStage());
    }
}

void RecoverHealthLayer::ShowFulling()
{
    m_bFilling = true;
    m_nFillStep = 0;
    ui::PlaySound("sound/New/AddLivesFull.mp3");
    ui::PlayOnce(Board(), "Health/actions/AddLivesAnimation.ExportJson", 0, kHeartPosition, 1000, [this] {
        m_pLivesBar->Run(ProgressTo(0.5f, 100));
        Every(0.1f, "fill", [this] { FullingScheduleSelector(); });
    });
}

void RecoverHealthLayer::FullingScheduleSelector()
{
    // Counts from 1 on the first tick, whatever the lives were before.
    ShowCount(++m_nFillStep);
    if (m_nFillStep == Lives::kMaxLives) {
        // The comparison matches a single step, so a timer left running would count past the
        // maximum while the panel shrinks.
        StopTimer("fill");
        menuCloseCallback();
    }
}

void RecoverHealthLayer::menuSendHealthCallBack()
{
    ui::PlayClick();
    // A second tap while the gift panel is up adds no second one; the tag given below is what this
    // test looks for.
    if (!panels::HasSibling(*this, ui::kTagFreeGiftPanel)) {
        panels::ParkForFreeGift(*this, FreeGiftFromLives, ui::kTagFreeGiftPanel);
    }
}

void RecoverHealthLayer::menuCloseCallback()
{
    ui::PlaySound(ui::kSoundClose);
    ShrinkOut(CloseLayerCallBack);
}

void RecoverHealthLayer::menuResumeCallBack()
{
    ui::PlaySound(kPlainClick);
    m_purchase.Start(*this, 0, [this] { CloseNow(); });
}

void RecoverHealthLayer::menuHelpCallBack()
{
    ui::PlaySound(kPlainClick);
    routes::OpenLevelStart(ui::ParentOrScene(*this), ZOrder() + 1, kNoTag);
}

void RecoverHealthLayer::ShowNeedUnlock()
{
    ui::ShowTip(*this, "SettingLayer/Settings_Tips_NewFeature.png");
}
