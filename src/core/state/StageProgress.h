#pragma once

#include "data/records/GameType.h"

#include <map>

inline constexpr int kMaxStage = 600;

struct StageRecord {
    int GuideStatus = 0;
    int StarNum = 0;
    int HighScore = 0;
    int Reserved = 0;
    int PassAward = 0;
};

/// How far the player has come, the level being played, and what each level has earned.
class StageProgress {
public:
    static constexpr int kLastSavedChapter = 6;
    /// The title leads a newcomer to the first level, and the victory's Next from each of these levels to the next: the
    /// level after them is first entered from the map.
    static constexpr int kLevelsBeforeTheMap = 9;

    /// Also tells the configuration, which serves the levels of that set.
    void SetGameType(int gameType);
    /// The highest main level unlocked.
    int GetReachStage() const { return m_nReachStage; }
    /// The id of the level being played, in any game type.
    int GetCurrentStage() const;
    /// Chooses a main level; ignored outside 1 to 600 and in the other game types.
    void GotoStage(int stage);
    void DeduceStage();
    /// Makes the frontier the current level and returns its map stage.
    int ChangeToReachStage();
    void SetReachStage(int stage);
    /// Advances after a won level. False for a replay, at the last level and on a checksum mismatch.
    bool AddStage();
    bool AddReachStage();

    /// Never null: a stage without a record gives zeros, and changes to those do not last.
    StageRecord* GetRecordData(int stage);
    /// Stars are kept under the level's map stage; one with several levels earns none. True when they improved.
    bool UpdateStageStarNum(int level, int stars);
    bool UpdateStageScore(int stage, int score);
    void UpdatePassStageAward(int stage, int flag);
    int GetStagePassAwardInfo(int stage) const;
    int GetStageGuideStatus(int stage) const;
    void SetStageGuideStatus(int stage, int status);
    int GetStarNumber(int stage) const;
    int GetTotalStarNumber() const;
    int GetStageUnlockInfo(int chapter) const;
    void SetStageUnlockInfo(int chapter);

    void SetMoveFlag(int flag) { m_nMoveFlag = flag; }
    int GetMoveFlag() const { return m_nMoveFlag; }
    void SetAddStarFlag(int flag) { m_nAddStarFlag = flag; }
    int GetAddStarFlag() const { return m_nAddStarFlag; }
    void SetJumpFlag(int flag) { m_nJumpFlag = flag; }
    int GetJumpFlag() const { return m_nJumpFlag; }

    int m_nGameType = GameTypeMain; ///< Change it with SetGameType.
    int m_nCurStage = 0;
    int m_nReachStage = 0;
    int m_nCurBigStage = 1; ///< The map stage in view.
    std::map<int, StageRecord> m_mapStageRecord;
    std::map<int, int> m_mapStageUnlock;
    int m_nMoveFlag = 0;    ///< The frontier entered another map stage, so the map scrolls to it.
    int m_nAddStarFlag = 0; ///< A stage's stars have just improved.
    int m_nJumpFlag = 0;

private:
    bool AdvanceMainStage();
    StageRecord* FindStageRecord(int stage);

    StageRecord m_missingRecord;
};
