/*
 * Enters levels and changes the running one through the harness: its moves left, its targets, or a
 * move made on the board. The commands that change moves or targets first require a running level.
 */
#include "drive/Commands.h"
#include "harness/BoardProbe.h"
#include "harness/LevelSetup.h"

namespace drive {
namespace {

void Enter(Session& session, Arguments& arguments)
{
    dev::EnterLevel(arguments.Int());
    session.game.Step();
}

void RequireLevel()
{
    if (!dev::RunningLevel())
        throw Failure("no level is running");
}

// The condition makes the move itself. The hint is tried only on a ready board, and the first move
// that succeeds ends the wait, so one command makes one move.
void MakeMove(Session& session, Arguments&)
{
    // A board without a move is reshuffled within a second.
    if (!session.game.WaitUntil([&session] { return dev::BoardIsReady() && dev::MakeHintedMove(session.game); }))
        throw Failure("the board does not offer a move");
}

void SetMoves(Session&, Arguments& arguments)
{
    RequireLevel();
    dev::SetStepsLeft(arguments.Int());
}

void MeetTargets(Session&, Arguments&)
{
    RequireLevel();
    dev::MeetTargets();
}

const Commands kCommands{
    {"level", "N: enter level N, opening it if need be", When::WhileRunning, Enter},
    {"move", "once settled, make the move that the hint would show", When::WhileRunning, MakeMove},
    {"moves", "N: set the moves or seconds left", When::WhileRunning, SetMoves},
    {"collect", "count every target as met, which wins the level", When::WhileRunning, MeetTargets},
};

} // namespace
} // namespace drive
