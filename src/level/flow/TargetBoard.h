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

/// Shows the level's targets and counts what is collected.
class TargetBoard : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Counts one piece, or refreshes the score target.
    void UpdateTargetShow(PieceKind kind, int sub = 0);
};
