/*
 * Tracks the level being played, the furthest level reached and the record of each stage. AddStage
 * passes a win to the current game type; for main levels it moves the current stage, and at the
 * frontier the reach stage too. The reach stage is guarded by a checksum, so SetReachStage and
 * AdvanceMainStage call CheckData before changing it and UpdateData afterwards. Record changes go
 * to memory and the save together.
 */
#include "core/state/StageProgress.h"

#include <algorithm>
#include <cstdint>

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/CUserDataMgr.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"

namespace {

// Must stay in ascending order for the binary search in ReportFrontierWin.
constexpr int kReportedLevels[] = {1,  2,  3,  4,  5,  6,  7,  9,   10,  11,  16, 21,
                                   38, 39, 40, 60, 79, 80, 81, 100, 118, 119, 120};

void ReportFrontierWin(int levelWon)
{
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    if (std::ranges::binary_search(kReportedLevels, levelWon))
        java.SendFireBaseEvent(FireBaseEventStory, levelWon);
    // Sends the level now reached, not the one won: winning level 7 sends 8.
    java.SendDozaEvent(DozaEventTotal, DozaTotalStage, levelWon + 1);
    if (levelWon == 1)
        java.SendAdsEvent(AdsEventLevelReport);
}

} // namespace

void StageProgress::SetGameType(int gameType)
{
    // The configuration manager is given the type too, so that both work on the same kind of
    // level.
    m_nGameType = gameType;
    CConfigFileMgr::instance()->SetGameType(gameType);
}

int StageProgress::GetCurrentStage() const
{
    switch (m_nGameType) {
    case GameTypeLightSky: return GameStatus().m_nSkyStage;
    case GameTypeSkyArena: return GameStatus().GetSkyArenaStageID();
    default: return m_nCurStage;
    }
}

void StageProgress::GotoStage(int stage)
{
    // Other game types keep their own stage, so only the main game may move this one.
    if (stage >= 1 && stage <= kMaxStage && m_nGameType == GameTypeMain)
        m_nCurStage = stage;
}

void StageProgress::DeduceStage()
{
    // Level 1 can still go down to 0, a value that AdvanceMainStage allows for.
    if (m_nCurStage >= 1)
        --m_nCurStage;
}

int StageProgress::ChangeToReachStage()
{
    m_nCurStage = m_nReachStage;
    m_nCurBigStage = GameStatus().CaculateCurrentReachBigStage();
    return m_nCurBigStage;
}

void StageProgress::SetReachStage(int stage)
{
    // Checked before the change, as UpdateData would otherwise store a new checksum over values
    // that had failed the old one.
    if (!GameStatus().CheckData())
        return;
    m_nReachStage = std::min(stage, kMaxStage);
    // Lowering the reach stage pulls the current one down with it, so a player never stands beyond
    // the frontier.
    m_nCurStage = std::min(m_nCurStage, m_nReachStage);
    CUserDataMgr::SaveCurrentStage(m_nReachStage);
    GameStatus().UpdateData();
}

// The result depends on the game type: a main level gives true only when the frontier moved, the
// arena as long as stages remain.
bool StageProgress::AddStage()
{
    switch (m_nGameType) {
    case GameTypeLightSky: return GameStatus().AdvanceLightSky();
    case GameTypeSkyArena: return GameStatus().AdvanceSkyArena();
    default: return AdvanceMainStage();
    }
}

bool StageProgress::AdvanceMainStage()
{
    CGameStatusMgr& status = GameStatus();
    if (m_nCurStage >= kMaxStage || !status.CheckData())
        return false;
    const int levelWon = m_nCurStage++;
    // A replay ends here: with reach 10, winning level 4 moves the current stage to 5 and saves
    // nothing.
    if (m_nReachStage > levelWon)
        return false;

    // From here until UpdateData the stored checksum still covers the old reach stage, so a
    // CheckData in between would fail.
    m_nReachStage = m_nCurStage;
    ReportFrontierWin(levelWon);
    status.UpdateCashValueAndLevelData();
    status.SaveNewestLevelFailureTimes(0);
    status.AddBlueDiamond(1);
    // Raised only when the new frontier and the level won work out to different stages. Level 0,
    // left by DeduceStage, is passed over.
    if (levelWon != 0 && status.CaculateCurrentReachBigStage() != status.CacuelateSmallStageFromSubLevel(levelWon))
        m_nMoveFlag = 1;
    CUserDataMgr::SaveCurrentStage(m_nReachStage);
    status.UpdateData();
    status.LoginIfNeeded();
    return true;
}

