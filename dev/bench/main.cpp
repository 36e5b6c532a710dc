/*
 * Runs the registered measurements, or those named on the command line, one after another in child
 * processes. They run in the order of the list, not of the arguments, and a name given twice runs
 * once.
 */
#include "bench/Benchmarks.h"
#include "harness/ProgramMain.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>

namespace {

/// A process of its own gives each measurement cold caches and its own peak of memory.
bool RunApart(const bench::Benchmark& benchmark)
{
    const pid_t child = fork();
    if (child == 0) {
        benchmark.measure();
        // The child must end here, or it would go on with the parent's loop.
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    // The status is 0 only if the child exited with code 0, so a crash or an exit with
    // EXIT_FAILURE counts as failed.
    return waitpid(child, &status, 0) == child && status == 0;
}

int Run(int argc, char** argv)
{
    std::vector<std::string> names;
    for (const bench::Benchmark* benchmark : bench::Benchmark::All())
        names.push_back(benchmark->name);

    std::vector<std::string> chosen;
    CLI::App app("Measures the game and prints \"name value\" lines.", "bench");
    app.add_option("benchmarks", chosen, "Which to run (default: all)")->check(CLI::IsMember(names));
    CLI11_PARSE(app, argc, argv);

    // The final 0 keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    bool succeeded = true;
    for (const bench::Benchmark* benchmark : bench::Benchmark::All()) {
        if (chosen.empty() || std::ranges::count(chosen, benchmark->name) > 0)
            succeeded &= RunApart(*benchmark);
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    return dev::RunReportingFailures("bench", [&] { return Run(argc, argv); });
}
