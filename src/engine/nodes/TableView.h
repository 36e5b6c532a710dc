#pragma once

#include "engine/nodes/ScrollView.h"

#include <map>

namespace engine {

/// Where a TableView gets its cells.
struct TableSource {
    std::function<int()> count{};
    std::function<Size(int index)> cellSize{};
    /// Fills an empty cell, whose origin is its lower-left corner.
    std::function<void(Node& cell, int index)> fill{};
    Callback<int> tapped{};
};

/// A scroll view of cells, the first at the bottom (or left). Only the cells in view exist; the others' nodes are
/// emptied and used again.
class TableView : public Chainable<TableView, ScrollView> {
public:
    TableView(Size viewSize, TableSource source, Direction direction = Direction::Vertical);

    /// Asks the source anew and fills the visible cells before it returns. Call it once to begin.
    void Reload();
    /// Null while the cell is out of view.
    Node* CellAt(int index) const;

protected:
    void Scrolled() override;
    void Tapped(const Touch& touch) override;

private:
    float Along(Vec2 point) const { return m_bVertical ? point.y : point.x; }
    void ShowCell(int index);
    void RecycleCellsOutside(int first, int last);

    TableSource m_source;
    bool m_bVertical;
    std::vector<float> m_vecEdges; ///< Where each cell starts, and where the last one ends.
    std::map<int, Ref<Node>> m_mapCells;
    std::vector<Ref<Node>> m_vecSpareCells;
};

} // namespace engine