bool StageProgress::AddReachStage()
{
    if (m_nGameType == GameTypeLightSky || m_nGameType == GameTypeSkyArena) {
        // The result is dropped, so these types report true even after their last stage.
        AddStage();
        return true;
    }
    // Only the reach stage moves below, so a second call returns false until the current stage
    // catches up: 8 and 8 become 9 and 8.
    if (m_nReachStage >= kMaxStage || m_nReachStage != m_nCurStage)
        return false;
    CUserDataMgr::SaveCurrentStage(++m_nReachStage);
    return true;
}

// Never creates a record, so the updates that use it ignore stages that have none.
StageRecord* StageProgress::FindStageRecord(int stage)
{
    const auto found = m_mapStageRecord.find(stage);
    return found == m_mapStageRecord.end() ? nullptr : &found->second;
}

StageRecord* StageProgress::GetRecordData(int stage)
{
    m_missingRecord = {};
    StageRecord* record = FindStageRecord(stage);
    return record ? record : &m_missingRecord;
}

bool StageProgress::UpdateStageStarNum(int level, int stars)
{
    const int mapStage = GameStatus().CacuelateSmallStageFromSubLevel(level);
    StageRecord* record = FindStageRecord(mapStage);
    // Stars only rise, and a map stage with several sub-levels takes none here.
    if (!record || GameStatus().CountSubLevelInStage(mapStage) > 1 || record->StarNum >= stars)
        return false;
    record->StarNum = stars;
    CUserDataMgr::SaveStageStarNum(mapStage, stars);
    m_nAddStarFlag = 1;
    return true;
}

bool StageProgress::UpdateStageScore(int stage, int score)
{
    StageRecord* record = FindStageRecord(stage);
    // An equal score is no new record and returns false.
    if (!record || record->HighScore >= score)
        return false;
    record->HighScore = score;
    CUserDataMgr::SaveStageHighScore(stage, score);
    return true;
}

void StageProgress::UpdatePassStageAward(int stage, int flag)
{
    if (StageRecord* record = FindStageRecord(stage)) {
        record->PassAward = flag;
        CUserDataMgr::SaveStagePassAwardInfo(stage, flag);
    }
}

int StageProgress::GetStagePassAwardInfo(int stage) const
{
    return FindOrEmpty(m_mapStageRecord, stage).PassAward;
}

int StageProgress::GetStageGuideStatus(int stage) const
{
    // Outside the editor a stage without a record gives 1, which keeps its tutorial from showing.
    if (const StageRecord* record = FindRecord(m_mapStageRecord, stage))
        return record->GuideStatus;
    // The editor loads no records, and its preview should show a level's tutorial.
    return GameStatus().m_nRunMode == RunModeLevelEditor ? 0 : 1;
}

void StageProgress::SetStageGuideStatus(int stage, int status)
{
    if (StageRecord* record = FindStageRecord(stage)) {
        record->GuideStatus = status;
        CUserDataMgr::SaveStageGuideInfo(stage, status);
    }
}

int StageProgress::GetStarNumber(int stage) const
{
    return FindOrEmpty(m_mapStageRecord, stage).StarNum;
}

int StageProgress::GetTotalStarNumber() const
{
    // Summed in 64 bits and then clamped, so that large saved counts cannot overflow the int
    // returned.
    std::int64_t total = 0;
    for (const auto& [stage, record] : m_mapStageRecord)
        total += record.StarNum;
    return Saturate(total);
}

int StageProgress::GetStageUnlockInfo(int chapter) const
{
    return FindOrEmpty(m_mapStageUnlock, chapter);
}

void StageProgress::SetStageUnlockInfo(int chapter)
{
    // The subscript below would insert an unknown chapter, so only those already in the map can be
    // unlocked.
    if (!m_mapStageUnlock.contains(chapter))
        return;
    m_mapStageUnlock[chapter] = 1;
    CUserDataMgr::SaveBigStageUnlockInfo(chapter);
}
