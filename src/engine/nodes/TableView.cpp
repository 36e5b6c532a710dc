/*
 * Shows a long row of cells with nodes for just those in view. Reload turns the source's sizes
 * into running edges; Scrolled searches these for the visible range, recycles the cells outside it
 * and fills those that came in. The edges stay as the last Reload made them, so a change in the
 * source's count or sizes needs another.
 */
#include "engine/nodes/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(Size viewSize, TableSource source, Direction direction)
    : Chainable(viewSize, direction), m_source(std::move(source)), m_bVertical(direction != Direction::Horizontal)
{
}

void TableView::Reload()
{
    // An empty range, so every cell is given up and filled anew.
    RecycleCellsOutside(0, -1);
    // Sizes of 40 and 60 give the edges 0, 40 and 100, one more than there are cells.
    m_vecEdges = {0};
    for (int index = 0, count = m_source.count(); index < count; ++index) {
        const Size size = m_source.cellSize(index);
        m_vecEdges.push_back(m_vecEdges.back() + Along({size.width, size.height}));
    }
    Container().SetContentSize(m_bVertical ? Size(Width(), m_vecEdges.back()) : Size(m_vecEdges.back(), Height()));
    Scrolled();
}

Node* TableView::CellAt(int index) const
{
    const auto found = m_mapCells.find(index);
    return found == m_mapCells.end() ? nullptr : found->second.get();
}

void TableView::Scrolled()
{
    const float start = -Along(ContentOffset());
    const float end = start + Along({Width(), Height()});
    const int count = static_cast<int>(m_vecEdges.size()) - 1;
    // Cells that only touch the view are left out: with edges 0, 40, 100, 150 and a view from 40
    // to 100, first and last are both 1. Before the first Reload there are no edges, and last
    // comes out below first.
    const int first =
        std::max(0, static_cast<int>(std::ranges::upper_bound(m_vecEdges, start) - m_vecEdges.begin()) - 1);
    const int last =
        std::min(count, static_cast<int>(std::ranges::lower_bound(m_vecEdges, end) - m_vecEdges.begin())) - 1;
    RecycleCellsOutside(first, last);
    for (int index = first; index <= last; ++index) {
        if (!m_mapCells.contains(index)) {
            ShowCell(index);
        }
    }
}

void TableView::Tapped(const Touch& touch)
{
    const auto hit =
        std::ranges::find_if(m_mapCells, [&](const auto& cell) { return cell.second->HitTest(touch.location); });
    if (hit != m_mapCells.end()) {
        m_source.tapped(hit->first);
    }
}

void TableView::ShowCell(int index)
{
    if (m_vecSpareCells.empty()) {
        m_vecSpareCells.push_back(Make<Node>());
    }
    const Ref<Node> cell = std::move(m_vecSpareCells.back());
    m_vecSpareCells.pop_back();
    m_mapCells[index] = cell;

    const float edge = m_vecEdges[index];
    Container().Add(cell).At(m_bVertical ? Vec2(0, edge) : Vec2(edge, 0)).Sized(m_source.cellSize(index));
    m_source.fill(*cell, index);
}

void TableView::RecycleCellsOutside(int first, int last)
{
    // Walks a copy, since the loop erases from the map.
    for (const auto& [index, cell] : std::map(m_mapCells)) {
        if (index < first || index > last) {
            m_mapCells.erase(index);
            cell->RemoveFromParent();
            cell->RemoveAllChildren();
            m_vecSpareCells.push_back(cell);
        }
    }
}

} // namespace engine
