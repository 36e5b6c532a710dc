#include "bench/Benchmarks.h"
#include "harness/Trials.h"

namespace bench {
namespace {

/// The time that a player would spend in some levels over the time that the bot takes on one core, start-up included.
void MeasureSpeedup()
{
    double playedSeconds = 0;
    const double milliseconds = Milliseconds([&playedSeconds] {
        for (int stage = 10; stage <= 600; stage += 59) {
            const dev::PlayResult result = dev::RunTrial({.stage = stage, .seed = 1});
            if (result.outcome == dev::Outcome::Stuck)
                std::exit(EXIT_FAILURE);
            playedSeconds += result.seconds;
        }
    });
    Report("headless_speedup", playedSeconds * 1000 / milliseconds);
}

const Benchmark kSpeedup{"headless_speedup", MeasureSpeedup};

} // namespace
} // namespace bench
