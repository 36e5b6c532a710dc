#include "data/CConfigFileMgr.h"
#include "harness/HeadlessGame.h"
#include "harness/Trials.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kFirstSeed = 7100;
constexpr std::uint32_t kSeedsPerLevel = 5;
constexpr int kJobs = 4;

std::vector<int> StagesWithConveyors()
{
    dev::HeadlessGame game({.offline = true, .memoryStore = true});
    if (!game.Launch())
        return {};
    std::vector<int> stages;
    for (const auto& [stage, level] : CConfigFileMgr::instance()->getStageDatas()) {
        if (!level.MoveStep.empty())
            stages.push_back(stage);
    }
    return stages;
}

// Every level of the game with a conveyor, played by the bot that moves in the middle of cascades too, so that swaps
// begin while blasts push their neighbours and breaks reach cells that a fall is still to fill: at each rest every
// sprite stands in its cell and shows its record, and every run ends.
TEST(ConveyorPlay, EveryConveyorLevelPlayedHastilyShowsAtEachRestWhatItsRecordsHold)
{
    const std::vector<int> stages = StagesWithConveyors();
    ASSERT_FALSE(stages.empty());
    std::vector<dev::Trial> trials;
    for (const int stage : stages) {
        for (std::uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeedsPerLevel; ++seed)
            trials.push_back({.stage = stage, .seed = seed, .hasty = true});
    }
    const std::vector<dev::PlayResult> results = dev::RunTrials(trials, kJobs);
    for (std::size_t i = 0; i < trials.size(); ++i) {
        EXPECT_NE(results[i].outcome, dev::Outcome::Stuck)
            << "playtest --levels " << trials[i].stage << " --runs 1 --seed " << trials[i].seed
            << " --hasty: " << results[i].fault;
    }
}

} // namespace
