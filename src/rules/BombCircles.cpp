#include "rules/BombCircles.h"

namespace {

constexpr int kFirstDiamond = 2;
constexpr int kLastDiamond = 16;

/// Clockwise from the top. On the axes the wave runs one ring behind.
CellList Diamond(int n)
{
    if (n == 5) {
        return {{-4, 2}, {-3, 3},  {-2, 4},  {2, 4},   {3, 3},   {4, 2},  {4, -2}, {3, -3},
                {2, -4}, {-2, -4}, {-3, -3}, {-4, -2}, {-1, -5}, {0, -5}, {1, -5}, {-1, 5},
                {0, 5},  {1, 5},   {-5, -1}, {-5, 0},  {-5, 1},  {5, -1}, {5, 0},  {5, 1}};
    }
    CellList ring{{-n, 0}};
    for (int k = 1; k <= n; ++k)
        ring.push_back({k - (n + 1), k});
    // Each further quarter is the one before, turned by a right angle.
    for (int i = 0; i < 3 * (n + 1); ++i)
        ring.push_back({ring[i].m_nCol, -ring[i].m_nRow});
    return ring;
}

CellGroups WithDiamonds(CellGroups rings)
{
    for (int n = kFirstDiamond; n <= kLastDiamond; ++n)
        rings.push_back(Diamond(n));
    return rings;
}

} // namespace

const CellGroups& BoardWaveRings(bool merged)
{
    static const CellGroups kFromCentre =
        WithDiamonds({{{0, 0}}, {{-1, 0}, {0, 1}, {1, 0}, {0, -1}}, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}});
    static const CellGroups kMerged =
        WithDiamonds({{{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}}});
    return merged ? kMerged : kFromCentre;
}
