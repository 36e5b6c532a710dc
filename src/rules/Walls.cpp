/*
 * Finds which stored walls lie between two touching cells from the difference of their row-by-row
 * numbers.
 */
#include "rules/Walls.h"

#include <algorithm>

bool Walls::CheckHavePaddleBetweenTwoBlanks(int cellA, int cellB) const
{
    const auto [upper, lower] = std::minmax(cellA, cellB);
    const int distance = lower - upper;
    if (distance == 1)
        return HasLeftWall(lower);
    if (distance == m_nColumns)
        return HasBottomWall(upper);

    // With 9 columns, cells 4 and 12 are 8 apart, so 4 lies up and right of 12.
    const bool upRight = distance < m_nColumns;
    const bool upFirstWalled = HasBottomWall(lower - m_nColumns) || HasLeftWall(upRight ? upper : upper + 1);
    const bool acrossFirstWalled = HasLeftWall(upRight ? lower + 1 : lower) || HasBottomWall(upper);
    return upFirstWalled && acrossFirstWalled;
}
