#pragma once

#include <array>

/// A map stage is one button of the chapter map; it holds one or more consecutive levels.
class MapStages {
public:
    /// The map stage that holds the level; 1 when none does.
    int CacuelateSmallStageFromSubLevel(int level) const;
    int CaculateCurrentBigStageForLevel(int level) const { return CacuelateSmallStageFromSubLevel(level); }
    int CaculateCurrentReachBigStage() const;
    /// Like CaculateCurrentReachBigStage, but one past the last map stage when none holds the frontier.
    int CacuelateReachStage() const;
    int CountSubLevelInStage(int mapStage) const;
    /// The map stage's first level; 0 for an unknown one.
    int CacuelateFirstSmallStageFromBigLevel(int mapStage) const;
    /// The frontier while the map stage is unfinished, else its first level; -1 for an unknown one.
    int ChooseSmallSubLevel(int mapStage) const;
    int GetTotalLevels() const;

    int GetCurSmallStage() const { return m_nCurSmallStage; }
    void SetCurSmallStage(int mapStage) { m_nCurSmallStage = mapStage; }
    int GetFirstEnterStatus(int chapter) const;
    void SetAlreadyFirstEnter(int chapter);

    int m_nCurSmallStage = 0; ///< The map stage being played.
    std::array<int, 7> m_vecFirstEnter{};
};
