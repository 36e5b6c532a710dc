#pragma once

#include "base/CGameRunningDataMgr.h"
#include "engine/nodes/Sprite.h"
#include "level/LevelContext.h"

/// The centre of a cell on the level layer.
inline engine::Vec2 PositionOf(const BlankDes& cell)
{
    return {cell.m_sPosX, cell.m_sPosY};
}

/// On a board with an even number of rows or columns, the cell below or to the right of the middle.
inline BlankDes& MiddleCell(CGameRunningDataMgr& board)
{
    return board.At({board.GetXlineNum() / 2, board.GetYLineNum() / 2});
}

/// Base of the classes that each own one concern of a level. An owner lives as long as the level layer, and keeps its
/// nodes and timers on that layer, so their callbacks may capture `this`.
class LevelOwner {
public:
    explicit LevelOwner(LevelContext& level) : m_Level(level) {}
    virtual ~LevelOwner() = default;
    LevelOwner(const LevelOwner&) = delete;
    LevelOwner& operator=(const LevelOwner&) = delete;

protected:
    LevelContext& Level() const { return m_Level; }
    engine::Node& Layer() const { return m_Level.Layer(); }
    LevelState& State() const { return m_Level.State(); }
    const StageInfo& Stage() const { return m_Level.Stage(); }
    GameRulesInferface& Rules() const { return m_Level.Rules(); }
    CGameRunningDataMgr& Board() const { return m_Level.Board(); }
    /// Off the board, a record that does not exist.
    BlankDes& Cell(int index) const { return Board().getSomeBlankInfo(index); }
    BlankDes& Cell(BlankIndexDes at) const { return Board().At(at); }
    float GetResScale() const { return Board().GetResScale(); }

    /// A sibling.
    template <class Owner>
    Owner& Get() const
    {
        return m_Level.Get<Owner>();
    }

private:
    LevelContext& m_Level;
};
