/*
 * Runs the day's two reward videos on a panel: a slot for the life, a slot for the coins, a bar
 * and a gift box. A timer refreshes the slots, and a press on a ready one starts its video. Unless
 * a hook takes the watched video, Grant counts it and opens an award layer over the parked panel.
 * When that layer is done the panel returns, the bar moves, and ProcessOverCallBack checks whether
 * the gift is due. The gift ends the visit, as its callback closes the panel. The day's counts and
 * the gift's status are kept in CGameStatusMgr.
 */
#include "shop/video/DailyVideos.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "shop/award/AwardLayer.h"
#include "shop/award/Crediting.h"
#include "ui/Ui.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;
using Look = VideoSlotState::Look;

namespace {

constexpr int kButtonZ = 1001;
// A tag, not a depth: it shares its number with kButtonZ, but the two can change independently.
constexpr int kTagBoxAnimation = 1001;
constexpr int kTagPreview = 100011;
constexpr float kSlotY = 276;
constexpr float kProgressSeconds = 0.5f;
// The timer is started and stopped by this name, so both calls must use the same constant.
constexpr const char* kStepTimer = "AddPercentageSheduler";

// What the second analytics channel calls a daily video.
constexpr int kCoinSource = 5;
constexpr int kLifeSource = 3;

/// The caption stays centred over a text whose width changes.
void SetCountdown(Label& label, const std::string& text)
{
    // The text is set first because the caption is placed by the width it leaves: at 80 by 20 the
    // caption goes to (40, 22). The caption must be the label's first child, as AddSlotNode builds
    // it.
    label.SetText(text);
    label.Children().front()->SetPosition({label.Width() / 2, label.Height() + 2});
}

} // namespace

DailyVideos::DailyVideos(ui::ModalPanel& panel, const DailyVideoRules& rules, Hooks hooks)
    : m_panel(panel), m_rules(rules), m_hooks(std::move(hooks))
{
}

void DailyVideos::Show()
{
    // First, since it notices a new day.
    UpdateButtonInfo();
    AddProgress();
    AddGiftBox();
    // Catches a gift that was earned but not yet opened, for instance because the panel was closed
    // before the bar had finished. Otherwise the check runs only after a reward.
    m_panel.After(1, "DelayCheckScheduleSelector", [this] { ShowDailyVideoAward(); });
    m_panel.Every(1, "CheckVideoInfoSheduler", [this] { UpdateButtonInfo(); });
}

void DailyVideos::Leave()
{
    // The callback captures nothing, so it does not depend on this object still being there when
    // it runs.
    m_panel.CloseNow([] {
        Post(ui::notify::kShowUiOver);
        Post(ui::notify::kFreeGiftClose);
    });
}

// The slots

void DailyVideos::UpdateButtonInfo()
{
    GameStatus().CheckDayVideo();
    const bool ready = ui::IsVideoReady();
    UpdateSlot(DailyVideoLife, ready);
    UpdateSlot(DailyVideoCoins, ready);
}

void DailyVideos::UpdateSlot(DailyVideoKind kind, bool videoReady)
{
    // The kind is used as an index into an array of two, so the two kinds must keep the values 0
    // and 1.
    const VideoSlotState state = m_rules.StateOf(kind, videoReady);
    Slot& slot = m_slots[static_cast<std::size_t>(kind)];
    // This runs on every tick, so the node is kept while the look stays the same. The empty handle
    // forces the first build, whatever look the slot starts with.
    if (!slot.node || slot.look != state.look) {
        slot.node.Remove();
        slot = {state.look, AddSlotNode(kind, state.look)};
    }
    // A waiting slot holds a Label and gets its new countdown here on each tick. A button slot
    // holds a menu, so the cast gives null and the text is skipped.
    if (auto* label = dynamic_cast<Label*>(slot.node.Get())) {
        SetCountdown(*label, state.countdown);
    }
}

