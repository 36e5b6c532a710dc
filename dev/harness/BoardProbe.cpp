#include "harness/BoardProbe.h"

#include "harness/HeadlessGame.h"
#include "level/GameLayer.h"
#include "level/board/BoardInput.h"

#include <fmt/format.h>

#include <algorithm>

namespace dev {
namespace {

/// Blasts and swaps leave a sprite a few points off its cell's centre.
constexpr float kTolerance = 20;

bool IsStill(const BlankDes& cell)
{
    return !cell.Exists() || cell.IsAtRest() || cell.m_nStatus == CellState::Empty;
}

std::string CellText(const BlankDes& cell)
{
    if (!cell.Exists())
        return "#";
    std::string text = ".";
    if (cell.HasSprite() && cell.IsSpecial())
        text = std::string_view("RDSTLB").at(cell.m_nSpecialKind);
    else if (cell.HasSprite() && IsMatchColor(cell.m_nColor))
        text = std::to_string(cell.m_nColor);

    if (cell.m_nSlotBlockType != BlockType::None)
        text += fmt::format("+{}", cell.m_nSlotBlockType);
    for (const SpecialElementDataDes& layer : cell.m_vecBlockStack)
        text += fmt::format("/{}", layer.m_nType);
    return IsStill(cell) ? text : fmt::format("{}!{}", text, cell.m_nStatus);
}

const char* CellFault(const BlankDes& cell)
{
    const auto isAstray = [&cell](const engine::Node& node) {
        return node.ActionCount() == 0 && node.Position().DistanceTo(PositionOf(cell)) > kTolerance;
    };
    if (cell.m_pFixedBlockNode && isAstray(*cell.m_pFixedBlockNode))
        return "its layer is elsewhere";
    const engine::Sprite* sprite = cell.m_pElementSprite.Get();
    if (!sprite)
        return cell.m_nSlotBlockType == BlockType::None ? nullptr : "its block has no sprite";
    if (sprite->Tag() != cell.m_nIndex)
        return "its sprite has another cell's tag";
    if (isAstray(*sprite))
        return "its sprite is elsewhere";
    if (sprite->ActionCount() == 0 && (!sprite->IsVisible() || sprite->Scale() < 0.5f))
        return "its sprite cannot be seen";
    return nullptr;
}

} // namespace

bool BoardIsReady()
{
    GameLayer* layer = GameLayer::p_sGameLayer;
    if (!layer || !layer->IsRunning())
        return false;
    LevelContext& level = layer->Level();
    const LevelState& state = level.State();
    return level.Get<BoardInput>().IsOpen() && !state.m_bGameOver && !state.m_bInRound && state.m_nFlyingNum == 0 &&
           state.m_nFireworksNum == 0 && state.m_nButterFlyNum == 0 && state.m_vSpecialEraseQueue.empty() &&
           std::ranges::all_of(level.Board().getBlankInfo(), IsStill);
}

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
        const bool endsRow = (index + 1) % board.GetYLineNum() == 0;
        text += endsRow ? cell + "\n" : fmt::format("{:<7} ", cell);
    }
    text += fmt::format("left {}, score {}", level.State().m_nLeftStep, level.State().m_nScore);
    for (const auto& [key, target] : level.State().m_mapTargetStatus)
        text += fmt::format(", target {}: {}/{}", key, target.m_nGetNum, target.m_nNeedNum);
    return text + "\n";
}

std::string BoardFault()
{
    CGameRunningDataMgr& board = *CGameRunningDataMgr::instance();
    for (const BlankDes& cell : board.getBlankInfo()) {
        if (const char* fault = cell.Exists() ? CellFault(cell) : nullptr) {
            const auto [row, col] = board.CellOf(cell.m_nIndex);
            const engine::Vec2 off =
                cell.HasSprite() ? cell.m_pElementSprite->Position() - PositionOf(cell) : engine::Vec2();
            return fmt::format("cell ({}, {}): {} (sprite at {:+.0f}, {:+.0f})", row, col, fault, off.x, off.y);
        }
    }
    return {};
}

} // namespace dev
