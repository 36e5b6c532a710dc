/*
 * Lets a harness read and play the board of the running level. BoardIsReady tells when the level
 * is at rest, SwapCells makes a move by dragging in world coordinates, and BoardText and
 * BoardFault report the outcome. They reach the level through the static GameLayer pointer.
 */
#include "harness/BoardProbe.h"

#include "harness/HeadlessGame.h"
#include "level/GameLayer.h"
#include "level/board/BoardCheck.h"
#include "level/board/ElementLook.h"

#include <fmt/format.h>

namespace dev {
namespace {

/// Once play starts, slime is no longer a layer of the record: it rides on what stands in the element's place.
int SlimeIn(const BlankDes& cell)
{
    // A sprite in the cell settles the answer, even when it has no slime; the layers are searched
    // only in a cell without one, and the first slime found counts.
    if (cell.HasSprite())
        return SlimeOn(*cell.m_pElementSprite);
    for (const SpecialElementDataDes& layer : cell.m_vecBlockStack) {
        if (layer.m_pNode && SlimeOn(*layer.m_pNode) != BlockType::None)
            return SlimeOn(*layer.m_pNode);
    }
    return BlockType::None;
}

std::string CellText(const BlankDes& cell)
{
    if (!cell.Exists())
        return "#";
    std::string text = ".";
    // A special shows its letter and hides its colour. The kind is an index into the letters, so 0
    // is "R", and at() throws for a kind beyond the last.
    if (cell.HasSprite() && cell.IsSpecial())
        text = std::string_view("RDSTLB").at(cell.m_nSpecialKind);
    else if (cell.HasSprite() && IsMatchColor(cell.m_nColor))
        text = std::to_string(cell.m_nColor);

    if (cell.m_nSlotBlockType != BlockType::None)
        text += fmt::format("+{}", cell.m_nSlotBlockType);
    for (const SpecialElementDataDes& layer : cell.m_vecBlockStack)
        text += fmt::format("/{}", layer.m_nType);
    if (const int slime = SlimeIn(cell); slime != BlockType::None)
        text += fmt::format("/{}", slime);
    // A cell of colour 3 with a layer of type 12 and a status of 2, not still, reads "3/12!2".
    return IsCellStill(cell) ? text : fmt::format("{}!{}", text, cell.m_nStatus);
}

} // namespace

bool BoardIsReady()
{
    GameLayer* layer = GameLayer::p_sGameLayer;
    return layer && layer->IsRunning() && layer->Level().Get<BoardCheck>().IsAtRest();
}

// Needs a running level, since the layer is used without a null check; BoardIsReady is the test to
// make first.
void SwapCells(HeadlessGame& game, BlankIndexDes from, BlankIndexDes to)
{
    const GameLayer& layer = *GameLayer::p_sGameLayer;
    CGameRunningDataMgr& board = *CGameRunningDataMgr::instance();
    game.Drag(layer.ToWorld(PositionOf(board.At(from))), layer.ToWorld(PositionOf(board.At(to))), 0.05);
}

std::string BoardText()
{
    LevelContext& level = GameLayer::p_sGameLayer->Level();
    CGameRunningDataMgr& board = level.Board();
    std::string text;
    for (int index = 0; index < board.CellCount(); ++index) {
        const std::string cell = CellText(board.getSomeBlankInfo(index));
        // With 9 cells to a line, index 8 ends the first row. Other cells are padded to 7
        // characters to keep the columns aligned.
        const bool endsRow = (index + 1) % board.GetYLineNum() == 0;
        text += endsRow ? cell + "\n" : fmt::format("{:<7} ", cell);
    }
    text += fmt::format("left {}, score {}", level.State().m_nLeftStep, level.State().m_nScore);
    for (const auto& [key, target] : level.State().m_mapTargetStatus)
        text += fmt::format(", target {}: {}/{}", key, target.m_nGetNum, target.m_nNeedNum);
    return text + "\n";
}

// The text is also empty when there is no level at all, so an empty answer alone does not prove
// that a board was checked.
std::string BoardFault()
{
    GameLayer* layer = GameLayer::p_sGameLayer;
    return layer ? layer->Level().Get<BoardCheck>().FindFault() : "";
}

} // namespace dev
