/*
 * Drives the level's tick, once a second. The tutorial watch, the element check and the flying
 * offers run on every tick; while `m_bInAction` is set the tick ends there. Otherwise it adds up
 * play time, counts down a timed level, and then turns to the board's judgement, the result and
 * the idle hint. On a timed level `m_nLeftStep` holds seconds, which `CountTime` takes off.
 */
#include "level/flow/LevelClock.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/ElementSprites.h"
#include "level/board/obstacles/Statues.h"
#include "level/flow/Attempt.h"
#include "level/flow/FlyingOffers.h"
#include "level/flow/IdleHint.h"
#include "level/flow/RoundReferee.h"
#include "level/flow/SkyBonusOffer.h"
#include "level/flow/TopBar.h"
#include "level/flow/Tutorial.h"
#include "rules/GameRulesInferface.h"
#include "ui/Screen.h"
#include "ui/Tags.h"

using namespace engine;

namespace {

constexpr int kWarningSeconds = 20;
constexpr int kSkyBonusLeavesAtSeconds = 10;

} // namespace

void LevelClock::Start()
{
    Layer().Every(1, "TimeSheduler", [this](float seconds) { TimeSheduler(seconds); });
}

void LevelClock::TimeSheduler(float seconds)
{
    LevelState& state = State();
    RoundReferee& referee = Get<RoundReferee>();
    const bool settled = referee.CheckGameStatusNomal(true);
    if (GameStatus().GetReachStage() > kLastStageWithoutAds)
        CJniCALLMgr::instance()->SendAdsEvent(AdsEventIconAd);
    WatchTutorialEnd(settled);
    Get<ElementSprites>().CheckElements();
    GameStatus().m_nStatPlace = StatPlaceInLevel;
    Get<FlyingOffers>().OfferIfDue();
    if (state.m_bInAction)
        return;

    const int secondsBefore = static_cast<int>(m_fPlayTime);
    // Play time is divided by the game speed: at speed 2 a tick adds 0.5, so a whole second passes
    // on every other tick.
    m_fPlayTime += seconds / GameStatus().GetGameSpeedTime();
    Get<Statues>().CheckSpecialCollectFinish();
    if (settled)
        state.m_bCanOperate = true;

    const bool timed = Get<Attempt>().IsTimeLevel();
    // The countdown waits for the player's first move and stands still while the give-up notice is
    // up.
    const bool clockRuns = timed && state.m_bBeginOperate && !Layer().ChildByTag(kTagGiveUpNotice);
    if (clockRuns)
        CountTime(static_cast<int>(m_fPlayTime) != secondsBefore);
    if (settled && Rules().IsBoardJudgementDue()) {
        Rules().JudgeBoardIfDue();
        // A reshuffle that it has made is still showing, and the result and the hint look at the board next time.
        if (!state.m_bBoardSealed)
            return;
    }
    // A statue found just now is still on its way, and may yet win the level.
    if (settled && state.m_nFlyingNum == 0 && (!timed || clockRuns || state.m_bBoardSealed))
        referee.CheckAndHandleGameOver();
    // Gets the tick's own seconds, not the ones divided by the game speed.
    Get<IdleHint>().Tick(seconds, settled);
}

void LevelClock::WatchTutorialEnd(bool settled)
{
    // While a move plays out the overlay is gone for a moment, so it takes two ticks without it.
    if (!State().m_bInGuide)
        return;
    if (Get<Tutorial>().HasStepInSight())
        m_bGuideWait = false;
    else if (settled && std::exchange(m_bGuideWait, true))
        State().m_bInGuide = false;
}

void LevelClock::CountTime(bool secondPassed)
{
    LevelState& state = State();
    // Comes before the test for a whole second, so the tick after the one that counted down to 0
    // already marks the time as over.
    if (state.m_nLeftStep < 1) {
        state.m_bStepOver = true;
        return;
    }
    if (state.m_bGameOver || !secondPassed)
        return;

    --state.m_nLeftStep;
    Get<TopBar>().UpdateStepShow();
    // The equality makes the warning come once as the count passes 20, while the withdrawal is
    // repeated on each second from 10 down.
    if (state.m_nLeftStep == kWarningSeconds && !Get<SkyBonusOffer>().WasOffered())
        NotifyFiveSteps();
    else if (state.m_nLeftStep <= kSkyBonusLeavesAtSeconds)
        Get<SkyBonusOffer>().Withdraw();
}

void LevelClock::NotifyFiveSteps()
{
    PlaySound("sound/FiveMoveLeft.mp3");
    const Vec2 start = ui::Design(900, 640);
    const Vec2 atEdge{WindowSize().width, start.y};
    // The picture slides in until its right side meets the window's edge, stays 2 seconds and
    // leaves again.
    Layer()
        .Add<Sprite>(Get<Attempt>().IsTimeLevel() ? "GameLayer/ui_GameLayer_Second_left.png"
                                                  : "GameLayer/ui_GameLayer_moves_left.png")
        .Anchored(anchors::kRight)
        .At(start)
        .Z(999999)
        .Run(Sequence(MoveTo(0.2f, atEdge), Delay(2), MoveBy(0.2f, {260, 0}), RemoveSelf()));
    Get<SkyBonusOffer>().OfferByChance();
}
