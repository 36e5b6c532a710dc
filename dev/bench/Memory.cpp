// The memory that the game holds while it draws one level after another.
#include "bench/Benchmarks.h"
#include "engine/app/Director.h"
#include "harness/HeadlessGame.h"
#include "harness/LevelSetup.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace bench {
namespace {

constexpr int kLevels = 100;
/// Growth is counted from here, once the caches hold what every level uses.
constexpr int kSettledLevel = 10;
constexpr double kSecondsInLevel = 2;
constexpr int kStepsBetweenDraws = 6;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / kBytesPerMegabyte;
}

/// Plays the opening of each level, drawing as a slow screen would.
void MeasureMemory()
{
    dev::HeadlessGame game({.seed = 1, .offline = true, .memoryStore = true});
    if (!game.Launch())
        std::exit(EXIT_FAILURE);
    std::vector<double> resident;
    for (int stage = 1; stage <= kLevels; ++stage) {
        dev::EnterLevel(stage);
        for (int step = 0; step < kSecondsInLevel * engine::kStepsPerSecond; ++step) {
            game.Step();
            if (step % kStepsBetweenDraws == 0 && !engine::Director::Current().Draw())
                std::exit(EXIT_FAILURE);
        }
        if (!dev::RunningLevel())
            std::exit(EXIT_FAILURE);
        resident.push_back(ResidentMegabytes());
    }
    Report("peak_rss_mb", PeakResidentMegabytes());
    Report("rss_growth_pct", 100 * (resident.back() / resident[kSettledLevel - 1] - 1));
}

const Benchmark kMemory{"memory", MeasureMemory};

} // namespace
} // namespace bench
