/*
 * Turns a blank type and the window's size into the cell size and cell centres of a board. The
 * type fixes the shape and whether cells may grow; the rest is arithmetic on the pitch, with y
 * pointing up, so row 0 lies at the top. Nothing is kept between calls.
 */
#include "base/BoardGeometry.h"

namespace {

constexpr int kSmallCell = 66;
constexpr int kLargeCell = 76;
constexpr int kCellGap = 1;
constexpr float kDesignRatio = 1.5f;

struct BoardType {
    BoardShape shape;
    bool growsOnTallScreens = false;
};

BoardType TypeOf(int blankType)
{
    switch (blankType) {
    case 1: return {{9, 9}, false};
    case 2: return {{9, 8}, true};
    case 3: return {{8, 9}, false};
    case 4: return {{8, 8}, true};
    case 5: return {{8, 7}, true};
    case 6: return {{10, 9}, false};
    case 7: return {{10, 8}, true};
    default: return {{10, 8}, false};
    }
}

/// The board is centred in what the two bars leave free; where that is too little, it moves towards the bottom one.
int TopEdge(int screenHeight, int boardHeight)
{
    constexpr int kTopBar = 160;
    constexpr int kBothBars = 320;
    constexpr int kBothBarsSqueezed = 260;
    const int spare = screenHeight - boardHeight;
    // With 358 spare the margin is 38, leaving 179 on both sides; with 300 it is 40, leaving 180
    // above and 120 below.
    const int margin = spare - (spare >= kBothBars ? kBothBars : kBothBarsSqueezed);
    return screenHeight - margin / 2 - kTopBar;
}

} // namespace

BoardShape ShapeOfBlankType(int blankType)
{
    return TypeOf(blankType).shape;
}

BoardGeometry LayOutBoard(int blankType, float windowWidth, float screenRatio)
{
    const BoardType type = TypeOf(blankType);
    BoardGeometry board{.shape = type.shape, .largeCells = type.growsOnTallScreens && screenRatio > kDesignRatio};
    board.cellSize = board.largeCells ? kLargeCell : kSmallCell;

    const auto [rows, columns] = type.shape;
    const int half = board.cellSize / 2;
    const int pitch = board.cellSize + kCellGap;
    // The last column has no gap after it: 8 small cells span 8 * 67 - 1 = 535.
    const float sideMargin = (windowWidth - static_cast<float>(columns * pitch - kCellGap)) * 0.5f;
    const int left = static_cast<int>(sideMargin + static_cast<float>(half));
    const int top = TopEdge(static_cast<int>(windowWidth * screenRatio), rows * pitch - kCellGap) - half;
    // The 10 x 9 board fills `centres` exactly; a larger shape would need a higher kMaxBoardCells.
    for (int cell = 0; cell < rows * columns; ++cell)
        board.centres[cell] = {left + cell % columns * pitch, top - cell / columns * pitch};
    return board;
}