Node& DailyVideos::AddSlotNode(DailyVideoKind kind, Look look)
{
    Sprite& board = m_panel.Board();
    const float coinOffset = look == Look::Wait ? 97 : 86;
    // On a board 640 wide the life goes to x 234, and the coins to 406, or to 417 while they wait.
    const Vec2 at{board.Width() / 2 + (kind == DailyVideoLife ? -86 : coinOffset), kSlotY};
    if (look == Look::Button || look == Look::Loading) {
        const bool ready = look == Look::Button;
        const char* pictures = ready ? "FreeGift/FreeGift_Free" : "FreeGift/FreeGift_Buffering_0.png";
        Button& button = ui::AddButton(board, {.pictures = pictures, .at = at, .z = kButtonZ, .tag = kind},
                                       [this, kind] { menuVideoCallback(kind); });
        // The slot keeps the button's menu, which is disabled while the video loads, so a press
        // does nothing until the look changes and the slot is rebuilt.
        return ui::MenuOf(button).SetEnabled(ready);
    }
    Label& label = ui::AddLabel(
        board, {.font = "FreeGift/FreeGift_NextGift_TimeFont.fnt", .at = at, .anchor = anchors::kTop, .kerning = -1},
        "");
    label.Add<Sprite>("FreeGift/FreeGift_NextGift.png").Anchored(anchors::kBottom);
    return label;
}

// A video

void DailyVideos::menuVideoCallback(DailyVideoKind kind)
{
    // With the hook set, Grant never runs: no count is saved and no award is shown here. The poll
    // argument has to follow the same choice.
    const Callback<> watched = m_hooks.onWatched ? m_hooks.onWatched : [this, kind] { Grant(kind); };
    const VideoPoll poll = m_hooks.onWatched ? VideoPollForCash : VideoPollCounted;
    if (m_video.Start(m_panel, watched, {}, {.pollArgument = poll})) {
        // Called without a check, so whoever creates this object must set onStarted.
        m_hooks.onStarted(kind);
    }
}

void DailyVideos::Grant(DailyVideoKind kind)
{
    CGameStatusMgr& status = GameStatus();
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    const auto show = [this](const sItemOutInfo& reward) {
        AwardLayer::Open(m_panel, AwardKindPlain, {reward}, [this] { VideoAwardCallBack(); });
    };
    if (kind == DailyVideoCoins) {
        const int coins = m_rules.coins();
        // The count is saved before the award opens, so a video counts even if the player quits
        // during the show. The addition stops at the type's maximum instead of wrapping.
        status.SaveTodayVideoMoney(SaturatingAdd(status.m_nVideoMoney, 1));
        show({RewardCoins, 0, coins});
        java.SendDozaEvent(DozaEventCoinsGained, kCoinSource, coins, status.GetMoney());
    } else {
        status.SaveTodayVideoLife(SaturatingAdd(status.m_nVideoLife, 1));
        show({RewardLife, award::kSingleLifeId, 1});
        java.SendDozaEvent(DozaEventItemGained, kLifeSource, award::kReportedLife);
    }
    // VideoAwardCallBack undoes this when the award layer is done.
    m_panel.Park(ui::ModalPanel::kNearParkPosition);
}

void DailyVideos::VideoAwardCallBack()
{
    m_panel.Unpark();
    ShowProcessAction();
}

// The bar

void DailyVideos::AddProgress()
{
    Sprite& board = m_panel.Board();
    const float middle = board.Width() / 2;
    m_pProgress = board.Add<ProgressBar>("FreeGift/FreeGift_Progress_1.png")
                      .At(middle - 28, 113)
                      .Z(2)
                      .SetPercent(static_cast<float>(m_rules.Percent()));
    m_pCountLabel = ui::AddLabel(board, {.font = "FreeGift/FreeGift_Progress_TotalFont.fnt", .at = {middle - 26, 117}},
                                 m_rules.CountText());
}

