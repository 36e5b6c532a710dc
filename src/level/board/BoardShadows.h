#pragma once

#include "level/LevelOwner.h"

enum class BridgeKind { Left = 2, Right = 4, Both = 5 };

/// Decorations that a set-up may add after the edges: shadows under the board, and bridges between cells that
/// touch at a corner.
class BoardShadows : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void AddShadow();
    void CheckBridge(int row, int col, BridgeKind kind);

private:
    void AddShadowPiece(bool goesOnLeft, bool goesOnRight, engine::Vec2 at);
    /// `side` is -1 for the cell below on the left, 1 for that on the right. False when a closed hole is in the way.
    bool AddBridge(BlankIndexDes at, int side, bool mindIsolation);
};
