// Makes the campaign's levels 31 to 600, fits them to their bands with the bot, and draws what came of it.
#include "data/LevelFile.h"
#include "engine/services/Files.h"
#include "harness/LevelRange.h"
#include "harness/ProgramMain.h"
#include "levelgen/Design.h"
#include "levelgen/Pictures.h"
#include "levelgen/Tuning.h"
#include "tools/editor/LevelFileWriter.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <map>

namespace {

// Paths are relative, so the program has to run from the folder that holds Resources.
constexpr const char* kMapStagesPath = "Resources/config/Level_Des.xml";
constexpr const char* kGuidePath = "Resources/config/Guide.xml";
// This mark is only the start of its comment. WriteGuides adds the rest, so that wording can
// change and the old block is still found.
constexpr const char* kGuideBegin = "    <!-- Made by levelgen from here";
constexpr const char* kGuideEnd = "    <!-- Made by levelgen up to here. -->\n";

// Empty or zero means not asked for: Run goes to Draw once sheet or playtest is set, and Generate
// skips the star pass while the end of stars is 0.
struct Options {
    std::uint32_t seed = 1;
    // Both ends of a range belong to it, here and in the other pairs.
    std::vector<std::pair<int, int>> levels{{levelgen::kFirstMadeLevel, levelgen::kLastLevel}};
    bool tune = false;
    std::pair<int, int> stars{0, 0};
    levelgen::TuneOptions tuning;
    std::string file = editor::kLevelFilePath;
    std::string sheet;
    std::pair<int, int> sheetLevels{levelgen::kFirstMadeLevel, levelgen::kFirstMadeLevel + 99};
    std::string playtest;
    std::string curve;
    bool coverage = false;
};

// Throws for a table without levels as well as for text that does not parse, so Generate cannot go
// on to write a file built from nothing.
StageTable ReadLevels(const std::string& path)
{
    std::optional<StageTable> levels = ParseLevels(engine::ReadFile(path).value_or(""));
    if (!levels || levels->empty())
        throw std::runtime_error(fmt::format("{} is not a level file", path));
    return *levels;
}

/// Puts the generated tutorials between their marks in the guide file, or before its end.
void WriteGuides(const std::string& guides)
{
    std::string text = engine::ReadFile(kGuidePath).value_or("");
    // The block carries both marks itself, so the next run finds it and replaces it.
    const std::string block =
        std::string(kGuideBegin) + "; edit levelgen's tutorials, not these. -->\n" + guides + kGuideEnd;
    const std::size_t begin = text.find(kGuideBegin);
    const std::size_t end = text.find(kGuideEnd);
    // The length runs from the start of the first mark past the end of the last. With begin 100,
    // end 400 and the closing mark's 42 characters, 342 are replaced. Without both marks the block
    // goes before the last closing tag, which keeps it inside the root element.
    if (begin != std::string::npos && end != std::string::npos)
        text.replace(begin, end + std::string(kGuideEnd).size() - begin, block);
    else if (const std::size_t close = text.rfind("</"); close != std::string::npos)
        text.insert(close, block);
    if (!engine::WriteFile(kGuidePath, text))
        throw std::runtime_error(fmt::format("cannot write {}", kGuidePath));
}

// A design counts once under each of its features, so the counts add up to more than the number of
// designs. The map prints them in order of name.
void PrintCoverage(const std::vector<levelgen::Design>& designs)
{
    std::map<std::string, int> counts;
    for (const levelgen::Design& design : designs)
        for (const std::string& feature : levelgen::FeaturesOf(design))
            ++counts[feature];
    for (const auto& [feature, count] : counts)
        fmt::print("{:>4}  {}\n", count, feature);
}

// Designs the whole campaign, then puts only the chosen levels into the table read from the file,
// so the rest of the table is written back as it was read.
int Generate(const Options& options)
{
    StageTable levels = ReadLevels(options.file);
    const std::vector<int> portals = levelgen::PortalLevels(engine::ReadFile(kMapStagesPath).value_or(""));
    std::vector<levelgen::Design> designs = levelgen::DesignCampaign(options.seed, levels, portals);
    if (options.coverage)
        PrintCoverage(designs);

    // Pointers into designs, so that tuning changes the designs themselves. The vector must not
    // grow or be moved from here on.
    std::vector<levelgen::Design*> chosen;
    for (levelgen::Design& design : designs)
        if (std::ranges::any_of(options.levels, [&](const auto& range) {
                return design.level >= range.first && design.level <= range.second;
            }))
            chosen.push_back(&design);
    if (options.tune && !chosen.empty()) {
        const std::vector<levelgen::Measure> measures = levelgen::Tune(chosen, options.tuning);
        // Counts levels, not runs: a level with three stuck runs adds one.
        const int stuck = std::ranges::count_if(measures, [](const auto& m) { return m.stuck > 0; });
        fmt::print("tuned {} levels, {} with a stuck run\n", measures.size(), stuck);
    }
    // This comes before the star pass, so a star range that reaches into the chosen levels is
    // measured on their new boards.
    for (const levelgen::Design* design : chosen)
        levels[design->level] = design->record;

    // The hand-made levels keep their boards and steps; only their star scores come from the bot.
    if (options.stars.second > 0) {
        // Copies of the records in the table. SetStars works on these, and the loop after it
        // carries them back.
        std::vector<levelgen::Design> made;
        for (int number = options.stars.first; number <= options.stars.second; ++number)
            if (levels.contains(number))
                made.push_back({.level = number, .record = levels.at(number)});
        // Taken only once made is full, since a push_back could move its elements and leave
        // earlier pointers dangling.
        std::vector<levelgen::Design*> pointers;
        for (levelgen::Design& design : made)
            pointers.push_back(&design);
        levelgen::SetStars(pointers, options.tuning);
        for (const levelgen::Design& design : made)
            levels[design.level] = design.record;
    }

    // The level file goes first, and a failure there leaves the guide file untouched. The
    // tutorials come from all the designs, not only the chosen ones, because WriteGuides replaces
    // the whole block.
    if (!chosen.empty() || options.stars.second > 0) {
        if (!editor::WriteLevelFile(levels, options.file))
            return EXIT_FAILURE;
        WriteGuides(levelgen::TutorialGuides(designs));
    }
    return EXIT_SUCCESS;
}

// Reads the level file and leaves it as it is. One run can draw both the sheet and the plot, but a
// sheet that fails ends it before the plot.
int Draw(const Options& options)
{
    const StageTable levels = ReadLevels(options.file);
    if (!options.sheet.empty() &&
        !levelgen::WriteBoardSheet(levels, options.sheetLevels.first, options.sheetLevels.second, options.sheet))
        return EXIT_FAILURE;
    if (!options.playtest.empty()) {
        const std::optional<std::string> output = engine::ReadFile(options.playtest);
        if (!output)
            throw std::runtime_error(fmt::format("cannot read {}", options.playtest));
        if (!engine::WriteFile(options.curve, levelgen::CurveSvg(levelgen::ReadPlaytest(*output), levels)))
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int Run(int argc, char** argv)
{
    Options options;
    CLI::App app("Makes the campaign's levels from their designs, and fits them to their bands with the bot.",
                 "levelgen");
    app.add_option("--seed", options.seed, "The designs' seed (default 1)");
    app.add_option_function<std::string>(
        "--levels",
        [&](const std::string& text) {
            // The default range has to go first, or the whole campaign would stay chosen beside
            // the ranges given. "31-40,55" leaves two entries, one for each part.
            options.levels.clear();
            for (const std::string& part : CLI::detail::split(text, ','))
                options.levels.push_back(dev::ParseLevelRange(part));
        },
        "Only these of levels 31-600 (like 31-40,55) are made again; the file keeps the others");
    app.add_flag("--tune", options.tune, "Fit the steps and target counts to the bands, and set the star scores");
    app.add_option_function<std::string>(
        "--stars", [&](const std::string& text) { options.stars = dev::ParseLevelRange(text); },
        "Star scores from the bot for these levels, keeping their boards and steps (for the hand-made ones)");
    app.add_option("--runs", options.tuning.runs, "Games a level per round of tuning (default 16)");
    app.add_option("--tune-seed", options.tuning.seed, "The bot's first seed in tuning (default 1000)");
    app.add_option("--jobs", options.tuning.jobs, "Games at a time (default 6)");
    app.add_option("--rounds", options.tuning.rounds, "Rounds of fair games in tuning (default 3)");
    app.add_option("--file", options.file, "The level file (default the game's)");
    app.add_flag("--coverage", options.coverage, "Count the levels of each shape, mechanic, target and drop method");
    app.add_option("--sheet", options.sheet, "Draw the boards into this PNG, ten a row, and make nothing");
    app.add_option_function<std::string>(
        "--sheet-levels", [&](const std::string& text) { options.sheetLevels = dev::ParseLevelRange(text); },
        "The levels of the sheet (default 31-130)");
    app.add_option("--plot", options.playtest, "Plot the win rates of this playtest output, and make nothing");
    // The path is set here and not in Options, where curve starts empty.
    app.add_option("--to", options.curve, "The SVG file of the plot")->default_val("docs/campaign-curve.svg");
    CLI11_PARSE(app, argc, argv);
    // Either drawing option turns generation off, so --seed, --levels, --tune and --stars then
    // have no effect.
    return options.sheet.empty() && options.playtest.empty() ? Generate(options) : Draw(options);
}

} // namespace

// The exceptions thrown above are not caught on the way, so they reach the harness from this call.
int main(int argc, char** argv)
{
    return dev::RunReportingFailures("levelgen", [&] { return Run(argc, argv); });
}
