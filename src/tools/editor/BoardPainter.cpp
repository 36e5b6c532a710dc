/*
 * Applies one tool to one cell of the level being edited, changing the level's data and the
 * picture in the view together. Paint switches: a tool already shown on the cell is erased,
 * otherwise it is added. Some tools write to the cell itself, as its colour and its stack of
 * layers, while others write to lists kept by the level, such as points, walls and conveyors.
 * Additions that can be refused are tested before the data changes, so a refusal leaves level and
 * view as they were.
 */
#include "tools/editor/BoardPainter.h"

#include "base/CGameRunningDataMgr.h"
#include "tools/editor/EditorBoardView.h"
#include "tools/editor/LevelFileWriter.h"

#include <algorithm>

namespace editor {
namespace {

template <class T>
void EraseFirstIf(std::vector<T>& list, const auto& fits)
{
    // Takes out one entry at most, and leaves the list alone if none fits.
    if (const auto found = std::ranges::find_if(list, fits); found != list.end())
        list.erase(found);
}

template <class T>
void EraseFirst(std::vector<T>& list, const T& value)
{
    EraseFirstIf(list, [&value](const T& entry) { return entry == value; });
}

/// Removes the first layer of each type.
void EraseSpecialElement(BlankDes& cell, const std::vector<int>& types)
{
    // A type that is listed twice takes two layers. SlotBlocksOf lists a type once per layer, so
    // passing its result clears all of them.
    for (const int type : types)
        EraseFirstIf(cell.m_vecBlockStack,
                     [type](const SpecialElementDataDes& layer) { return layer.m_nType == type; });
}

bool CheckOneBlankEmpty(const BlankDes& cell)
{
    // Obstacles, walls and points are kept in the level's lists, so they do not count here.
    return cell.m_nColor == ElementColor::None && cell.m_vecBlockStack.empty();
}

/// The types of the cell's layers that stand in the element's place.
std::vector<int> SlotBlocksOf(const BlankDes& cell)
{
    std::vector<int> types;
    for (const SpecialElementDataDes& layer : cell.m_vecBlockStack) {
        if (BlockCanDrop(layer.m_nType))
            types.push_back(layer.m_nType);
    }
    return types;
}

std::vector<int> BlocksOfKind(ToolKind kind)
{
    std::vector<int> types;
    for (const Tool& tool : AllTools()) {
        if (tool.kind == kind)
            types.push_back(tool.block);
    }
    return types;
}

} // namespace

BoardPainter::BoardPainter(EditorContext& context, EditorBoardView& view, const Tool& tool, int index)
    : m_context(context), m_view(view), m_tool(tool), m_nIndex(index),
      m_place(CGameRunningDataMgr::instance()->CellOf(index)), m_level(context.Level()),
      m_cell(m_level.InitScene.at(index))
{
}

void BoardPainter::Paint()
{
    // These two tools work on a hole as well: one opens it, the other runs a conveyor over it. The
    // rest need a cell that exists.
    const bool needsOpenCell = m_tool.kind != ToolKind::VoidCell && m_tool.kind != ToolKind::Conveyor;
    if (needsOpenCell && !m_cell.Exists())
        return;
    // The view decides between adding and erasing, not the data. An addition that changes the data
    // must therefore also show its picture, or the next press would add it again.
    if (m_view.Shows(m_tool, m_nIndex)) {
        Erase();
        m_view.Remove(m_tool, m_nIndex);
    } else {
        Add();
    }
}

void BoardPainter::Add()
{
    switch (m_tool.kind) {
    case ToolKind::VoidCell: OpenCell(); break;
    case ToolKind::Conveyor: AddToConveyor(); break;
    case ToolKind::Element:
    case ToolKind::SlotBlock: AddContent(); break;
    case ToolKind::Ground:
    case ToolKind::Lock:
    case ToolKind::BeeCover:
    case ToolKind::Chocolate:
    case ToolKind::Coat: AddCover(); break;
    case ToolKind::Statue: AddStatue(); break;
    case ToolKind::Point: AddPoint(); break;
    case ToolKind::Obstacle: AddObstacle(); break;
    case ToolKind::FlyEnd: {
        const bool isFrom = m_tool.id == ToolFlyFrom || m_tool.id == ToolHiddenFlyFrom;
        // A pointer to member picks which end of the pair is set, so one call serves all four fly
        // tools.
        const auto end = isFrom ? &FlyPair::from : &FlyPair::to;
        m_view.Show(m_tool, m_nIndex, m_context.document.PlaceFlyEnd(IsVisibleFly(), end, m_nIndex));
        break;
    }
    case ToolKind::Wall:
        // A wall that is already there keeps its entry.
        m_level.Paddle.try_emplace(WallKey(), kWallValue);
        m_view.Show(m_tool, m_nIndex);
        break;
    }
}

void BoardPainter::Erase()
{
    switch (m_tool.kind) {
    case ToolKind::VoidCell: m_cell.m_nExist = CellExist::Hole; break;
    case ToolKind::Conveyor: EraseFromConveyors(); break;
    case ToolKind::Point: EraseFirst(Points(), m_place); break;
    // The view supplies the entry that its picture stands for, and the first equal one is removed.
    case ToolKind::Obstacle: EraseFirst(m_level.ArroundData, m_view.ObstacleShownAt(m_tool, m_nIndex)); break;
    case ToolKind::FlyEnd: m_context.document.RemoveFlyEnds(IsVisibleFly(), m_nIndex); break;
    case ToolKind::Wall: m_level.Paddle.erase(WallKey()); break;
    case ToolKind::Statue:
        EraseFirstIf(m_level.SpecialCollectData, [this](const StageSpecialCollectData& statue) {
            // Statues are stored one row higher than their cell, as in AddStatue: for a cell in
            // row 3 the entry says row 4. A tool without a colour matches none.
            return statue.m_nRow == m_place.m_nRow + 1 && statue.m_nCol == m_place.m_nCol &&
                   statue.m_nCollectId == m_tool.color;
        });
        break;
    default: EraseLayerOrElement(); break;
    }
}

void BoardPainter::OpenCell()
{
    m_cell.m_nExist = CellExist::StartsEmpty;
    SetColor(ElementColor::None);
    RemovePictures(ToolKind::Element);
    m_view.Show(m_tool, m_nIndex);
}

void BoardPainter::AddToConveyor()
{
    // A cell can only extend the last conveyor. With none to extend, no picture is shown either,
    // and the next press tries to add again.
    if (m_level.MoveStep.empty())
        return;
    m_level.MoveStep.back().Cells.push_back(m_nIndex);
    m_view.Show(m_tool, m_nIndex);
}

void BoardPainter::EraseFromConveyors()
{
    std::vector<RiverData>& conveyors = m_level.MoveStep;
    for (auto conveyor = conveyors.begin(); conveyor != conveyors.end();) {
        const bool wasEmpty = conveyor->Cells.empty();
        EraseFirst(conveyor->Cells, m_nIndex);
        // A conveyor that still has cells stays, and the search goes on, since the cell may lie on
        // another. One left empty is dropped. With cells {}, {5}, {5, 6} and index 5, the first is
        // dropped as it was already empty, the second is dropped and ends the search, and the
        // third is untouched.
        if (!conveyor->Cells.empty()) {
            ++conveyor;
            continue;
        }
        conveyor = conveyors.erase(conveyor);
        if (!wasEmpty)
            return;
    }
}

void BoardPainter::AddContent()
{
    // This can refuse, so it comes before any other change. On success the old slot blocks are
    // gone and the tool's own layer, if it has one, is in.
    if (!ReplaceLayers(SlotBlocksOf(m_cell)))
        return;
    m_cell.m_nSlotBlockType = BlockType::None;
    if (m_tool.kind == ToolKind::Element)
        m_cell.m_nSpecialKind = m_tool.special;
    ShowContent();
    // A counted tool keeps its count in the colour field: a count of 5 is stored as colour 5.
    // SetColor must follow the special kind, because having no colour resets that kind to plain.
    SetColor(m_tool.IsCounted() ? m_context.m_nSpecialCount : m_tool.color.value_or(ElementColor::None));
    // The old pictures go before the new one is shown, or this would remove the new one too.
    RemoveContentPictures();
    m_view.Show(m_tool, m_nIndex, m_context.m_nSpecialCount);
}

void BoardPainter::AddStatue()
{
    if (!m_tool.color)
        return;
    const int id = *m_tool.color;
    const StageSpecialCollectData statue{m_place.m_nRow + 1, m_place.m_nCol, id, m_context.m_nCurrentSubType};
    // The view may refuse the statue, so it is asked before the statue is added to the data.
    if (!m_view.ShowStatue(statue, CGameRunningDataMgr::instance()->GetResScale()))
        return;
    m_level.SpecialCollectData.push_back(statue);

    // The statue's id becomes the colour of the cell, and so of its element.
    EraseSpecialElement(m_cell, SlotBlocksOf(m_cell));
    m_cell.m_nSlotBlockType = BlockType::None;
    ShowContent();
    SetColor(id);
    RemoveContentPictures();
    // The cell now has an element in the statue's colour, which gets its picture only if a tool
    // exists for it.
    if (const Tool* element = ToolOfElement(m_cell))
        m_view.Show(*element, m_nIndex);
}

void BoardPainter::AddCover()
{
    // A coat replaces only a layer of its own type, so different coats can lie on one cell. The
    // other covers push out whatever shares their kind, in the data and in the pictures.
    const bool hasRivals = m_tool.kind != ToolKind::Coat;
    if (!ReplaceLayers(hasRivals ? BlocksOfKind(m_tool.kind) : std::vector{m_tool.block}))
        return;
    if (hasRivals)
        RemovePictures(m_tool.kind);
    m_view.Show(m_tool, m_nIndex);

    // A lock opens the cell but leaves its status alone, and ground changes neither. The remaining
    // covers also put the cell at rest.
    if (m_tool.kind == ToolKind::Lock)
        m_cell.m_nExist = CellExist::Open;
    else if (m_tool.kind != ToolKind::Ground)
        ShowContent();
}

void BoardPainter::AddPoint()
{
    // A place is listed once, so the single removal in Erase is enough to clear it.
    if (std::ranges::find(Points(), m_place) == Points().end())
        Points().push_back(m_place);
    m_view.Show(m_tool, m_nIndex);
}

void BoardPainter::AddObstacle()
{
    m_level.ArroundData.push_back({m_place.m_nRow, m_place.m_nCol, m_tool.block});
    // The obstacle is in the level's list, but its count is written to the colour of the cell.
    if (m_tool.IsCounted())
        SetColor(m_context.m_nSpecialCount);
    m_view.Show(m_tool, m_nIndex, m_context.m_nSpecialCount);
}

void BoardPainter::EraseLayerOrElement()
{
    // An element has no layer of its own, a slot block has a layer and may have a colour, and
    // covers have just the layer.
    if (m_tool.kind != ToolKind::Element)
        EraseSpecialElement(m_cell, {m_tool.block});
    if (m_tool.kind == ToolKind::Element || m_tool.kind == ToolKind::SlotBlock)
        SetColor(ElementColor::None);
    // The cell falls back to empty only when nothing is left. Erasing an element above a ground
    // layer keeps the cell's state.
    if (CheckOneBlankEmpty(m_cell)) {
        m_cell.m_nExist = CellExist::StartsEmpty;
        m_cell.m_nStatus = CellState::Empty;
    }
}

bool BoardPainter::ReplaceLayers(const std::vector<int>& types)
{
    // The change is tried on a copy, so that too many layers leave the cell untouched. Old layers
    // go before the count is taken, which lets a full cell still swap one layer for another.
    BlankDes changed = m_cell;
    EraseSpecialElement(changed, types);
    if (m_tool.block != BlockType::None)
        changed.m_vecBlockStack.push_back({.m_nType = m_tool.block});
    if (changed.m_vecBlockStack.size() > kMaxLayers)
        return false;
    m_cell = changed;
    return true;
}

void BoardPainter::RemovePictures(ToolKind kind)
{
    for (const Tool& tool : AllTools()) {
        if (tool.kind == kind)
            m_view.Remove(tool, m_nIndex);
    }
}

void BoardPainter::RemoveContentPictures()
{
    RemovePictures(ToolKind::Element);
    RemovePictures(ToolKind::SlotBlock);
}

void BoardPainter::ShowContent()
{
    m_cell.m_nExist = CellExist::Open;
    m_cell.m_nStatus = CellState::AtRest;
}

void BoardPainter::SetColor(int color)
{
    m_cell.m_nColor = color;
    // A colour ball needs no colour, so it would come back.
    if (color == ElementColor::None)
        m_cell.m_nSpecialKind = SpecialKind::Plain;
}

std::vector<BlankIndexDes>& BoardPainter::Points() const
{
    if (m_tool.id == ToolKeyExit)
        return m_level.KeyOutPoints;
    // A tool that is neither the key exit nor the drop exit gets the drop points.
    return m_tool.id == ToolDropOut ? m_level.OutPoints : m_level.DropPoints;
}

bool BoardPainter::IsVisibleFly() const
{
    return m_tool.id == ToolFlyFrom || m_tool.id == ToolFlyTo;
}

int BoardPainter::WallKey() const
{
    // The last digit tells a cell's two walls apart: index 12 gives 121 for the left wall and 120
    // for the other. Adding and erasing must both use this key.
    return 10 * m_nIndex + (m_tool.id == ToolWallLeft ? 1 : 0);
}

} // namespace editor
