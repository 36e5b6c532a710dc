#pragma once

#include "base/BlankDes.h"
#include "data/records/Numbers.h"

#include <map>
#include <vector>

namespace engine {
class Armature;
}

/// A cell that an obstacle covers.
struct ScopeDataInfo {
    int m_nRowOffset = 0;
    int m_nColOffset = 0;
    engine::Handle<engine::Sprite> m_pScopeSprite;
};

/// One hit counter of an obstacle.
struct TargetDatainfo {
    static constexpr int kModeCrystal = 0;   ///< Lights up in the colour of each streak.
    static constexpr int kModeGenerates = 3; ///< Releases elements at the end of each cycle.

    int m_nMode = 0;
    std::vector<int> m_vecColors; ///< The colours whose erase counts.
    int m_nMaxCount = 0;          ///< Hit states of one cycle; on a crystal table, the streaks still needed.
    int m_nHitCount = 0;
    int m_nShownCount = 0; ///< Hit states already played.
    bool m_bBusy = false;
    engine::Handle<engine::Armature> m_pArmature;
    int m_nGenerateA = 0; ///< The colour of the released elements.
    int m_nGenerateB = 0; ///< Their number.
    int m_nInitEndIndex = -1;
    int m_nDisappearIndex = 0;
    std::map<int, TwoNumber> m_mapStatusMoves; ///< Hit state to the movement that enters it and the one that follows.
    bool m_bNeighbourHit = true;
    bool m_bFlightHit = true;
};

/// An around-erase obstacle of the running level.
struct ArroundDataDes {
    static constexpr int kGone = -1;

    enum HitMode : int {
        ByStreaks = 0,
        ByMatches = 1,
        ByEffectsOnly = 2, ///< Matches beside it do not count.
        ByMatchesToo = 3,  ///< The same as ByMatches.
    };

    int m_nKind = kGone;
    int m_nLives = 0; ///< Cycles left.
    int m_nRow = 0;
    int m_nCol = 0;
    int m_nHitMode = ByStreaks;
    std::vector<ScopeDataInfo> m_vecCoverCells;
    std::vector<TargetDatainfo> m_vecTargets;
    engine::Handle<engine::Sprite> m_pObstacleNode;
    bool m_bLit = false;

    bool IsGone() const { return m_nKind == kGone; }
    BlankIndexDes Anchor() const { return {m_nRow, m_nCol}; }
    BlankIndexDes CellOf(const ScopeDataInfo& scope) const
    {
        return {m_nRow + scope.m_nRowOffset, m_nCol + scope.m_nColOffset};
    }
};
