#pragma once

#include "base/LayerTypes.h"
#include "engine/scene/Handle.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

inline constexpr int kNoCell = -1;

/// A cell or an offset between cells. Row 0 is the top row.
struct BlankIndexDes {
    int m_nRow = 0;
    int m_nCol = 0;

    friend constexpr auto operator<=>(const BlankIndexDes&, const BlankIndexDes&) = default;
    friend constexpr BlankIndexDes operator+(BlankIndexDes a, BlankIndexDes b)
    {
        return {a.m_nRow + b.m_nRow, a.m_nCol + b.m_nCol};
    }
    friend constexpr BlankIndexDes operator-(BlankIndexDes a, BlankIndexDes b)
    {
        return {a.m_nRow - b.m_nRow, a.m_nCol - b.m_nCol};
    }
};

using CellList = std::vector<BlankIndexDes>;
/// Matched groups, or the waves of a special's effect.
using CellGroups = std::vector<CellList>;

inline constexpr BlankIndexDes kStepLeft{0, -1};
inline constexpr BlankIndexDes kStepUp{-1, 0};
inline constexpr BlankIndexDes kStepRight{0, 1};
inline constexpr BlankIndexDes kStepDown{1, 0};
/// The order in which a cell's neighbours are always tried.
inline constexpr std::array kFourSteps{kStepLeft, kStepUp, kStepRight, kStepDown};

/// One layer of a cell.
struct SpecialElementDataDes {
    engine::Handle<engine::Node> m_pNode{};
    int m_nCounter = 0; ///< Steps left of a time bomb while it is covered.
    int m_nType = BlockType::None;
};

/// One cell of the board, and of a level's initial scene.
struct BlankDes {
    int m_nIndex = 0;
    int m_nExist = CellExist::Hole;
    int m_nStatus = CellState::AtRest;
    int m_nStruckFlag = 0;     ///< 1 while the element carries the mark of a special's effect.
    bool m_bFiredOnce = false; ///< A double bomb waits for its second blast.
    bool m_bHitAgain = false;  ///< An effect reached the cell while its break was running.
    std::int16_t m_sPosX = 0;
    std::int16_t m_sPosY = 0;
    int m_nFixedBlockType = BlockType::None;            ///< The layer that stays in the cell.
    std::vector<SpecialElementDataDes> m_vecBlockStack; ///< Every layer, the top one last.
    int m_nSlotBlockType = BlockType::None;             ///< The block in the element's place.
    int m_nSpecialKind = SpecialKind::Plain;
    int m_nColor = ElementColor::First;
    int m_nDirection = LineDirection::Column;
    int m_nCounter = 0; ///< Steps left of a time bomb, or a magic bean's count.
    engine::Handle<engine::Sprite> m_pElementSprite;
    engine::Handle<engine::Node> m_pFixedBlockNode;

    bool Exists() const { return m_nExist != CellExist::Hole; }
    bool IsAtRest() const { return m_nStatus == CellState::AtRest; }
    /// The element is falling in, changing places or breaking: a hit that comes for it waits until that is over.
    bool IsSettling() const
    {
        return m_nStatus == CellState::Moving || m_nStatus == CellState::Swapping || m_nStatus == CellState::Erasing;
    }
    bool IsSpecial() const { return m_nSpecialKind != SpecialKind::Plain; }
    bool HasSprite() const { return static_cast<bool>(m_pElementSprite); }
    bool HoldsKey() const { return m_nSlotBlockType == BlockType::Key; }
    /// No fixed layer lies on the element.
    bool IsUncovered() const { return LeavesElementFree(m_nFixedBlockType); }
    /// Whether the code is the slot block, the fixed layer or any layer of the stack.
    bool HasBlock(int type) const;

    /// Exchanges all that travels with an element, except its sprite.
    void SwapElementData(BlankDes& other);
    /// Forgets the element that has just moved away, so that it can neither match nor go off here. Keeps the state.
    void Vacate();
};
