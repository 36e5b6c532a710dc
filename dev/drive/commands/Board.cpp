// Commands that look at a level's board and play on it.
#include "base/CGameRunningDataMgr.h"
#include "drive/Commands.h"
#include "harness/BoardProbe.h"
#include "harness/Fixtures.h"
#include "level/GameLayer.h"

namespace drive {
namespace {

void RequireLevel()
{
    if (!GameLayer::p_sGameLayer)
        throw Failure("no level is running");
}

BlankIndexDes TakeCell(Arguments& arguments)
{
    const BlankIndexDes cell{arguments.Int(), arguments.Int()};
    if (!CGameRunningDataMgr::instance()->OnBoard(cell))
        throw Failure("({}, {}) is not on the board", cell.m_nRow, cell.m_nCol);
    return cell;
}

void Fixture(Session& session, Arguments& arguments)
{
    const std::string name = arguments.Text();
    const std::optional<StageInfo> level = dev::ReadFixture(name);
    if (!level)
        throw Failure("there is no fixture level \"{}\"", name);
    dev::EnterFixture(*level, arguments.Int(dev::FixtureStage(name)));
    session.game.Step();
}

void Settle(Session& session, Arguments& arguments)
{
    RequireLevel();
    if (!session.game.WaitUntil(dev::BoardIsReady, arguments.Number(30)))
        throw Failure("the board is not ready for a move");
}

void Swap(Session& session, Arguments& arguments)
{
    RequireLevel();
    const BlankIndexDes from = TakeCell(arguments);
    dev::SwapCells(session.game, from, TakeCell(arguments));
}

void Board(Session&, Arguments&)
{
    RequireLevel();
    fmt::print("{}", dev::BoardText());
}

const Commands kCommands{
    {"fixture", "NAME [STAGE]: enter the level tests/fixtures/levels/NAME.xml", When::WhileRunning, Fixture},
    {"settle", "[SECONDS]: step until the board is at rest and takes a move", When::WhileRunning, Settle},
    {"swap", "ROW COL ROW COL: drag one cell's element onto another; row 0 is the top", When::WhileRunning, Swap},
    {"board", "print the cells: colour or special, +slot block, /layers, !state", When::WhileRunning, Board},
};

} // namespace
} // namespace drive
