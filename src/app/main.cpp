#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "app/Folders.h"
#include "app/Game.h"
#include "engine/app/EndingSignals.h"
#include "engine/app/FailureWindow.h"

int main(int argc, char** argv)
{
    // A player who starts the game from a desktop menu has no terminal, so what ends it is shown in a window too.
    engine::SetFailureWindowTitle("Glimmix");
    // A desktop's request to end must end the game whenever it comes, not only while the game's window loop runs.
    engine::KeepSdlFromEndingSignals();
    // Whatever stops the game before its log is open still says why, rather than ending in an abort.
    try {
        GameOptions options{.home = DefaultHomeFolder(), .resources = DefaultResourceFolder()};

        CLI::App commandLine("Glimmix, a tile-matching puzzle game.", "glimmix");
        commandLine.set_version_flag("--version", "Glimmix " GLIMMIX_VERSION);
        commandLine.add_option("--home", options.home, "Folder of the save and of settings.toml")
            ->type_name("DIR")
            ->capture_default_str();
        commandLine
            .add_option("--resources", options.resources, "Folder of the baked pictures, sounds and configuration")
            ->type_name("DIR")
            ->capture_default_str();
        commandLine
            .add_option("--mode", options.mode,
                        "0 the game, 1 level editor, 2 map viewer, 3 growth test, 4 and 5 skeleton viewer,\n"
                        "6 daily-reward test, 7 dialogue test, 8 gift-code test")
            ->type_name("N");
        try {
            commandLine.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            const int status = commandLine.exit(error);
            if (status != EXIT_SUCCESS)
                engine::ShowFailure(error.what());
            return status;
        }

        return Game::PlayInWindow(std::make_unique<Game>(std::move(options)));
    } catch (const std::exception& error) {
        fmt::print(stderr, "glimmix: {}\n", error.what());
        engine::ShowFailure(error.what());
        return EXIT_FAILURE;
    }
}
