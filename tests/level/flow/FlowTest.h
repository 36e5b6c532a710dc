#pragma once

#include "core/CGameStatusMgr.h"
#include "harness/LevelSetup.h"
#include "harness/PlayerSetup.h"
#include "level/BoardTest.h"
#include "level/flow/Boosters.h"

/// A level, played up to the panels around it.
class FlowTest : public BoardTest {
protected:
    [[nodiscard]] bool Await(const std::string& what, double seconds = 60)
    {
        return m_game.WaitUntil([&] { return Shown(what) > 0; }, seconds);
    }

    void TapOn(const std::string& what)
    {
        ASSERT_TRUE(Await(what)) << what;
        m_game.Tap(dev::TouchPoint(*dev::FindVisible(what).front()));
        m_game.Step();
    }

    void TapCell(int row, int col)
    {
        m_game.Tap(Level().Layer().ToWorld(PositionOf(Cell(row, col))));
        m_game.Step();
    }

    /// Starts the game again on a screen of this size.
    void RelaunchAtSize(FrameSize frame)
    {
        m_game.Options().frameSize = frame;
        m_game.Stop();
        ASSERT_TRUE(m_game.Launch());
    }

    void EnterStage(int stage)
    {
        dev::EnterLevel(stage);
        m_game.Step();
        Settle();
    }

    void PlayAsStage(int stage, const StageInfo& level = FixtureLevel("plain"))
    {
        dev::EnterFixture(level, stage);
        m_game.Step();
        Settle();
    }

    /// Gives the player one of the booster and picks it, as its button would, even before its level is reached.
    static void Arm(int id)
    {
        CGameStatusMgr& status = GameStatus();
        status.AddItem(id, 1 - status.GetItemNum(id));
        const int reachStage = std::exchange(status.m_nReachStage, status.GetItemOpenLevelInfo(id));
        Get<Boosters>().menuUseItemCallback(engine::Make<engine::Node>()->Tagged(id));
        status.m_nReachStage = reachStage;
    }

    /// Makes the plain fixture's board `rows` by `cols`, its other cells holes, and has `dress` give each cell
    /// that stays its colour, layers and special.
    template <typename Dress>
    static void CutPlainBoard(StageInfo& level, int rows, int cols, Dress dress)
    {
        constexpr int kPlainWidth = 7;
        for (std::size_t index = 0; index < level.InitScene.size(); ++index) {
            BlankDes& cell = level.InitScene[index];
            if (static_cast<int>(index) / kPlainWidth >= rows || static_cast<int>(index) % kPlainWidth >= cols)
                cell.m_nExist = CellExist::Hole;
            else
                dress(cell);
        }
    }

    static void Win(int stepsLeft = 0)
    {
        dev::MeetTargets();
        dev::SetStepsLeft(stepsLeft);
    }

    /// The kinds of the specials on the board.
    static std::vector<int> Specials()
    {
        std::vector<int> kinds;
        for (const BlankDes& cell : Board().getBlankInfo()) {
            if (cell.Exists() && cell.IsSpecial())
                kinds.push_back(cell.m_nSpecialKind);
        }
        return kinds;
    }
};
