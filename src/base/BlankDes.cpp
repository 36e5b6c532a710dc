/*
 * Searches a cell's layers for a block, and exchanges or clears the data that belongs to its
 * element, while the fixed layer, the stack and the position stay with the cell.
 */
#include "base/BlankDes.h"

#include <algorithm>
#include <utility>

bool BlankDes::HasBlock(int type) const
{
    return m_nSlotBlockType == type || m_nFixedBlockType == type ||
           std::ranges::find(m_vecBlockStack, type, &SpecialElementDataDes::m_nType) != m_vecBlockStack.end();
}

void BlankDes::SwapElementData(BlankDes& other)
{
    std::swap(m_nSlotBlockType, other.m_nSlotBlockType);
    std::swap(m_nSpecialKind, other.m_nSpecialKind);
    std::swap(m_nColor, other.m_nColor);
    std::swap(m_nDirection, other.m_nDirection);
    std::swap(m_nCounter, other.m_nCounter);
    std::swap(m_bFiredOnce, other.m_bFiredOnce);
}

// The direction and the counter keep their old values.
void BlankDes::Vacate()
{
    m_nSlotBlockType = BlockType::None;
    m_nSpecialKind = SpecialKind::Plain;
    m_nColor = ElementColor::None;
    m_bFiredOnce = false;
    m_pElementSprite = {};
}
