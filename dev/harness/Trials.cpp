/*
 * Plays trials in parallel, each in a forked process, so that a crash or a freeze costs one result
 * and not the run. RunTrials keeps up to `jobs` workers going; each plays RunTrial and sends its
 * encoded result through a pipe. The parent waits for a worker to end, then reads the pipe or
 * makes a fault out of the exit status. Tally and Quantile sum up the results.
 */
#include "harness/Trials.h"

#include "data/CConfigFileMgr.h"
#include "data/xml/PackedXml.h"
#include "engine/services/Files.h"
#include "harness/Fixtures.h"
#include "harness/HeadlessGame.h"
#include "harness/LevelSetup.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <sstream>
#include <system_error>

namespace dev {
namespace {

/// On the wall clock. Only a frame that never ends takes so long.
constexpr unsigned kFreezeSeconds = 300;
/// Less than a pipe holds, so a worker never waits for its reader.
constexpr std::size_t kLongestReport = 4000;

// The trial's index and the parent's reading end of the pipe, which Collect closes.
struct Worker {
    std::size_t trial;
    int pipe;
};

// The fault comes last because it may contain spaces and line breaks. Decode reads the fields in
// this same order.
std::string Encode(const PlayResult& result)
{
    return fmt::format("{} {} {} {} {} {} {}", static_cast<int>(result.outcome), result.stepsLeft, result.movesMade,
                       result.score, result.seconds, static_cast<int>(result.sealed), result.fault);
}

PlayResult Decode(const std::string& report)
{
    PlayResult result;
    int outcome = static_cast<int>(Outcome::Stuck);
    int sealed = 0;
    std::istringstream fields(report);
    fields >> outcome >> result.stepsLeft >> result.movesMade >> result.score >> result.seconds >> sealed >> std::ws;
    result.sealed = sealed != 0;
    // Takes the rest, line breaks included, up to the zero bytes that pad Collect's buffer.
    std::getline(fields, result.fault, '\0');
    result.outcome = static_cast<Outcome>(outcome);
    return result;
}

[[noreturn]] void Work(const Trial& trial, int pipe)
{
    // Unless it is handled, SIGALRM ends the process, and Collect then reports the signal.
    alarm(kFreezeSeconds);
    const std::string report = Encode(RunTrial(trial));
    // _exit skips the exit handlers and static destructors that the child has copied from its
    // parent.
    _exit(write(pipe, report.data(), std::min(report.size(), kLongestReport)) > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::pair<pid_t, Worker> StartWorker(const Trial& trial, std::size_t number)
{
    std::array<int, 2> ends{};
    // Output still buffered would be copied into the child and might be printed twice.
    std::fflush(nullptr);
    const pid_t process = pipe(ends.data()) == 0 ? fork() : -1;
    if (process < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a worker");
    if (process == 0)
        Work(trial, ends[1]);
    // With this end left open, reading from a worker that died without a report would block, and
    // later workers would inherit it.
    close(ends[1]);
    return {process, {number, ends[0]}};
}

// Called once the worker has ended, so its report is already complete in the pipe. An empty pipe
// means that it ended without one, and the status tells how.
PlayResult Collect(const Worker& worker, int status)
{
    std::string report(kLongestReport, '\0');
    const ssize_t size = read(worker.pipe, report.data(), report.size());
    close(worker.pipe);
    if (size > 0)
        return Decode(report);
    if (WIFSIGNALED(status))
        return {.fault = fmt::format("the game was ended by a signal: {}\n", strsignal(WTERMSIG(status)))};
    return {.fault = fmt::format("the game ended with status {}\n", WEXITSTATUS(status))};
}

/// Reading them would take longer than playing the level.
void HideShippedLevels(const HeadlessGame& game)
{
    const std::filesystem::path folder = game.OverlayFolder() / "config";
    std::filesystem::create_directories(folder);
    engine::WriteFile(folder / "GameSceneNormal.xml", PackXml("<Scenes/>"));
}

} // namespace

PlayResult RunTrial(const Trial& trial)
{
    HeadlessGame game({.seed = trial.seed, .offline = true, .memoryStore = true});
    // Done before Launch, so the game starts with the empty list already in its overlay folder.
    if (trial.level)
        HideShippedLevels(game);
    if (!game.Launch())
        return {.fault = "the game does not start\n"};
    if (trial.level)
        EnterFixture(*trial.level, trial.stage);
    else if (CConfigFileMgr::instance()->getStageDatas().contains(trial.stage))
        EnterLevel(trial.stage);
    else
        return {.fault = "there is no such level\n"};
    PlayResult result = Bot(game, {.aim = trial.aim, .seed = trial.seed, .hasty = trial.hasty}).Play();
    // An error that the game logs, as a developer's run does for a board that breaks its record, is a fault even when
    // the level ends.
    if (result.outcome != Outcome::Stuck && !game.Errors().empty()) {
        result.outcome = Outcome::Stuck;
        result.fault = fmt::format("an error was logged: {}\n", game.Errors().front());
    }
    return result;
}

// Results keep the order of the trials, whichever worker ends first. A `jobs` below 1 counts as 1.
std::vector<PlayResult> RunTrials(std::span<const Trial> trials, int jobs)
{
    std::vector<PlayResult> results(trials.size());
    std::map<pid_t, Worker> workers;
    for (std::size_t next = 0; next < trials.size() || !workers.empty();) {
        for (; next < trials.size() && std::ssize(workers) < std::max(jobs, 1); ++next)
            workers.insert(StartWorker(trials[next], next));
        int status = 0;
        // If wait gives no known process, extract returns an empty handle and the loop goes round
        // again.
        if (const auto done = workers.extract(wait(&status)))
            results[done.mapped().trial] = Collect(done.mapped(), status);
    }
    return results;
}

// Steps and scores are kept for won levels only, so quantiles over them leave out the rest;
// `sealed` counts among the lost.
void Tally::Add(const PlayResult& result)
{
    switch (result.outcome) {
    case Outcome::Won:
        ++won;
        stepsLeft.push_back(result.stepsLeft);
        scores.push_back(result.score);
        break;
    case Outcome::Lost:
        ++lost;
        sealed += result.sealed ? 1 : 0;
        break;
    case Outcome::Stuck: ++stuck; break;
    }
}

// Picks an actual value, without interpolating. `fraction` must lie between 0 and 1. For {2, 4, 6,
// 9} and 0.5 the index is 1.5, rounded up to 2, which gives 6. An empty list gives 0.
int Quantile(std::vector<int> values, double fraction)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::lround(fraction * static_cast<double>(values.size() - 1))];
}

} // namespace dev
