#pragma once

#include "harness/BoardProbe.h"
#include "harness/Fixtures.h"
#include "harness/HeadlessGame.h"
#include "harness/NodeSearch.h"
#include "level/GameLayer.h"
#include "level/LevelNodes.h"
#include "level/LevelOwner.h"
#include "level/erase/ElementBreak.h"
#include "rules/GameRulesInferface.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

/// A fixture that a test plays. A missing one throws, which ends the test with its name.
inline StageInfo FixtureLevel(const std::string& name)
{
    std::optional<StageInfo> level = dev::ReadFixture(name);
    if (!level)
        throw std::runtime_error("no fixture " + name);
    return std::move(*level);
}

/// The whole game, playing a fixture level.
class BoardTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_game.Launch()); }
    void TearDown() override { EXPECT_THAT(m_game.Errors(), testing::IsEmpty()); }

    /// Enters the fixture, changed by `edit`, without waiting for its opening.
    void Enter(const std::string& name, const std::function<void(StageInfo&)>& edit = {})
    {
        StageInfo level = FixtureLevel(name);
        if (edit)
            edit(level);
        dev::EnterFixture(level);
        m_game.Step();
    }

    void Play(const std::string& name, const std::function<void(StageInfo&)>& edit = {})
    {
        Enter(name, edit);
        Settle();
    }

    void Settle() { ASSERT_TRUE(m_game.WaitUntil(dev::BoardIsReady)) << dev::BoardText(); }

    /// The move that most fixtures are laid out for: it matches the first three cells of row 1.
    void MakeFirstMatch() { dev::SwapCells(m_game, {0, 2}, {1, 2}); }

    /// Makes the move that the hint would show; false when there is none.
    bool MakeAnyMove()
    {
        CellList hint;
        Level().Rules().CaculateNoticeEraseElement(hint);
        if (!hint.empty())
            dev::SwapCells(m_game, Board().CellOf(hint[0].m_nRow), Board().CellOf(hint[0].m_nCol));
        return !hint.empty();
    }

    /// Breaks a cell as an effect would.
    void Hit(BlankIndexDes at)
    {
        engine::Node& blow = Level().Layer().Add<engine::Node>().Tagged(Board().IndexOf(at));
        Get<ElementBreak>().actionCallBack(blow);
        blow.RemoveFromParent();
    }

    static LevelContext& Level() { return GameLayer::p_sGameLayer->Level(); }
    static LevelState& State() { return Level().State(); }
    static CGameRunningDataMgr& Board() { return Level().Board(); }
    static BlankDes& Cell(int row, int col) { return Board().At({row, col}); }
    static int Collected(int targetKey) { return State().m_mapTargetStatus.at(targetKey).m_nGetNum; }

    template <class Owner>
    static Owner& Get()
    {
        return Level().Get<Owner>();
    }

    static int CellsWith(int type)
    {
        return static_cast<int>(std::ranges::count_if(Board().getBlankInfo(),
                                                      [type](const BlankDes& cell) { return cell.HasBlock(type); }));
    }

    static int Shown(const std::string& what) { return static_cast<int>(dev::FindVisible(what).size()); }

    int TimesHeard(const std::string& sound)
    {
        return static_cast<int>(std::ranges::count(m_game.Outside().Events(), "sound " + sound));
    }

    dev::HeadlessGame m_game;
};

/// Gives a cell of a level's record these layers, the lowest first.
inline void SetLayers(BlankDes& cell, std::initializer_list<int> types)
{
    cell.m_vecBlockStack.clear();
    for (const int type : types)
        cell.m_vecBlockStack.push_back({.m_nType = type});
}
