#pragma once

#include "level/LevelOwner.h"

/// Which orthogonal neighbours are solid.
struct FourData {
    bool m_bUp = false;
    bool m_bDown = false;
    bool m_bLeft = false;
    bool m_bRight = false;

    bool All() const { return m_bUp && m_bDown && m_bLeft && m_bRight; }
    bool Any() const { return m_bUp || m_bDown || m_bLeft || m_bRight; }
};

/// Which diagonal neighbours are solid.
struct FourData1 {
    bool m_bUpLeft = false;
    bool m_bUpRight = false;
    bool m_bDownLeft = false;
    bool m_bDownRight = false;
};

/// Draws the outline of the solid part of the board, and knows which cells are solid.
/// A solid cell exists and is on no conveyor; with a block type other than 0, it also holds that block.
class BoardEdges : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void AddEdge();

    bool CheckBlankExistOrHaveSomeSpecialBlock(int type, const BlankDes& cell) const;
    FourData GetBlankAlroundInfo(BlankIndexDes at, int type = BlockType::None) const;
    FourData1 GetBlankMoreAlroundInfo(BlankIndexDes at, int type = BlockType::None) const;
    /// As `GetBlankAlroundInfo`, but a neighbour that stands alone does not count.
    FourData GetBlankAlroundInfoIgnoreAlone(BlankIndexDes at, int type = BlockType::None) const;
    /// A cell without a solid neighbour.
    bool CheckBlankAlone(BlankIndexDes at) const;
    /// A hole between four solid cells.
    bool CheckBlankEmptyAlone(BlankIndexDes at) const;
    /// A hole between four solid cells of which none stands alone.
    bool CheckBlankBeArround(BlankIndexDes at) const;
    bool IsSolid(BlankIndexDes at, int type = BlockType::None) const;
};
