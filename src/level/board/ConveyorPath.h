#pragma once

#include <vector>

/// Where one cell lies next to another.
enum class Beside { Nowhere = 0, Below = 1, Above = 2, Right = 3, Left = 4 };

enum class RiverType { Loop = 1, Broken = 2, Open = 3 };

/// How a path runs through a cell; a corner is named after the two sides it joins.
enum class RiverShape {
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    BelowRight = 3,
    BelowLeft = 4,
    AboveRight = 5,
    AboveLeft = 6,
};

/// The geometry of conveyor paths, which are lists of cell indices, on a board of so many columns.
struct ConveyorPath {
    int columns = 0;

    /// Indices one apart count as related even across the end of a row.
    bool CheckTwoBlankRelated(int a, int b) const { return TwoBlankRelatePos(a, b) != Beside::Nowhere; }
    /// Where `b` lies, seen from `a`.
    Beside TwoBlankRelatePos(int a, int b) const;
    RiverType CheckRiverType(const std::vector<int>& cells) const;
    RiverShape CheckOneBlankPosStatus(int cell, int prev, int next) const;
};
