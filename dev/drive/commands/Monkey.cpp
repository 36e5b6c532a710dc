#include "harness/Monkey.h"
#include "drive/Commands.h"

namespace drive {
namespace {

dev::Monkey MonkeyFor(dev::HeadlessGame& game)
{
    return {game, static_cast<std::uint32_t>(game.Options().seed * 7919 + game.FrameCount())};
}

void FindMap(Session& session, Arguments&)
{
    if (!MonkeyFor(session.game).FindMap() && session.game.Errors().empty())
        throw Failure("no touch leads back to the map");
}

const Commands kCommands{
    {"monkey", "SECONDS: random taps, drags, back keys, clock jumps and stand-in failures", When::WhileRunning,
     [](Session& session, Arguments& arguments) { MonkeyFor(session.game).Play(arguments.Number()); }},
    {"findmap", ": tap about until the map shows with nothing over it", When::WhileRunning, FindMap},
};

} // namespace
} // namespace drive
