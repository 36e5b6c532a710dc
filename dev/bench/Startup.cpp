#include "bench/Benchmarks.h"
#include "engine/app/Director.h"
#include "harness/HeadlessGame.h"

#include <optional>

namespace bench {
namespace {

/// From nothing to the first scene's first drawn frame, with every level parsed.
void MeasureStartup()
{
    std::optional<dev::HeadlessGame> game;
    const double time = Milliseconds([&game] {
        if (!game.emplace().Launch() || !engine::Director::Current().Draw())
            std::exit(EXIT_FAILURE);
    });
    Report("startup_ms", time);
}

const Benchmark kStartup{"startup", MeasureStartup};

} // namespace
} // namespace bench
