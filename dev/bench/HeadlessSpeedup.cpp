#include "bench/Benchmarks.h"
#include "harness/Bot.h"
#include "harness/HeadlessGame.h"
#include "harness/LevelSetup.h"

#include <ctime>

namespace bench {
namespace {

/// The time that a player would spend in some levels, over the processor time in which the bot enters and plays them.
void MeasureSpeedup()
{
    double playedSeconds = 0;
    std::clock_t spent = 0;
    for (int stage = 10; stage <= 600; stage += 59) {
        dev::HeadlessGame game({.seed = 1, .offline = true, .memoryStore = true});
        if (!game.Launch())
            std::exit(EXIT_FAILURE);
        const std::clock_t start = std::clock();
        dev::EnterLevel(stage);
        const dev::PlayResult result = dev::Bot(game).Play();
        spent += std::clock() - start;
        if (result.outcome == dev::Outcome::Stuck)
            std::exit(EXIT_FAILURE);
        playedSeconds += result.seconds;
    }
    Report("headless_speedup", playedSeconds * CLOCKS_PER_SEC / static_cast<double>(spent));
}

const Benchmark kSpeedup{"headless_speedup", MeasureSpeedup};

} // namespace
} // namespace bench
