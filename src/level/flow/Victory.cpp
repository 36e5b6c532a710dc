/*
 * Turns a won level into one booking of coins, record, stage and health, reached when the bonus
 * runs out, is skipped, or a portal lock has opened. Each way plays the piggy show first if it is
 * due; at a portal frontier the booking waits until the lock has been shown. m_bVictoryStarted and
 * m_bVictoryHandled, with the level state's m_bSkipPressed, keep a late timer or tap from booking
 * twice. ShowVictory books nothing: it picks the next panel.
 */
#include "level/flow/Victory.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "engine/services/KeyValueStore.h"
#include "level/LevelTags.h"
#include "level/erase/EnergyBar.h"
#include "level/flow/Attempt.h"
#include "level/flow/EndBonus.h"
#include "level/flow/LevelMath.h"
#include "level/flow/LevelPanels.h"
#include "level/flow/PiggyShow.h"
#include "level/flow/PortalLocks.h"
#include "level/flow/SettingsRow.h"
#include "level/flow/StarBar.h"
#include "level/flow/StartBoosters.h"
#include "level/flow/TopBar.h"

#include <algorithm>

namespace {

// The first event carries the raw coins and a flag for small rewards: 49 coins send 1, 50 send 0.
// The balance and the second event use the credited amount, and AddMoney runs before that event so
// that GetMoney reports the new balance.
void CreditCoins(int coins)
{
    constexpr int kSourceLevel = 1;
    constexpr int kSmallReward = 50;
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    const int credited = CreditedCoins(coins);
    java.SendFireBaseEvent(FireBaseEventCoinsGained, coins < kSmallReward ? 1 : 0, coins);
    GameStatus().AddMoney(credited);
    java.SendDozaEvent(DozaEventCoinsGained, kSourceLevel, credited, GameStatus().GetMoney());
}

} // namespace

void Victory::AfterBonus()
{
    m_bBonusOver = true;
    StoreRecord();
    // Old timers go before the new one is set; the other way round, the stop would cancel the
    // booking too.
    Layer().StopAllTimers();
    const auto schedule = [this] {
        Layer().After(0.4f, "VictoryScheduleSelector", [this] { VictoryScheduleSelector(); });
    };
    if (Get<PiggyShow>().IsDue())
        Get<PiggyShow>().ShowPigGiftAnimation(State().m_nCollectMoney, schedule);
    else
        schedule();
}

void Victory::VictoryScheduleSelector()
{
    if (m_bVictoryHandled || State().m_bSkipPressed)
        return;
    // From here on Skip does nothing, even while the portal lock is on show and nothing is booked
    // yet.
    m_bVictoryStarted = true;
    if (Get<Attempt>().IsPortalFrontier()) {
        Get<PortalLocks>().ShowPortalLockInfo(true);
        return;
    }
    RemoveHud();
    Book(State().m_nCollectMoney);
}

void Victory::Skip()
{
    if (m_bVictoryHandled || m_bVictoryStarted || Get<PiggyShow>().IsPlaying())
        return;
    m_bBonusOver = true;
    if (Get<PiggyShow>().IsDue())
        Get<PiggyShow>().ShowPigGiftAnimation(SettleAward(), [this] { FinishSkip(); });
    else
        FinishSkip();
}

void Victory::FinishSkip()
{
    // A VictoryScheduleSelector that still fires returns at this flag, and StopAllTimers below
    // drops one that is waiting.
    State().m_bSkipPressed = true;
    Get<EndBonus>().RemoveSkip();
    Layer().StopAllTimers();
    if (Get<Attempt>().IsPortalFrontier())
        Get<PortalLocks>().ShowPortalLockInfo(true);
    else
        Book(SettleAward());
}

void Victory::AfterPortalLocks()
{
    const auto schedule = [this] {
        Layer().After(0.5f, "DelayVictoryControlSheduler", [this] { DelayVictoryControlSheduler(); });
    };
    if (Get<PiggyShow>().IsDue())
        Get<PiggyShow>().ShowPigGiftAnimation(SettleAward(), schedule);
    else
        schedule();
}

