#pragma once

#include <map>

/// The walls on the sides of a level's cells.
class Walls {
public:
    /// `paddles` is the level's wall set and must outlive this.
    Walls(const std::map<int, int>& paddles, int columns) : m_mapPaddles(paddles), m_nColumns(columns) {}

    /// For neighbours, diagonal ones too: those are separated when both ways round the corner are.
    bool CheckHavePaddleBetweenTwoBlanks(int cellA, int cellB) const;
    bool CheckPaddleOnBlankBottom(int row, int col) const { return HasBottomWall(row * m_nColumns + col); }
    bool CheckBlockOnBlank(int row, int col) const { return CheckPaddleOnBlankBottom(row, col); }

private:
    bool HasBottomWall(int cell) const { return m_mapPaddles.contains(cell * kKeysPerCell); }
    bool HasLeftWall(int cell) const { return m_mapPaddles.contains(cell * kKeysPerCell + 1); }

    static constexpr int kKeysPerCell = 10;

    const std::map<int, int>& m_mapPaddles;
    int m_nColumns;
};
