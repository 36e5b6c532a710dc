/*
 * Fixes at construction which level is played and what it can earn, then gathers the outcome until
 * Report hands it over.
 */
#include "level/flow/Attempt.h"

#include "core/CGameStatusMgr.h"
#include "data/records/Items.h"
#include "data/records/StageInfo.h"

Attempt::Attempt(LevelContext& level) : LevelOwner(level)
{
    CGameStatusMgr& status = GameStatus();
    const bool mainLevel = status.m_nGameType == GameTypeMain;
    m_Statistics.m_nLevelSet = status.m_nGameType;
    m_Statistics.m_nCurrentStage = status.GetCurrentStage();
    // IsAtFrontier compares live game state, so the answer is stored here and stays as it was at
    // the start.
    m_bNewStage = mainLevel && IsAtFrontier();
    // A replay on the main map leaves the award at 0.
    if (!mainLevel || m_bNewStage)
        m_nAwardMoney = Stage().FirstAward;
    // Stars are kept by map stage, whose number falls behind the level's at every portal.
    if (mainLevel)
        m_nOldStarNum = status.GetRecordData(status.CacuelateSmallStageFromSubLevel(StageId()))->StarNum;
}

bool Attempt::IsTimeLevel() const
{
    return Stage().IsTimed();
}

bool Attempt::IsAtFrontier() const
{
    return GameStatus().GetCurrentStage() == GameStatus().GetReachStage();
}

bool Attempt::IsPortalFrontier() const
{
    return Stage().Dif == kPortalLevelDif && IsAtFrontier();
}

bool Attempt::CheckCanShowStarProcess() const
{
    return m_Statistics.m_nLevelSet == GameTypeMain && StageId() != 0 && Stage().Dif != kPortalLevelDif;
}

void Attempt::NoteStartItem(int boosterId)
{
    if (boosterId == BoosterBombButterfly)
        m_nStartItem1Used = 1;
    else if (boosterId == BoosterKing)
        m_nStartItem3Used = 1;
    else
        m_nStartItem2Used = 1;
}

void Attempt::Report(bool won)
{
    // The result is filled in last, so other figures, such as the continues, must be in the record
    // before this call.
    m_Statistics.m_nLevelResult = won ? 1 : 0;
    GameStatus().UpdatePlayerLevelInfo(m_Statistics);
}
