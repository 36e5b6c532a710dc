/*
 * Command-line entry of the baker. main fills Options from defaults, the environment and the
 * arguments, then Run either lists illustrations that match words or bakes all recipes and, on
 * request, checks for missing resources and writes a contact sheet. Problems go to stderr through
 * Report, whose result becomes the exit status.
 */
#include "baker/Bake.h"
#include "baker/References.h"
#include "baker/Sheet.h"
#include "kit/Packages.h"
#include "render/Illustrations.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

// `build` must stay first: members are initialised in order of declaration, and the output, cache
// and sheet paths derive from it. A program at /x/build/bin/tool gives /x/build.
struct Options {
    /// The program lies in bin/ of the build folder.
    fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    fs::path project = art::packages::Project();
    std::string output = build / "resources";
    std::string cache = build / "bake-cache";
    std::string sheetFile = build / "sheet.png";
    std::vector<std::string> sheetPrefixes;
    std::vector<std::string> words;
    bool check = false;
};

// Returns success for an empty list, so it can be called without checking first.
int Report(const char* kind, const std::vector<std::string>& problems)
{
    for (const std::string& problem : problems) {
        fmt::print(stderr, "{}: {}\n", kind, problem);
    }
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// A terminal gets one line that is redrawn, ended only at the last item. A log gets a line at
// multiples of 500: for 1200 items, 500 and 1000 but not the end.
void ShowProgress(std::size_t done, std::size_t total)
{
    if (isatty(STDOUT_FILENO) != 0) {
        fmt::print("\rBaking {} of {}{}", done, total, done == total ? "\n" : "");
    } else if (done % 500 == 0) {
        fmt::print("[{}/{}] Baking\n", done, total);
    }
    // The redrawn line has no newline to push it out of the buffer.
    std::fflush(stdout);
}

int Run(const Options& options)
{
    if (!options.words.empty()) {
        art::Illustrations illustrations;
        for (const std::string& word : options.words) {
            fmt::print("{}: {}\n", word, fmt::join(illustrations.Find(word), " "));
        }
        return EXIT_SUCCESS;
    }
    const art::BakeResult result =
        art::Bake({art::Recipes::All(), options.project / "Resources", options.output, options.cache, ShowProgress});
    int status = Report("error", result.failures);
    // Comes after baking, as it looks in the output folder. Combining with |= keeps an earlier
    // failure.
    if (options.check) {
        status |= Report("not baked", art::MissingResources({options.project / "src", options.project / "Resources"},
                                                            options.output));
    }
    // The sheet is made even after failures, from what the output folder holds.
    if (!options.sheetPrefixes.empty()) {
        art::WriteFile(options.sheetFile, art::ContactSheet(options.output, options.sheetPrefixes));
        fmt::print("{}\n", options.sheetFile);
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // Built inside the try block because finding the program's own path can throw.
        Options options;
        CLI::App app("Bakes the game's pictures, fonts, animations, sounds and configuration.");
        app.add_option("--output", options.output, "The resource folder");
        app.add_option("--cache", options.cache, "The cache folder")->envname("GLIMMIX_BAKE_CACHE");
        app.add_option("--sheet", options.sheetPrefixes,
                       "Write a contact sheet of what lies under these path prefixes");
        app.add_option("--to", options.sheetFile, "The contact sheet's file");
        app.add_option("--find", options.words, "Only list the illustrations whose names contain these words");
        app.add_flag("--check", options.check, "Fail if the code or the configuration names a file that is not baked");
        // On a bad argument or --help this macro prints a message and returns from main.
        CLI11_PARSE(app, argc, argv);
        return Run(options);
    } catch (const std::exception& error) {
        return Report("error", {error.what()});
    }
}
