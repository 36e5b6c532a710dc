#pragma once

#include "core/state/Statistics.h"
#include "level/LevelOwner.h"

/// Until the player is past this stage, a level reports nothing to the advertisers.
inline constexpr int kLastStageWithoutAds = 2;

/// Which level this attempt plays, and what it has come to.
class Attempt : public LevelOwner {
public:
    explicit Attempt(LevelContext& level);

    int StageId() const { return m_Statistics.m_nCurrentStage; }
    bool IsTimeLevel() const;
    /// Whether the game's current stage is its reach stage.
    bool IsAtFrontier() const;
    /// The newest level of a portal, on which the portal's progress is at stake.
    bool IsPortalFrontier() const;
    bool CheckCanShowStarProcess() const;
    /// Records that a booster chosen before the level has been applied.
    void NoteStartItem(int boosterId);
    /// Hands the statistics record to the game state.
    void Report(bool won);

    StatisticInfo m_Statistics;
    bool m_bNewStage = false; ///< It was the frontier when it began.
    int m_nAwardMoney = 0;
    int m_nOldStarNum = 0;
    bool m_bNearSuccess = false;    ///< A continue was offered with little left to do.
    bool m_bUsedStartItems = false; ///< Boosters were chosen before the level.
    int m_nStartItem1Used = 0;
    int m_nStartItem2Used = 0;
    int m_nStartItem3Used = 0;
    int m_nVictoryLeftStep = 0;
};
