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

void MakeMove(Session& session, Arguments&)
{
    if (!session.game.WaitUntil(dev::BoardIsReady))
        throw Failure("the board is not ready for a move");
    if (!dev::MakeHintedMove(session.game))
        throw Failure("there is no move");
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
