/*
 * Keeps a map of the screens that a script can open, filled as Screens objects are constructed,
 * and adds the commands that use it. A script's `open` takes the name, looks it up and leaves the
 * remaining words to the screen's own function. EnterRunMode restarts the game when a different
 * mode is wanted.
 */
#include "drive/Screens.h"

#include "core/CGameStatusMgr.h"
#include "engine/app/Director.h"
#include "engine/nodes/GradientLayer.h"

namespace drive {
namespace {

void ListScreens()
{
    for (const auto& [name, screen] : Screens::All()) {
        // A screen without variants is listed by its bare name. An empty variant prints the same,
        // without a trailing space, beside the others.
        if (screen.variants.empty())
            fmt::print("open {}\n", name);
        for (const std::string& variant : screen.variants)
            fmt::print("open {}{}{}\n", name, variant.empty() ? "" : " ", variant);
    }
}

void Open(Session& session, Arguments& arguments)
{
    if (arguments.IsEmpty())
        return ListScreens();
    const std::string name = arguments.Text();
    const auto screen = Screens::All().find(name);
    if (screen == Screens::All().end())
        throw Failure("no screen is called {}; `open` alone lists them", name);
    // The command is allowed at any time because listing needs no game, so opening has to check
    // for one itself.
    if (!session.game.IsRunning())
        throw Failure("the game is not running");
    screen->second.open(session, arguments);
    session.game.Step();
}

void ShowBlankScene(Session& session, Arguments&)
{
    constexpr engine::Color kZenith{80, 180, 255};
    constexpr engine::Color kHorizon{210, 240, 255};
    engine::ReplaceScene(engine::MakeScene<engine::GradientLayer>(kZenith, kHorizon));
    session.game.Step();
}

const Commands kCommands{
    {"open", "[CLASS [ARGS]]: open a screen as its opener would; alone, list them all", When::Always, Open},
    {"blank", ": replace the scene by a plain sky, to open a screen on", When::WhileRunning, ShowBlankScene},
};

} // namespace

Screens::Screens(std::initializer_list<Screen> screens)
{
    for (const Screen& screen : screens)
        All().emplace(screen.name, screen);
}

std::map<std::string, Screen>& Screens::All()
{
    static std::map<std::string, Screen> screens;
    return screens;
}

// Does nothing if the mode is already on, ownWindow included. Otherwise the running game ends, so
// whatever was open in it must be opened again.
void EnterRunMode(Session& session, int mode, bool ownWindow)
{
    if (GameStatus().m_nRunMode == mode)
        return;
    // The options are changed before the launch, so that the new run starts with them.
    session.game.Options().mode = mode;
    if (ownWindow)
        session.game.Options().frameSize.reset();
    session.game.Stop();
    if (!session.game.Launch())
        throw Failure("run mode {} did not start", mode);
}

} // namespace drive
