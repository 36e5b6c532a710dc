#pragma once

#include <array>

inline constexpr int kMaxBoardCells = 90;
/// The board of a stage that has no record.
inline constexpr int kDefaultBlankType = 2;

struct BoardShape {
    int rows = 0;
    int columns = 0;
};

BoardShape ShapeOfBlankType(int blankType);

struct CellCentre {
    int x = 0;
    int y = 0;
};

/// Where a board's cells lie on the screen, in design points.
struct BoardGeometry {
    BoardShape shape;
    int cellSize = 0;
    bool largeCells = false;
    std::array<CellCentre, kMaxBoardCells> centres{};
};

/// `screenRatio` is the screen's height divided by its width.
BoardGeometry LayOutBoard(int blankType, float windowWidth, float screenRatio);
