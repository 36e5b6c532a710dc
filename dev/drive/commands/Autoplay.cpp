/*
 * Lets the bot play the running level with the game's own seed, and fails unless the level ends
 * the way the script asked.
 */
#include "drive/Commands.h"
#include "harness/Bot.h"

namespace drive {
namespace {

void Autoplay(Session& session, Arguments& arguments)
{
    using Aim = dev::BotOptions::Aim;
    const std::string aim = arguments.Text();
    if (aim != "win" && aim != "lose")
        throw Failure("autoplay takes \"win\" or \"lose\"");
    const bool toWin = aim == "win";

    const dev::PlayResult result =
        dev::Bot(session.game, {.aim = toWin ? Aim::Win : Aim::Lose, .seed = session.game.Options().seed}).Play();
    // This comes first because a stuck level is not won either, and `autoplay lose` would
    // otherwise take it for the loss it wants.
    if (result.outcome == dev::Outcome::Stuck)
        throw Failure("the level is stuck: {}", result.fault);
    if ((result.outcome == dev::Outcome::Won) != toWin)
        throw Failure("the level was {}", toWin ? "lost" : "won");
}

const Commands kCommands{
    {"autoplay",
     "win|lose: the bot plays to the end of the bonus, given the moves it needs; or wastes a last move, to the "
     "continue offer",
     When::WhileRunning, Autoplay},
};

} // namespace
} // namespace drive
