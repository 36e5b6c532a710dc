#pragma once

#include "kit/Kit.h"

namespace art {

/// The middle of a level board's face, which lies to the right of the picture's.
inline constexpr double kFaceX = 304;

/// The frame of every level-start and failure board, up to `top`, with the recess of its booster slots.
inline Drawing LevelBoard(const Tone& frame, double top = 636)
{
    constexpr double kBottom = 34;
    return Drawing(580, 780)
        .At(kFaceX, (top + kBottom) / 2, Board(530, top - kBottom, frame))
        .At(kFaceX, 260, Slot(458, 140));
}

} // namespace art
