// The memory that the game holds while it draws one level after another.
#include "bench/Benchmarks.h"
#include "engine/app/Director.h"
#include "harness/HeadlessGame.h"
#include "harness/LevelSetup.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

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

/// What the allocator has handed out and not had back: the blocks in use in its arenas, and the large ones that it
/// maps one by one. Unlike the resident size, it leaves out what was freed, whether the allocator keeps it for later or
/// the system has yet to take its pages back, so it moves only with what the game holds.
double HeapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMegabyte;
}

double GrowthPercent(const std::vector<double>& held)
{
    return 100 * (held.back() / held[kSettledLevel - 1] - 1);
}

/// Plays the opening of each level, drawing as a slow screen would.
void MeasureMemory()
{
    dev::HeadlessGame game({.seed = 1, .offline = true, .memoryStore = true});
    if (!game.Launch())
        std::exit(EXIT_FAILURE);
    std::vector<double> resident;
    std::vector<double> heap;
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
        heap.push_back(HeapMegabytes());
    }
    Report("peak_rss_mb", PeakResidentMegabytes());
    Report("rss_growth_pct", GrowthPercent(resident));
    Report("heap_mb", heap.back());
    Report("heap_growth_pct", GrowthPercent(heap));
}

const Benchmark kMemory{"memory", MeasureMemory};

} // namespace
} // namespace bench
