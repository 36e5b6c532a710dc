/*
 * Turns the level record into sprites on the editor's layer and later finds, adds or removes
 * single ones. The layer itself holds the state: a picture's tag is made from its tool and cell,
 * so looking up that tag answers whether the tool is shown there. Loading and painting both end in
 * AddPicture and differ only in the look they pass. Obstacles read from the record also get a base
 * sprite, kept in m_mapObstacles under the picture's tag so that both can go together. Loading
 * writes positions and states into the record's cells, so it is not a pure drawing pass.
 */
#include "tools/editor/EditorBoardView.h"

#include "base/CGameRunningDataMgr.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "tools/editor/EditorWidgets.h"
#include "ui/Labels.h"
#include "ui/Sprites.h"

using namespace engine;

namespace editor {
namespace {

// Shrinks an obstacle's base on boards whose type flag is 0; on the others the base keeps scale 1.
constexpr float kSmallObstacleScale = 0.8717949f;
/// The picture of a transport's end is taller than its cell.
constexpr float kPairNumberY = 24;

const CGameRunningDataMgr& Board()
{
    return *CGameRunningDataMgr::instance();
}

bool IsCell(int index)
{
    return index >= 0 && index < Board().CellCount();
}

/// The index of a cell that a file names, however absurd its numbers; kNoCell off the board.
int CellAt(long long row, long long column)
{
    // The bounds are tested in long long, so the cast to int happens only to an index that lies on
    // the board. With 9 columns, row 2 and column 3 give 2 * 9 + 3 = 21.
    const bool onBoard = row >= 0 && row < Board().GetXlineNum() && column >= 0 && column < Board().GetYLineNum();
    return onBoard ? static_cast<int>(row * Board().GetYLineNum() + column) : kNoCell;
}

// The index is not checked here, so callers must pass a cell of the board.
Vec2 CenterOf(int cell)
{
    const auto [x, y] = Board().getBlankData()[cell];
    return Board().getOrigin() + Vec2{x, y};
}

Vec2 Offset(TwoNumber offset)
{
    return {offset.Num1, offset.Num2};
}

void AddCount(Sprite& picture, const Tool& tool, int count)
{
    // A bean's icon takes the left half of the picture, 8 units from the centre, and the count
    // stands as far to the right.
    if (tool.IsBean())
        AddBeanIcon(picture, tool).At(picture.Center() + Vec2{-8, -5});
    ui::AddLabel(picture,
                 {.font = "GameEditor/MagicBeanAnimationFont.fnt",
                  .at = picture.Center() + Vec2{8, -5},
                  .tag = kTagMark,
                  .kerning = -1},
                 count);
}

void AddCrystalWell(Sprite& table)
{
    // The well is placed in a second step because its own centre can be asked for only once the
    // sprite exists. The water is a child of the table too, not of the well, and lands on the same
    // point.
    Sprite& well = ui::AddSprite(table, "GameLayer/FirstStage/FirstLevel_CrystalWell.png", {}, 1, 101);
    well.At(well.Center());
    ui::AddSprite(table, "GameLayer/FirstStage/FirstLevel_CrystalWel_Water.png", well.Center(), 1, 102);
    ui::AddSprite(table, "GameLayer/FirstStage/FirstLevel_Crystal.png", table.Center() + Vec2{0, -120}, 2)
        .Anchored(anchors::kBottom);
}

} // namespace

void EditorBoardView::AddBlankDes(const std::function<void(int cell)>& onTap)
{
    for (int cell = 0; cell < Board().CellCount(); ++cell) {
        Sprite& button = ui::AddSprite(m_context.layer, "GameEditor/ui_Editor_Gezi.png", CenterOf(cell), 0, cell);
        // Each handler keeps its own copy of onTap and of the cell number, so it does not depend
        // on the argument or the loop after this method ends.
        OnTap(button, {.dims = false}, [onTap, cell] { onTap(cell); });
    }
}

void EditorBoardView::ShowLevel()
{
    const StageInfo& level = m_context.Level();
    ShowCellsAndLayers();
    ShowWallsAndConveyors();
    for (const ArroundData& entry : level.ArroundData) {
        if (const ArroundInfo* info = FindRecord(CConfigFileMgr::instance()->getArroundInfo(), entry.Id))
            ShowObstacle(entry, *info);
    }
    for (const StageSpecialCollectData& statue : level.SpecialCollectData)
        ShowStatue(statue);
    ShowElements();
    ShowFlys(m_context.document.Flys(true), ToolFlyFrom, ToolFlyTo);
    ShowFlys(m_context.document.Flys(false), ToolHiddenFlyFrom, ToolHiddenFlyTo);
    ShowPoints(level.KeyOutPoints, ToolKeyExit);
    ShowPoints(level.OutPoints, ToolDropOut);
    ShowPoints(level.DropPoints, ToolDropIn);
}

bool EditorBoardView::Shows(const Tool& tool, int cell) const
{
    return m_context.layer.ChildByTag(PictureTag(tool, cell)) != nullptr;
}

// Uses the painted look, where loading uses the loaded one; both give the picture the same tag.
void EditorBoardView::Show(const Tool& tool, int cell, int number)
{
    AddPicture(tool, tool.painted, cell, number);
}

// Also answers false, and draws nothing, when the statue's place is off the board. The record's
// row is one more than the board's while its column is not: row 3, column 2 means board row 2,
// column 2. Subtracting 1LL widens the row first, so that even the smallest int cannot overflow.
bool EditorBoardView::ShowStatue(const StageSpecialCollectData& statue, float scale)
{
    const SpecialCollectDes& kind =
        FindOrEmpty(CConfigFileMgr::instance()->getSpecialCollectData(), statue.m_nCollectId);
    const SpecialCollectInfo* info = FindRecord(kind.Types, statue.m_nCollectType);
    const int cell = CellAt(statue.m_nRow - 1LL, statue.m_nCol);
    if (!info || cell == kNoCell)
        return false;

    Sprite& picture = ui::AddSprite(m_context.layer, info->Source, CenterOf(cell) + Offset(info->offset));
    picture.Rotated(static_cast<float>(info->Rotation)).Scaled(info->Scale * scale);
    // A statue without a tool is still drawn, but without a picture tag, so Shows and Remove do
    // not find it.
    if (HasStatueTool(statue.m_nCollectId))
        picture.SetTag(PictureTag(*FindTool(ToolStatueBase + statue.m_nCollectId), cell));
    return true;
}

void EditorBoardView::Remove(const Tool& tool, int cell)
{
    const int tag = PictureTag(tool, cell);
    m_context.layer.RemoveChildByTag(tag);
    // Only obstacles drawn from the record have an entry here. Extracting it drops the entry and
    // removes the base, which the picture's tag does not reach.
    if (auto obstacle = m_mapObstacles.extract(tag))
        obstacle.mapped().base.Remove();
}

ArroundData EditorBoardView::ObstacleShownAt(const Tool& tool, int cell) const
{
    if (const LoadedObstacle* loaded = FindRecord(m_mapObstacles, PictureTag(tool, cell)))
        return loaded->entry;
    // A freshly painted obstacle has no loaded entry, so its entry is taken to be anchored in the
    // tapped cell itself, with the tool's block as its id.
    const auto [row, column] = Board().CellOf(cell);
    return {row, column, tool.block};
}

bool EditorBoardView::CheckBlankInArround(int row, int col) const
{
    for (const ArroundData& entry : m_context.Level().ArroundData) {
        for (const Scopeinfo& covered : FindOrEmpty(CConfigFileMgr::instance()->getArroundInfo(), entry.Id).Scope) {
            // A scope holds offsets from the obstacle's anchor. An entry at row 3, column 4 with
            // the offset 1, 0 covers row 4, column 4, since 4 - 1 = 3 and 4 - 0 = 4.
            if (entry.Row == row - covered.Index.Num1 && entry.Col == col - covered.Index.Num2)
                return true;
        }
    }
    return false;
}

Sprite& EditorBoardView::AddPicture(const Tool& tool, const ToolLook& look, int cell, int number)
{
    Sprite& picture = AddToolSprite(m_context.layer, tool, look.picture);
    picture.At(CenterOf(cell)).Z(look.z).Tagged(PictureTag(tool, cell)).Scaled(kIconScale);
    // The number means a count for counted tools and a pair number for transport ends; other tools
    // ignore it.
    if (tool.IsCounted())
        AddCount(picture, tool, number);
    else if (tool.kind == ToolKind::FlyEnd)
        AddNumber(picture, number).SetY(kPairNumberY);
    return picture;
}

// Takes a null tool and a cell off the board without complaint, so the callers can pass on
// whatever they looked up in the record.
void EditorBoardView::ShowLoaded(const Tool* tool, int cell, int number)
{
    if (tool && IsCell(cell))
        AddPicture(*tool, tool->loaded, cell, number);
}

void EditorBoardView::ShowCellsAndLayers()
{
    for (int index = 0; index < Board().CellCount(); ++index) {
        BlankDes& cell = m_context.Level().InitScene[index];
        // The casts drop the fraction, so a centre at 123.6 is stored as 123, while the sprites
        // keep the exact point.
        cell.m_sPosX = static_cast<std::int16_t>(CenterOf(index).x);
        cell.m_sPosY = static_cast<std::int16_t>(CenterOf(index).y);
        if (cell.Exists())
            ShowLoaded(FindTool(ToolVoidCell), index);
        // Layers under an obstacle stay in the record but get no picture; the position above is
        // set for them all the same.
        if (const auto [row, column] = Board().CellOf(index); CheckBlankInArround(row, column))
            continue;
        // The cell's colour field also serves as the count, which is why it both helps to choose
        // the tool and is passed as the number.
        for (const SpecialElementDataDes& layer : cell.m_vecBlockStack)
            ShowLoaded(ToolOfLayer(layer.m_nType, cell.m_nColor), index, cell.m_nColor);
    }
}

void EditorBoardView::ShowWallsAndConveyors()
{
    // A wall's key is its cell times ten plus a digit for the side: 120 is the wall below cell 12,
    // 121 the one to its left. Negative keys are turned away first, because -5 / 10 rounds to 0
    // and would draw on cell 0.
    for (const auto& [key, value] : m_context.Level().Paddle)
        ShowLoaded(FindTool(key % 10 == 0 ? ToolWallBelow : ToolWallLeft), key < 0 ? kNoCell : key / 10);
    for (const RiverData& conveyor : m_context.Level().MoveStep) {
        for (const int cell : conveyor.Cells)
            ShowLoaded(FindTool(ToolConveyor), cell);
    }
}

void EditorBoardView::ShowObstacle(const ArroundData& entry, const ArroundInfo& info)
{
    // The picture belongs to the cell that BlankOffset leads to, not to the anchor: an entry at 2,
    // 3 with the offset 1, 1 shows at 3, 4.
    const int cell = CellAt(1LL * entry.Row + info.BlankOffset.Num1, 1LL * entry.Col + info.BlankOffset.Num2);
    if (cell == kNoCell)
        return;
    const Vec2 point = CenterOf(cell) + Offset(info.PosOffset);
    Sprite& base = ui::AddSprite(m_context.layer, info.Rescoure, point, 4);
    base.SetScale(Board().GetBlankTypeFlag() == 0 ? kSmallObstacleScale : 1);

    const int count = m_context.Level().InitScene[cell].m_nColor;
    const Tool* tool = ToolOfLayer(entry.Id, count);
    if (tool && tool->kind == ToolKind::Obstacle) {
        // The picture is moved from the cell's centre onto the base but keeps the cell's tag.
        // Storing the entry under that tag lets ObstacleShownAt give back the true anchor.
        const Sprite& picture = AddPicture(*tool, tool->loaded, cell, count).At(point);
        m_mapObstacles[picture.Tag()] = {entry, base};
    } else if (entry.Id == BlockType::CrystalTable) {
        AddCrystalWell(base);
    }
}

void EditorBoardView::ShowElements()
{
    for (int index = 0; index < Board().CellCount(); ++index) {
        BlankDes& cell = m_context.Level().InitScene[index];
        const auto [row, column] = Board().CellOf(index);
        // A cell that starts empty is marked so even under an obstacle. A covered cell with an
        // element keeps its old status and shows nothing.
        if (cell.m_nExist == CellExist::StartsEmpty) {
            cell.m_nStatus = CellState::Empty;
        } else if (cell.Exists() && !CheckBlankInArround(row, column)) {
            cell.m_nStatus = CellState::AtRest;
            ShowLoaded(ToolOfElement(cell), index);
        }
    }
}

void EditorBoardView::ShowFlys(const FlyPairs& pairs, int fromTool, int toTool)
{
    // Either end may still be kNoCell here, and ShowLoaded then skips that end alone.
    for (const auto& [number, pair] : pairs) {
        ShowLoaded(FindTool(fromTool), pair.from, number);
        ShowLoaded(FindTool(toTool), pair.to, number);
    }
}

void EditorBoardView::ShowPoints(const std::vector<BlankIndexDes>& points, int tool)
{
    for (const auto& [row, column] : points)
        ShowLoaded(FindTool(tool), CellAt(row, column));
}

} // namespace editor