void DailyVideos::ShowProcessAction()
{
    const Action over = Call([this] { ProcessOverCallBack(); });
    if (m_rules.countsBothLimits) {
        m_pProgress->Run(Sequence(ProgressTo(kProgressSeconds, static_cast<float>(m_rules.Percent())), over));
    } else {
        // The timer fits about ten steps of one percent into the half second. From 20 to 40 the
        // bar creeps to about 30, then ProcessOverCallBack sets it to 40, and the next tick sees
        // the target and stops the timer.
        m_pProgress->Run(Sequence(Delay(kProgressSeconds), over));
        m_panel.Every(0.05f, kStepTimer, [this] { AddPercentageSheduler(); });
    }
}

void DailyVideos::AddPercentageSheduler()
{
    const auto target = static_cast<float>(m_rules.Percent());
    // The minimum keeps a fractional target from being overshot: from 39.5 towards 40 the step is
    // only a half.
    m_pProgress->SetPercent(std::min(m_pProgress->Percent() + 1, target));
    if (m_pProgress->Percent() >= target) {
        m_panel.StopTimer(kStepTimer);
    }
}

void DailyVideos::ProcessOverCallBack()
{
    m_pCountLabel->SetText(m_rules.CountText());
    m_pProgress->SetPercent(static_cast<float>(m_rules.Percent()));
    ShowDailyVideoAward();
}

// The gift box

void DailyVideos::AddGiftBox()
{
    Sprite& board = m_panel.Board();
    const Vec2 at{board.Width() / 2 + 177, 122};
    // Once the gift has been taken there is an opened box and no button, so m_pGiftBoxItem stays
    // empty.
    if (GameStatus().m_nCurrentVideoGetStatus != 0) {
        ui::AddSprite(board, "FreeGift/FreeGift_Prrogress_GiftBox_OK.png", at, 1).Scaled(2.5f).Run(ScaleTo(0.4f, 1));
        return;
    }
    m_pGiftBoxItem = ui::AddButton(board, {.pictures = "FreeGift/FreeGift_Icon_ClickArea.png", .at = at, .z = kButtonZ},
                                   [this, at] { menuEnterCallback(at); });
    ui::AddArmature(board, "FreeGift/actions/FreeGiftAnimation.ExportJson", 0, board.Center() + Vec2(0, 5),
                    kButtonZ + 1, kTagBoxAnimation);
}

void DailyVideos::menuEnterCallback(Vec2 boxPosition)
{
    ui::PlayClick();
    Sprite& board = m_panel.Board();
    if (Node* preview = board.ChildByTag(kTagPreview)) {
        // A press while the preview is up closes it early. Its old sequence is stopped first,
        // since that would go on scaling it and remove it as well.
        preview->StopAllActions();
        preview->Run(Sequence(ScaleTo(0.1f, 0.1f), RemoveSelf()));
        return;
    }
    // The index counts from 0 and the pictures from 1, so index 0 shows Reward1.
    ui::AddSprite(board, fmt::format("FreeGift/FreeGift_Prrogress_Reward{}.png", TodaysGiftIndex() + 1),
                  boxPosition + Vec2(0, 10), 100000, kTagPreview)
        .Anchored(0.65f, 0)
        .Scaled(0.1f)
        .Run(Sequence(ScaleTo(0.15f, 1), Delay(1), RemoveSelf()));
}

void DailyVideos::ShowDailyVideoAward()
{
    CGameStatusMgr& status = GameStatus();
    // Both the opening timer and the end of the bar come here, so the status check is what keeps
    // the gift to one a day.
    if (status.m_nCurrentVideoGetStatus == 1 || !status.CheckTodayVideoAwardComplete()) {
        return;
    }
    // Marked in the frame that credits it, so that quitting during the show cannot earn it twice.
    status.SetTodayVideoAwardGetStatus(1);
    AwardLayer::Open(m_panel, AwardKindFreeGift, TodaysGift(), [this] { TodayVideoAwardCallBack(); });
    // No Unpark follows, because TodayVideoAwardCallBack closes the panel.
    m_panel.Park(ui::ModalPanel::kNearParkPosition);
}

void DailyVideos::TodayVideoAwardCallBack()
{
    m_pGiftBoxItem.Remove();
    Leave();
}
