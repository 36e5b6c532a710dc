/*
 * Starts, stops and suspends the game, sets its launch options, and runs scripts from within
 * scripts. The When of each table entry keeps the order: `launch` and `option` are refused while
 * the game runs, and `stop`, `crash`, `background` and `foreground` while it does not.
 */
#include "drive/Commands.h"
#include "drive/FrameSizeText.h"
#include "drive/Script.h"

#include <fstream>

namespace drive {
namespace {

void Restart(Session& session, Arguments&)
{
    // `restart` is allowed at any time, so this is also reached when no game is running.
    session.game.Stop();
    session.game.Launch();
}

void SetOption(Session& session, Arguments& arguments)
{
    GameOptions& options = session.game.Options();
    if (arguments.Accept("mode")) {
        options.mode = arguments.Int();
    } else if (arguments.Accept("seed")) {
        options.seed = arguments.Int();
    } else if (arguments.Accept("size")) {
        options.frameSize = ParseFrameSize(arguments.Text());
        if (!options.frameSize)
            throw Failure("a size is written like 640x960");
    } else {
        throw Failure("the options are mode, seed and size");
    }
    // `option` is refused during a game, so this interrupts none. An unknown option or a malformed
    // size throws before it.
    session.game.Stop();
}

void Include(Session& session, Arguments& arguments)
{
    const std::filesystem::path path = session.scriptFolder / arguments.Text();
    std::ifstream script(path);
    if (!script)
        throw Failure("cannot read {}", path.string());
    // The included script gets its own folder as the base for its files: if `a/main` includes
    // `sub/part`, an `include other` in there means `a/sub/other`.
    Session inner{session.game, session.outputFolder, path.parent_path()};
    // The inner run has already printed its own line and reason; this failure adds the line of the
    // `include`, so nested scripts leave a trail from the inside out.
    if (!RunScript(inner, script, path))
        throw Failure("included from here");
}

const Commands kCommands{
    {"launch", ": start the game", When::BeforeLaunch, [](Session& session, Arguments&) { session.game.Launch(); }},
    {"restart", ": end the game and start it again on the same save", When::Always, Restart},
    {"stop", ": end the game; `launch` starts it again", When::WhileRunning,
     [](Session& session, Arguments&) { session.game.Stop(); }},
    {"crash",
     ": end the game as a kill would, leaving the files as the last frame wrote them; `launch` starts it again",
     When::WhileRunning, [](Session& session, Arguments&) { session.game.Crash(); }},
    {"option", "mode N | seed N | size WxH: as on the command line", When::BeforeLaunch, SetOption},
    {"background", ": leave the app", When::WhileRunning,
     [](Session& session, Arguments&) { session.game.SetInBackground(true); }},
    {"foreground", ": come back to the app", When::WhileRunning,
     [](Session& session, Arguments&) { session.game.SetInBackground(false); }},
    {"wait", "SECONDS: step frames", When::Always,
     [](Session& session, Arguments& arguments) { session.game.Wait(arguments.Number()); }},
    {"include", "FILE: run another script", When::Always, Include},
};

} // namespace
} // namespace drive
