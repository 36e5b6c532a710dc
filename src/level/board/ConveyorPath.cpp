/*
 * Works out from cell indices alone how the cells of a path adjoin, whether the path closes, and
 * how it bends. Indices run row by row, so a step of `columns` is vertical and a step of one is
 * sideways.
 */
#include "level/board/ConveyorPath.h"

Beside ConveyorPath::TwoBlankRelatePos(int a, int b) const
{
    // With 9 columns, 19 lies below 10 and 11 lies to its right. The vertical tests come first,
    // which settles a board of one column.
    if (b == a + columns)
        return Beside::Below;
    if (a == b + columns)
        return Beside::Above;
    if (b == a + 1)
        return Beside::Right;
    return a == b + 1 ? Beside::Left : Beside::Nowhere;
}

RiverType ConveyorPath::CheckRiverType(const std::vector<int>& cells) const
{
    for (std::size_t i = 1; i < cells.size(); ++i) {
        if (!CheckTwoBlankRelated(cells[i - 1], cells[i]))
            return RiverType::Broken;
    }
    // The list must not be empty. Two adjoining cells already count as a loop, while a single cell
    // is open because it does not adjoin itself.
    return CheckTwoBlankRelated(cells.front(), cells.back()) ? RiverType::Loop : RiverType::Open;
}

RiverShape ConveyorPath::CheckOneBlankPosStatus(int cell, int prev, int next) const
{
    using enum RiverShape;
    // By where the previous cell lies, then by where the next one does, both in the order of `Beside`.
    constexpr RiverShape kShapes[5][5] = {
        {None, None, None, None, None},
        {BelowLeft, BelowLeft, Vertical, BelowRight, BelowLeft},
        {AboveLeft, Vertical, AboveLeft, AboveRight, AboveLeft},
        {Horizontal, BelowRight, AboveRight, Horizontal, Horizontal},
        {Horizontal, BelowLeft, AboveLeft, Horizontal, Horizontal},
    };
    // A previous cell above (row 2) and a next one to the right (column 3) give AboveRight.
    return kShapes[static_cast<int>(TwoBlankRelatePos(cell, prev))][static_cast<int>(TwoBlankRelatePos(cell, next))];
}
