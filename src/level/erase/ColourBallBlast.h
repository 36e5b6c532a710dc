#pragma once

#include "level/LevelOwner.h"

/// The shows of colour balls that take the whole board.
class ColourBallBlast : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// The blast of two colour balls. It ends their swap, and releases its lock.
    void DoBigColorBallShow(int row, int col);
    /// Drops a block of ice on the middle of the board.
    void StarColorBigShow();
    /// Flashes the nine by nine cells around this one white.
    void DoColorBigShow(int row, int col);

private:
    void BigColorMoveOverCallBack(int index);
    void Whiten(const BlankDes& cell, float delay);
};
