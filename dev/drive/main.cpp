/*
 * Reads the command line, starts a headless game with the chosen options and runs one script in
 * it, from a file or from standard input. The script's result becomes the exit status, and the
 * whole run happens inside RunReportingFailures.
 */
#include "drive/FrameSizeText.h"
#include "drive/Script.h"
#include "harness/ProgramMain.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

std::string CommandList()
{
    // A help text that starts with a colon follows its name directly; others get a space between.
    std::string list = "Commands:\n";
    for (const auto& [name, command] : drive::Commands::All())
        list += fmt::format("  {}{}{}\n", name, command.help.starts_with(':') ? "" : " ", command.help);
    return list;
}

int Run(int argc, char** argv)
{
    namespace fs = std::filesystem;

    GameOptions options;
    std::string size;
    fs::path scriptFile;
    bool keepGoing = false;

    CLI::App app("Runs the real game, headless, from a script.", "drive");
    app.add_option("--home", options.home, "The folder of the save (default: a fresh temporary one)");
    app.add_option("--resources", options.resources, "The baked content")->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed, "The run's seed");
    // An empty string tells CLI11 that the value is valid; other text is the error it reports.
    app.add_option("--size", size, "The screen in pixels, WxH")->check([](const std::string& text) {
        return drive::ParseFrameSize(text) ? "" : "is not like 640x960";
    });
    app.add_option("--mode", options.mode, "The run mode");
    app.add_flag("--offline", options.offline, "Every request fails");
    app.add_flag("--allow-errors", keepGoing, "Logged errors do not end the run");
    app.add_option("script", scriptFile, "The script (default: standard input)")->check(CLI::ExistingFile);
    app.footer(CommandList());
    // This macro returns from Run on a parse error or a help request, so no game is made then.
    CLI11_PARSE(app, argc, argv);
    options.frameSize = drive::ParseFrameSize(size);

    // Without a script the path is empty and this stream is not read; standard input is used
    // instead.
    std::ifstream file(scriptFile);
    const fs::path startedIn = fs::current_path();
    dev::HeadlessGame game(std::move(options));
    game.SetCollectsErrors(!keepGoing);
    // The last member is the script's folder: "tests/a.txt" gives "tests" under the starting
    // folder, while an absolute path replaces the starting folder.
    drive::Session session{game, startedIn, startedIn / scriptFile.parent_path()};
    const bool passed =
        scriptFile.empty() ? drive::RunScript(session, std::cin, "stdin") : drive::RunScript(session, file, scriptFile);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    return dev::RunReportingFailures("drive", [&] { return Run(argc, argv); });
}
