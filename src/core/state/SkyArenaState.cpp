/*
 * Runs the arena from its single set-up to its completion. CheckSkyArenaOpen sets it up on the
 * first call that finds the player far enough, wins then move the current stage on, and
 * CheckSkyArenaNeedOverOperate closes it by stage or by time. The state lives in the fields and is
 * mirrored to the save by the setters, which the rest of the code goes through.
 */
#include "core/state/SkyArenaState.h"

#include <algorithm>

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/CUserDataMgr.h"
#include "core/FeatureStages.h"
#include "core/GameTime.h"
#include "core/state/Numbered.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"

namespace {

constexpr int kFirstTerm = 1;
constexpr int kGiftTimeField = 4;
// Must stay in ascending order, as AdvanceSkyArena looks it up by binary search.
constexpr int kReportedStages[] = {1, 5, 15, 20, 25, 30, 35, 40, 45};

} // namespace

bool SkyArenaState::CheckSkyArenaOpen()
{
    // A start time of 0 means that the arena was never set up.
    if (m_nSkyArenaStartTime == 0 && GameStatus().GetReachStage() >= kSkyArenaFromStage)
        InitSkyArena();
    return m_nSkyArenaStartTime != 0 && SecondsSince(m_nSkyArenaStartTime) < kSkyArenaSeconds &&
           m_nSkyArenaComplete == 0;
}

void SkyArenaState::InitSkyArena()
{
    if (m_nSkyArenaTerms == kFirstTerm)
        return;
    // Set in memory before the lookup, so a missing record is not looked up again during this run.
    // The save is written only once the record is found.
    m_nSkyArenaTerms = kFirstTerm;
    const SkyArenaData* term = FindRecord(CConfigFileMgr::instance()->SkyArenas, kFirstTerm);
    if (!term)
        return;

    const int now = GameTime();
    SaveSkyArenaTerms(kFirstTerm);
    SaveSkyArenaLives(kSkyArenaLives);
    SaveSkyArenaCurrentStage(1);
    SaveSkyArenaStartTime(now);
    SaveSkyArenaRecoverTime(now);
    for (int stage = 1; stage <= kSkyArenaStages; ++stage) {
        for (int field = 1; field <= kGiftTimeField; ++field)
            SaveSkyArenaAwardInfo(stage, field, 0);
    }
    SaveSkyArenaBuyCardInfo(0);
    SaveSkyArenaComplete(0);
    SaveSkyHealthRecoverTimes(0);

    // Only the first stage that has a timed gift gets its clock started here; the others keep the
    // 0 written above.
    for (int stage = 1; stage <= kSkyArenaStages; ++stage) {
        if (!FindOrEmpty(term->Stages, stage).TimeGift.empty()) {
            SaveSkyArenaAwardInfo(stage, kGiftTimeField, now);
            break;
        }
    }
}

bool SkyArenaState::CheckAndHandleRecoverSkyArenaHealth()
{
    if (!IsNewDaySince(m_nSkyArenaRecoverTime))
        return false;
    // Lives are set to the full 10, not added to, so unused ones do not pile up. The new recover
    // time then blocks another refill until the next day.
    SaveSkyArenaLives(kSkyArenaLives);
    SaveSkyArenaRecoverTime(GameTime());
    return true;
}

bool SkyArenaState::CheckSkyHealthLeft()
{
    // The refill comes first, so a player who ran out yesterday is not turned away today.
    CheckAndHandleRecoverSkyArenaHealth();
    return m_nSkyArenaLives > 0;
}

bool SkyArenaState::CheckSkyArenaNeedOverOperate()
{
    // Winning stage 50 leaves the current stage at 51, which is how a finished arena is
    // recognised.
    const bool over =
        m_nSkyArenaCurrentStage > kSkyArenaStages || SecondsSince(m_nSkyArenaStartTime) > kSkyArenaSeconds;
    // An arena already completed returns false, so the caller sees true once only.
    if (m_nSkyArenaComplete != 0 || !over)
        return false;
    SaveSkyArenaComplete(1);
    return true;
}

int SkyArenaState::GetSkyArenaStageID() const
{
    const SkyArenaData& term = FindOrEmpty(CConfigFileMgr::instance()->SkyArenas, m_nSkyArenaTerms);
    return FindOrEmpty(term.Stages, m_nSkyArenaCurrentStage).StageID;
}

bool SkyArenaState::AdvanceSkyArena()
{
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    // Kept from before the stage moves on, because the events report the stage won.
    const int stageWon = m_nSkyArenaCurrentStage;
    java.SendFireBaseEvent(FireBaseEventSkyArenaWon, stageWon);
    GameStatus().LoginIfNeeded();
    // Saved before the test for the last stage, so that the final win also moves past 50.
    SaveSkyArenaCurrentStage(SaturatingAdd(stageWon, 1));

    if (stageWon >= kSkyArenaStages) {
        java.SendFireBaseEvent(FireBaseEventSkyArenaFinished);
        return false;
    }
    if (std::ranges::binary_search(kReportedStages, stageWon))
        java.SendFireBaseEvent(FireBaseEventSkyArenaMilestone, stageWon);
    return true;
}

// Like the setters after it, this changes memory and the save together, so that a restart finds
// the same state.
void SkyArenaState::SaveSkyArenaTerms(int term)
{
    m_nSkyArenaTerms = term;
    CUserDataMgr::SaveSkyArenaTerms(term);
}

void SkyArenaState::SaveSkyArenaStartTime(int time)
{
    m_nSkyArenaStartTime = time;
    CUserDataMgr::SaveSkyArenaStartTime(time);
}

void SkyArenaState::SaveSkyArenaRecoverTime(int time)
{
    m_nSkyArenaRecoverTime = time;
    CUserDataMgr::SaveSkyArenaRecoverTime(time);
}

void SkyArenaState::SaveSkyArenaLives(int lives)
{
    m_nSkyArenaLives = lives;
    CUserDataMgr::SaveSkyArenaLives(lives);
}

void SkyArenaState::SaveSkyArenaBuyCardInfo(int status)
{
    m_nSkyArenaBuyCard = status;
    CUserDataMgr::SaveSkyArenaBuyCardInfo(status);
}

void SkyArenaState::SaveSkyArenaCurrentStage(int stage)
{
    m_nSkyArenaCurrentStage = stage;
    CUserDataMgr::SaveSkyArenaCurrentStage(stage);
}

void SkyArenaState::SaveSkyArenaComplete(int flag)
{
    m_nSkyArenaComplete = flag;
    CUserDataMgr::SaveSkyArenaCompleted(flag);
}

void SkyArenaState::SaveSkyHealthRecoverTimes(int count)
{
    m_nSkyArenaHealthRecoverTimes = count;
    CUserDataMgr::SaveSkyArenaHealthRecoverTimes(count);
}

void SkyArenaState::SaveSkyArenaAwardInfo(int stage, int field, int value)
{
    // A stage outside the table is dropped before anything is written, in memory or in the save.
    SkyArenaAward* award = Numbered(m_vecSkyArenaAward, stage);
    if (!award)
        return;
    int* slot = Numbered(*award, field);
    (slot ? *slot : award->back()) = value;
    CUserDataMgr::SaveSkyArenaAwardInfo(stage, field, value);
}
