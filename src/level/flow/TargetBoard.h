#pragma once

#include "level/LevelOwner.h"

/// What has reached the top bar. The comments say what `UpdateTargetShow` takes as `sub`.
enum class PieceKind {
    Score = 1,
    Key = 2,     ///< The target key.
    Element = 3, ///< The colour.
    Special = 4, ///< The special kind.
    Ice = 6,
    Statue = 8,  ///< The collect id.
    Diamond = 9, ///< The target key.
    Fruit = 10,
    Stone = 11,
    Bird = 60,
    Crystal = 101,
};

/// The target key of a special kind; -1 for one that cannot be a target.
int GetTargetValue(int specialKind);

/// Shows the level's targets and counts what is collected.
class TargetBoard : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Drops the board with the targets in; when it has left, play starts.
    void ShowStageTarget();
    /// Counts one piece, or refreshes the score target.
    void UpdateTargetShow(PieceKind kind, int sub = 0);
    /// Whether the state's targets have been filled in.
    bool AreTargetsShown() const { return m_bTargetsShown; }
    bool AreAllMet() const;
    /// A measure of the work that the targets asked for at the start, and of what is left of it.
    int TotalWeight() const { return m_nTargetWeight; }
    int RemainingWeight() const;

private:
    void AddIcon(engine::Node& board, int place, int key, int count);
    void AddTargetShow(engine::Node& board);
    void FlyToSlot(engine::Node& icon, engine::Node& slot, int key);
    void FlyToTargetBlankCallBack(engine::Node& icon, engine::Node& slot, int key);
    void TargetShowDeleteCallBack(engine::Node& board);
    void ShowCount(const TargetShow& target);
    int StatueCoverWeight() const;
    int KeyWeight() const;

    int m_nTargetWeight = 0;
    bool m_bTargetsShown = false;
};
