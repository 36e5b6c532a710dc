/*
 * Plays the scene that follows an attempt on a portal level: a title drops in over a mask, brings
 * three locks with it, and leaves again. Locks before the level's place in the portal start open.
 * A win then opens the lock at that place, while a loss closes the open ones and resets the
 * player's progress. One action sequence on the title drives all the steps, and its last one hands
 * over to Victory or LevelExit.
 */
#include "level/flow/PortalLocks.h"

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "level/LevelNodes.h"
#include "level/flow/LevelExit.h"
#include "level/flow/Victory.h"
#include "panels/board/PanelRules.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kTagPortalMask = 20161;
constexpr int kZPortalMask = 1000049;

/// Where a lock stands from the middle of the title's upper edge, and its movements.
struct LockLook {
    Vec2 offset;
    int closed;
    int open;
    int opening;
    int closing;
};
// The left lock, for instance, rests in movement 20 while closed, plays 3 to open and then rests
// in 14.
constexpr std::array<LockLook, 3> kLocks{{
    {{-170, -17}, 20, 14, 3, 4},
    {{0, 0}, 21, 15, 5, 6},
    {{170, -17}, 22, 16, 7, 8},
}};
constexpr int kLockCount = kLocks.size();

const std::vector<int>& PortalLevels()
{
    return FindOrEmpty(CConfigFileMgr::instance()->MapStages, GameStatus().GetCurSmallStage()).RelateIDs;
}

/// How many of the portal's levels come before the one being played.
int PlaceInPortal()
{
    return panels::ProgressInPortal(PortalLevels(), GameStatus().GetReachStage(), GameStatus().GetCurrentStage())
        .position;
}

} // namespace

void PortalLocks::ResetProgress()
{
    // A stage that the configuration does not know gives an empty list, which has no first level
    // to go back to.
    if (PortalLevels().empty())
        return;
    GameStatus().SetReachStage(PortalLevels().front());
    GameStatus().GotoStage(PortalLevels().front());
}

void PortalLocks::ShowPortalLockInfo(bool won)
{
    constexpr float kSwingPeriod = 0.8f;
    if (std::exchange(m_bShown, true))
        return;
    ui::AddMask(Layer(), {.picture = ui::kBlackMask,
                          .tag = kTagPortalMask,
                          .z = kZPortalMask,
                          .fadeIn = ui::kMaskFadeSeconds,
                          .opacity = 180})
        .SwallowTouches();

    const Vec2 above = ui::ScreenCenter({0, 200});
    // The locks come after 0.5 seconds, when the title has faded in. It arrives at 1 and waits
    // until 3.61, when the locks are told to leave; they are gone at 4.61. The title has faded out
    // at 4.71, and 0.2 seconds later the result is handed on.
    Action arrive =
        Parallel(Sequence(FadeTo(0.5f, 255), Call([this, won](Node& title) { AddLockCallBack(title, won); })),
                 ElasticOut(MoveTo(1, ui::ScreenCenter()), kSwingPeriod));
    Action leave = Parallel(Sequence(Delay(0.8f), FadeTo(0.3f, 0)), ElasticIn(MoveTo(1, above), kSwingPeriod));
    ui::AddSprite(Layer(), "ChooseItemLayer/Game_OpenPortal_LevelCompleted.png", above, kZPortalMask + 1)
        .Faded(1)
        .Run(Sequence(std::move(arrive), Delay(2.61f), Call([this] { RemoveChildCallBack(); }), std::move(leave),
                      Delay(0.2f), Call([this, won](Node& title) { ShowLockCallBack(title, won); })));
}

void PortalLocks::AddLockCallBack(Node& title, bool won)
{
    // Read before ResetProgress, which changes the very stages that the place is worked out from.
    const int place = PlaceInPortal();
    for (int lock = 0; lock < kLockCount; ++lock) {
        const LockLook& look = kLocks[lock];
        m_vPortalLockNodes[lock] = ui::AddArmature(title, "ChooseItemLayer/actions/Portal_LockButton.ExportJson",
                                                   lock < place ? look.open : look.closed,
                                                   Vec2(title.Width() / 2, title.Height()) + look.offset, 209, lock);
    }

    if (won) {
        AddTip(place, "ChooseItemLayer/Game_OpenPortal_TipsUnlock.png", 1);
        // A place past the third lock has no node to open, and AddTip keeps to the same limit.
        if (place < kLockCount)
            m_vPortalLockNodes[place]->Run(Sequence(Delay(1), Call([this, place] { UnlockCallBack(place); })));
        return;
    }
    ResetProgress();
    AddTip(place, "ChooseItemLayer/Game_OpenPortal_TipsFailed.png", 0.5f);
    // The locks close from the newest back to the first: with place 2, lock 1 closes after 2
    // seconds and lock 0 after 2.5. At place 0 none was open, and nothing runs.
    for (int lock = 0; lock < std::min(place, kLockCount); ++lock)
        m_vPortalLockNodes[lock]->Run(
            Sequence(Delay(1.5f + 0.5f * (place - lock)), Call([this, lock] { LockCallBack(lock); })));
}

void PortalLocks::AddTip(int lock, const char* picture, float delay)
{
    if (lock >= kLockCount)
        return;
    ui::AddSprite(*m_vPortalLockNodes[lock], picture, {0, 56})
        .Anchored(anchors::kBottom)
        .Scaled(0)
        .Run(Sequence(Delay(delay), ScaleTo(0.3f, 1), Delay(1), ScaleTo(0.2f, 0), RemoveSelf()));
}

void PortalLocks::UnlockCallBack(int lock)
{
    PlaySound("sound/New/SpaceLockBanner_Unlock.mp3");
    m_vPortalLockNodes[lock]->Play(kLocks[lock].opening).OnComplete([lock](Armature& opened) {
        opened.Play(kLocks[lock].open);
    });
}

void PortalLocks::LockCallBack(int lock)
{
    PlaySound("sound/New/SpaceLockBanner_Relock.mp3");
    m_vPortalLockNodes[lock]->Play(kLocks[lock].closing);
}

void PortalLocks::RemoveChildCallBack()
{
    // Counts on AddLockCallBack having filled all three handles, which the title's sequence sees
    // to.
    for (const Handle<Armature>& lock : m_vPortalLockNodes)
        lock->Run(Sequence(Delay(0.7f), FadeTo(0.3f, 0), RemoveSelf()));
}

void PortalLocks::ShowLockCallBack(Node& title, bool won)
{
    title.RemoveFromParent();
    // The mask swallows touches, so it has to go before the next screen comes.
    Layer().RemoveChildByTag(kTagPortalMask);
    if (won)
        Get<Victory>().AfterPortalLocks();
    else
        Layer().After(0.5f, "DelayFailureControlSheduler", [this] { Get<LevelExit>().Fail(); });
}
