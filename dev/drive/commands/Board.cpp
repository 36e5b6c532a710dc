// Commands that look at a level's board and play on it.
#include "base/CGameRunningDataMgr.h"
#include "drive/Commands.h"
#include "harness/BoardProbe.h"
#include "harness/Fixtures.h"
#include "level/GameLayer.h"
#include "level/LevelOwner.h"
#include "level/flow/Boosters.h"

namespace drive {
namespace {

void RequireLevel()
{
    // UseBooster dereferences this pointer, so the check has to come before it.
    if (!GameLayer::p_sGameLayer)
        throw Failure("no level is running");
}

BlankIndexDes TakeCell(Arguments& arguments)
{
    // Values in braces are read left to right, so the row is taken before the column. The
    // arguments of a plain call would have no such order.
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
    // Without a STAGE, the stage that goes with the fixture's name is used.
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
    // The first cell is taken in a statement of its own, since a call may evaluate its arguments
    // in either order and the drag could then run backwards.
    const BlankIndexDes from = TakeCell(arguments);
    dev::SwapCells(session.game, from, TakeCell(arguments));
}

void UseBooster(Session& session, Arguments& arguments)
{
    RequireLevel();
    const int id = arguments.Int();
    LevelContext& level = GameLayer::p_sGameLayer->Level();
    // Only the hammer has a button on the top bar; a button of any other id would take the same way.
    level.Get<Boosters>().menuUseItemCallback(engine::Make<engine::Node>()->Tagged(id));
    // The callback's result is not looked at; the level's state shows whether the booster was
    // taken up, and must hold its id before any cell is tapped.
    if (level.State().m_nUseItemType != id)
        throw Failure("booster {} was not taken up: it is locked or none is held", id);
    // Each turn takes one ROW COL pair, so `2 4 2 5` taps (2, 4) and then (2, 5). The step lets
    // the game act on a tap before the next element's position is looked up, as the board may have
    // changed. With no cells, the booster is only taken up.
    while (!arguments.IsEmpty()) {
        session.game.Tap(level.Layer().ToWorld(PositionOf(level.Board().At(TakeCell(arguments)))));
        session.game.Step();
    }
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
    {"booster", "ID [ROW COL]...: take up a booster as its button would, then tap the cells", When::WhileRunning,
     UseBooster},
    {"board", "print the cells: colour or special, +slot block, /layers, !state", When::WhileRunning, Board},
};

} // namespace
} // namespace drive
