/*
 * Sends random input into the running game, or taps about to get back to the map.
 */
#include "harness/Monkey.h"
#include "drive/Commands.h"
#include "harness/NodeSearch.h"

namespace drive {
namespace {

dev::Monkey MonkeyFor(dev::HeadlessGame& game)
{
    // Seed 2 at frame 100 gives 15938. The same script repeats its taps, yet a later `monkey` gets
    // other ones.
    return {game, static_cast<std::uint32_t>(game.Options().seed * 7919 + game.FrameCount())};
}

/// The screens and panels that are up, back to front.
std::string Shown()
{
    std::string names;
    dev::ForEachShown([&names](const engine::Node& node, int depth) {
        if (depth == 1)
            names += " " + dev::ClassName(node);
    });
    return names;
}

void FindMap(Session& session, Arguments&)
{
    // If an error was logged, RunScript reports that instead, as the likelier cause.
    if (!MonkeyFor(session.game).FindMap() && session.game.Errors().empty())
        throw Failure("no touch leads back to the map from{}", Shown());
}

const Commands kCommands{
    {"monkey", "SECONDS: random taps, drags, back keys, clock jumps and stand-in failures", When::WhileRunning,
     [](Session& session, Arguments& arguments) { MonkeyFor(session.game).Play(arguments.Number()); }},
    {"findmap", ": tap about until the map shows with nothing over it", When::WhileRunning, FindMap},
};

} // namespace
} // namespace drive
