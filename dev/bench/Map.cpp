#include "bench/Benchmarks.h"
#include "engine/app/Director.h"
#include "harness/HeadlessGame.h"
#include "harness/NodeSearch.h"
#include "harness/PlayerSetup.h"
#include "map/chapter/MapPages.h"
#include "ui/Ui.h"
#include "ui/routes/MapRoutes.h"

namespace bench {
namespace {

constexpr int kRounds = 12;
constexpr int kFramesEachWay = 15;
constexpr float kPointsPerFrame = 20;

/// Scrolls a new map up and back, before the home overlay's pop-ups come, and keeps each frame's time.
void TimeScrolling(dev::HeadlessGame& game, int reachStage, std::vector<double>& times)
{
    dev::SetReachStage(reachStage);
    routes::GoToMap();
    // As in a real drag, the icons and the bar have slid away.
    game.Wait(0.1);
    engine::Post(ui::notify::kCloseUiOver);
    game.Wait(0.35);

    MapPages& pages = dev::FindShown<BigSelectStageLayer>()->Pages();
    for (int frame = 0; frame < 2 * kFramesEachWay; ++frame) {
        times.push_back(Milliseconds([&] {
            pages.setScorllOffect(frame < kFramesEachWay ? -kPointsPerFrame : kPointsPerFrame, true);
            game.Step();
            if (!engine::Director::Current().Draw())
                std::exit(EXIT_FAILURE);
        }));
    }
}

/// A scrolling frame at the end of the map against one at its start.
void MeasureMap()
{
    dev::HeadlessGame game;
    if (!game.Launch())
        std::exit(EXIT_FAILURE);
    std::vector<double> first;
    std::vector<double> last;
    for (int round = 0; round < kRounds; ++round) {
        TimeScrolling(game, 1, first);
        TimeScrolling(game, 600, last);
    }
    Report("map1_frame_ms", Percentile(first, 0.5));
    Report("map600_vs_map1", Percentile(last, 0.5) / Percentile(first, 0.5));
}

const Benchmark kMap{"map", MeasureMap};

} // namespace
} // namespace bench