void Victory::DelayVictoryControlSheduler()
{
    // Only the handled flag is tested, because the portal path has set m_bVictoryStarted or
    // m_bSkipPressed before the lock is shown.
    if (m_bVictoryHandled)
        return;
    RemoveHud();
    Book(SettleAward());
}

int Victory::SettleAward()
{
    // A reference, so the attempt itself is raised. With 100 stored and 120 on the counter it
    // becomes 120; a second call changes nothing, and a lower counter never reduces it.
    int& award = Get<Attempt>().m_nAwardMoney;
    award = std::max(award, State().m_nCollectMoney);
    return award;
}

void Victory::RemoveHud()
{
    Layer().StopAllTimers();
    Layer().RemoveChildByTag(kTagFlyingOffer);
    Get<TopBar>().Remove();
    Get<EnergyBar>().RemoveWaves();
    Get<SettingsRow>().Remove();
    Get<EndBonus>().RemoveSkip();
}

// Runs as soon as the bonus ends, ahead of any portal lock, and again in Book, which is where a
// skipped bonus gets its record.
void Victory::StoreRecord()
{
    const int stage = Get<Attempt>().StageId();
    GameStatus().UpdateStageStarNum(stage, Get<StarBar>().StarNum());
    GameStatus().UpdateStageScore(stage, State().m_nScore);
}

void Victory::Book(int coins)
{
    // Book does not test this flag itself; its callers must do so first, or coins, stage and
    // health would be added twice.
    m_bVictoryHandled = true;
    State().m_bCanOperate = false;
    CreditCoins(coins);

    const Attempt& attempt = Get<Attempt>();
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    java.SendFireBaseEvent(FireBaseEventLevelResult, LevelResultWon, attempt.StageId());
    if (attempt.m_bUsedStartItems)
        java.SendFireBaseEvent(FireBaseEventStartItemsResult, StartItemsWon, attempt.StageId());

    CGameStatusMgr& status = GameStatus();
    StoreRecord();
    status.AddStage();
    // A win gives one health back; the saturating add stops at the top of the range instead of
    // wrapping.
    status.SaveCurrentHealth(SaturatingAdd(status.m_nHealth, 1));
    // Stars gained over the earlier result, which the map later flies to its chest: 3 after 1
    // gives 2, while 1 after 2 gives 0.
    if (attempt.CheckCanShowStarProcess())
        status.m_nNewStarNum = std::max(0, Get<StarBar>().StarNum() - attempt.m_nOldStarNum);
    // The win is then in the save file itself, and a log lost in a crash would cost at most the level in play.
    engine::GetStore().FoldLog();
    Get<StartBoosters>().OpenCheck();
}

void Victory::ShowVictory()
{
    const CGameStatusMgr& status = GameStatus();
    Attempt& attempt = Get<Attempt>();
    const int reach = status.GetReachStage();
    // True when a new stage was won and the level reached shares its map stage with the one before
    // it, so the portal has more levels. The start panel then opens at once, without a report or a
    // victory panel.
    const bool portalGoesOn =
        attempt.m_bNewStage && status.CacuelateSmallStageFromSubLevel(reach) ==
                                   status.CacuelateSmallStageFromSubLevel(SaturatingAdd(reach, -1));
    if (portalGoesOn) {
        OpenLevelStartPanel(Layer());
        return;
    }

    attempt.Report(true);
    OpenVictoryPanel(Layer(), {.score = State().m_nScore,
                               .coins = attempt.m_nAwardMoney,
                               .hasStars = attempt.CheckCanShowStarProcess(),
                               .stars = Get<StarBar>().StarNum(),
                               .newStage = attempt.m_bNewStage});
    Layer().After(0.01f, "DelayDeleteSheduler", [this] { Layer().RemoveFromParent(); });
}
