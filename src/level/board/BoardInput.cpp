/*
 * Takes touches on the board and passes them to the rules, each with the cell it belongs to. A
 * cell's node carries the index as its tag, and touches that no cell claims fall through to the
 * layer's own listener. IsOpen gates all three phases of a cell's touch.
 */
#include "level/board/BoardInput.h"

#include "core/CGameStatusMgr.h"
#include "rules/GameRulesInferface.h"

using namespace engine;

void BoardInput::ListenToBoard()
{
    // A tutorial's next step waits for the booster, so there a stray tap does not put it back.
    const auto putBoosterBack = [this] {
        if (!State().m_bInGuide)
            Rules().SetDataFlag(DataFlag::AimBooster, 0);
    };
    // The level editor's buttons lie behind its preview.
    Layer().OnTouch({.ended = putBoosterBack, .swallows = CGameStatusMgr::instance()->m_nRunMode == RunModeGame});
}

void BoardInput::AddTouchSprite(int index)
{
    Sprite& sprite = Layer().Add<Sprite>("GameLayer/Blank_Empty.png").At(PositionOf(Cell(index))).Tagged(index);
    ListenToCell(sprite);
    // A second sprite for the same index would not replace the first in the map.
    m_mapBlankSprites.emplace(index, sprite);
}

void BoardInput::ListenToCell(Node& node)
{
    // The tag is read at the time of the touch, so a retagged node speaks for its new cell.
    const auto onCell = [&node](const Touch& touch) { return CellTouch{node.Tag(), touch.location}; };
    // The gate is asked again in each phase, because the board may close during a drag; the rules
    // then get no end for a touch they saw begin.
    node.OnTouch({.began = [this, onCell](const Touch& touch) { return IsOpen() && Rules().TouchBegin(onCell(touch)); },
                  .moved =
                      [this, onCell](const Touch& touch) {
                          if (IsOpen())
                              Rules().TouchMove(onCell(touch));
                      },
                  .ended =
                      [this, onCell](const Touch& touch) {
                          if (IsOpen())
                              Rules().TouchEnd(onCell(touch));
                      }});
}

Sprite* BoardInput::GetTouchBlankSprite(int index) const
{
    const auto found = m_mapBlankSprites.find(index);
    return found == m_mapBlankSprites.end() ? nullptr : found->second.Get();
}

bool BoardInput::HitsCell(int index, Vec2 point) const
{
    const Sprite* sprite = GetTouchBlankSprite(index);
    // The hit box has a fixed side for each board size, measured from the sprite's local origin,
    // whatever the picture's size.
    const int side = Board().GetBlankTypeFlag() ? 78 : 68;
    return sprite && Rect(0, 0, side, side).Contains(sprite->ToLocal(point));
}

bool BoardInput::IsOpen() const
{
    const LevelState& state = State();
    return state.m_bStartOver && state.m_bCanOperate && !state.m_bInAction && !state.m_bStepOver &&
           !state.m_bBoardSealed && state.m_nRiverStatus != RiverStatus::Moving;
}
