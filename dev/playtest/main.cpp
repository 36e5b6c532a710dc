// Lets the bot play levels, and reports how they went.
#include "data/LevelFile.h"
#include "engine/services/Files.h"
#include "harness/Fixtures.h"
#include "harness/LevelRange.h"
#include "harness/ProgramMain.h"
#include "harness/Trials.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <thread>

namespace {

constexpr int kLastStage = 600;

// ChooseLevels looks at fixtures first, then at file. Fixtures given make it ignore both file and
// levels.
struct Options {
    std::pair<int, int> levels{1, kLastStage};
    std::string file;
    std::vector<std::string> fixtures;
    int runs = 20;
    // Limits only the extra runs of PlayUntilWon. The first round plays all of its runs even if
    // this is smaller.
    int mostRuns = 200;
    std::uint32_t seed = 1;
    bool hasty = false;
    // The library may answer 0 when it cannot tell, which Run raises to 1.
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
};

struct Level {
    std::string name;
    /// The options that choose this level alone.
    std::string selector;
    int stage;
    /// Empty for the game's own.
    std::optional<StageInfo> record{};
    // Also decides the next seeds: Play counts on from the runs already in here.
    dev::Tally tally{};
};

// "all" stands for every fixture only when it is the sole name. Beside others it is looked up as a
// fixture's name.
std::vector<Level> FixtureLevels(const std::vector<std::string>& names)
{
    std::vector<Level> levels;
    for (const std::string& name : names == std::vector<std::string>{"all"} ? dev::FixtureNames() : names) {
        levels.push_back({name, "--fixtures " + name, dev::FixtureStage(name), dev::ReadFixture(name)});
        if (!levels.back().record)
            throw std::runtime_error(fmt::format("there is no fixture level \"{}\"", name));
    }
    return levels;
}

// Without a file each number in the range becomes a level with no record. With one, numbers that
// the file lacks are left out without a word. The selector repeats the file, so that a printed
// command finds the same level again.
std::vector<Level> ChooseLevels(const Options& options)
{
    if (!options.fixtures.empty())
        return FixtureLevels(options.fixtures);
    std::optional<StageTable> table;
    if (!options.file.empty()) {
        table = ParseLevels(engine::ReadFile(options.file).value_or(""));
        if (!table)
            throw std::runtime_error(fmt::format("{} is not a level file", options.file));
    }

    std::vector<Level> levels;
    for (int stage = options.levels.first; stage <= options.levels.second; ++stage) {
        const std::string name = std::to_string(stage);
        if (!table)
            levels.push_back({name, "--levels " + name, stage});
        else if (table->contains(stage))
            levels.push_back({name, fmt::format("--file {} --levels {}", options.file, name), stage, table->at(stage)});
    }
    return levels;
}

/// Plays each of the levels so many times more, on seeds that it has not had.
void Play(const std::vector<Level*>& levels, int runs, const Options& options)
{
    std::vector<dev::Trial> trials;
    for (const Level* level : levels) {
        for (int run = 0; run < runs; ++run) {
            // With seed 1 and 20 runs a level gets seeds 1 to 20, and its next round starts at 21.
            // The tallies must stay unchanged until all the trials are listed.
            const std::uint32_t seed = options.seed + level->tally.Runs() + run;
            // Points into the level itself, which therefore has to stay in place until the trials
            // have run.
            trials.push_back({level->stage, level->record ? &*level->record : nullptr, seed, options.hasty});
        }
    }
    const std::vector<dev::PlayResult> results = dev::RunTrials(trials, options.jobs);
    for (std::size_t number = 0; number < results.size(); ++number) {
        // Trials were listed level by level with the same number of runs each, so with 20 runs
        // result 45 belongs to levels[2]. This needs the results in the order of the trials.
        Level& level = *levels[number / runs];
        level.tally.Add(results[number]);
        if (results[number].outcome == dev::Outcome::Stuck) {
            const std::string& fault = results[number].fault;
            fmt::print("STUCK, repeat with {} --runs 1 --seed {}{}: {}{}", level.selector, trials[number].seed,
                       options.hasty ? " --hasty" : "", fault, fault.ends_with('\n') ? "" : "\n");
        }
    }
}

/// A hard level gets more runs before it counts as never won.
void PlayUntilWon(Level& level, const Options& options)
{
    // A reference, so the loop sees what each Play adds.
    const dev::Tally& tally = level.tally;
    // A stuck run ends the search as well as a win. With 20 runs, 32 jobs and a limit of 200, the
    // totals go 20, 52, 84, 116, 148, 180, and the last round is cut to 20.
    while (tally.won + tally.stuck == 0 && tally.Runs() < options.mostRuns)
        Play({&level}, std::min(std::max(options.jobs, options.runs), options.mostRuns - tally.Runs()), options);
}

void PrintLevel(const Level& level)
{
    const dev::Tally& tally = level.tally;
    fmt::print("level {} runs {} win_rate {:.0f}% stuck {} moves_left {} scores {} {} {}\n", level.name, tally.Runs(),
               100 * tally.WinRate(), tally.stuck, dev::Quantile(tally.stepsLeft, 0.5), dev::Quantile(tally.scores, 0),
               dev::Quantile(tally.scores, 0.5), dev::Quantile(tally.scores, 1));
}

int Playtest(const Options& options)
{
    std::vector<Level> levels = ChooseLevels(options);
    dev::Tally total;
    int neverWon = 0;
    // Several levels at a time keep every job busy, and still let the lines come as the run goes on.
    for (auto next = levels.begin(); next != levels.end();) {
        std::vector<Level*> batch;
        // Takes as many levels as there are jobs: 8 jobs and 20 runs make 160 trials at once. The
        // pointers hold because levels no longer grows.
        for (; next != levels.end() && std::ssize(batch) < options.jobs; ++next)
            batch.push_back(&*next);
        Play(batch, options.runs, options);
        for (Level* level : batch) {
            PlayUntilWon(*level, options);
            PrintLevel(*level);
            total.won += level->tally.won;
            total.lost += level->tally.lost;
            total.stuck += level->tally.stuck;
            total.sealed += level->tally.sealed;
            // A level that stopped at a stuck run without a win counts here too.
            neverWon += level->tally.won == 0 ? 1 : 0;
        }
    }
    fmt::print("levels {} runs {} won {} lost {} stuck {} never_won {} sealed {}\n", levels.size(), total.Runs(),
               total.won, total.lost, total.stuck, neverWon, total.sealed);
    // Only stuck runs fail the program. Lost games and levels never won do not.
    return total.stuck == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(int argc, char** argv)
{
    Options options;
    CLI::App app("Lets the bot play levels in the real game, headless.", "playtest");
    app.add_option_function<std::string>(
        "--levels", [&options](const std::string& text) { options.levels = dev::ParseLevelRange(text); },
        "A or A-B (default: all)");
    app.add_option("--file", options.file, "A plain level file in place of the game's")->check(CLI::ExistingFile);
    app.add_option("--fixtures", options.fixtures, "Levels of tests/fixtures/levels/ instead: names, or \"all\"");
    // Must be above zero, since Play divides by it to find a result's level.
    app.add_option("--runs", options.runs, "Runs of each level")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--most-runs", options.mostRuns, "A level not yet won is played on up to here")
        ->capture_default_str();
    app.add_option("--seed", options.seed, "The first run's seed; the others count on")->capture_default_str();
    app.add_option("--jobs", options.jobs, "Runs at a time (default: one a core)")->check(CLI::PositiveNumber);
    app.add_flag("--hasty", options.hasty, "Move during cascades too, to look for faults");
    app.footer(
        "A level's line gives, of the runs won, the median of the moves left and the least, median and best score.");
    CLI11_PARSE(app, argc, argv);
    // The check on --jobs sees only a value that was given, not the default. With 0 jobs the
    // batches in Playtest would stay empty and its loop would never end.
    options.jobs = std::max(options.jobs, 1);
    return Playtest(options);
}

} // namespace

int main(int argc, char** argv)
{
    return dev::RunReportingFailures("playtest", [&] { return Run(argc, argv); });
}
