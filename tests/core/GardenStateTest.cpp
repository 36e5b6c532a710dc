/*
 * Runs the garden's rules on a small configuration of its own, with gaps left in it on purpose.
 * Tests put a plant of a chosen age into a bowl, run the update or check under test, and read the
 * result from the same bowl. Boundaries are tried on both sides, and outcomes left to chance are
 * repeated.
 */
#include <set>

#include "core/StateFixture.h"

namespace {

class GardenRules : public StateFixture {
protected:
    void Configure(CConfigFileMgr& config) override
    {
        // Places 5 to 9 are missing, and so is stage 2 of plant 2.
        for (const int place : {1, 2, 3})
            config.Garden.FlowerBowlPoses[place] = {.UnlockLevel = 1, .defaultBow = 2};
        // No test reaches level 99, so place 4 stays locked.
        config.Garden.FlowerBowlPoses[4].UnlockLevel = 99;
        config.Garden.Seeds[1].Stages = {{1, {.TimeLast = 100}}, {2, {.TimeLast = 200}}, {3, {.TimeLast = 300}}};
        config.Garden.Seeds[2].Stages = {{1, {.TimeLast = 100}}};
    }

    // Overwrites the whole bowl, so pests or stolen coins from an earlier case are gone. The
    // reference points into the map and shows later updates; a negative age puts the start in the
    // future.
    static BowlData& Plant(int bowl, int plant, int stage, int secondsAgo)
    {
        return State().m_mapBowl[bowl] = {
                   .PlantID = plant, .PlantStage = stage, .StageStartTime = GameTime() - secondsAgo};
    }
};

TEST_F(GardenRules, TheFirstRipePlantSurvivesARestartAndUnusedBowlsGrowWeeds)
{
    State().CheckGardenData();
    Restart();
    State().CheckGardenData();
    // Taken after the restart, so that it refers to the state now in use.
    std::map<int, BowlData>& bowls = State().m_mapBowl;
    EXPECT_EQ(bowls[3].PlantStage, BowlData::kRipe);
    EXPECT_EQ(bowls[1].FodID, BowlData::kWeed);
    EXPECT_EQ(bowls[1].BowlID, 2);
    EXPECT_EQ(bowls[5].FodID, BowlData::kNever);
    EXPECT_EQ(bowls[5].BowlID, 1);

    State().InitSomeGardenBowlData(3);
    Wait(kSecondsPerDay);
    State().updateGardenInfo();
    EXPECT_EQ(bowls[3].FodID, 0);
}

TEST_F(GardenRules, GrowthCatchesUpThroughTheStages)
{
    // Time left over from one stage counts towards the next: at age 599, stages 1 and 2 take 100 +
    // 200, which leaves 299 in stage 3. Growth halts where the next length is missing, as for
    // plant 2 in stage 2, and does not start for an unknown plant or a locked place.
    const struct {
        int bowl, plant, age, stage, stageAge;
    } cases[] = {{1, 1, 99, 1, 99},   {1, 1, 100, 2, 0},   {1, 1, 599, 3, 299}, {1, 1, 700, 4, 100},
                 {1, 2, 700, 2, 600}, {1, 9, 700, 1, 700}, {4, 1, 700, 1, 700}, {1, 1, -50, 1, -50}};
    for (const auto& row : cases) {
        const BowlData& bowl = Plant(row.bowl, row.plant, 1, row.age);
        State().updateGardenInfo();
        EXPECT_EQ(bowl.PlantStage, row.stage) << row.plant << " after " << row.age;
        EXPECT_EQ(SecondsSince(bowl.StageStartTime), row.stageAge);
    }
}

TEST_F(GardenRules, TheThiefMayComeAfterAnHourAndDoesAfterTwo)
{
    // Up to 3600 seconds nothing is decided and the coins stay 0. After that a draw gives -1 or
    // 50, and beyond 7200 the theft is certain. The 40 trials let both results of the draw turn
    // up.
    const std::pair<int, std::set<int>> cases[] = {{3600, {0}}, {3601, {-1, 50}}, {7200, {-1, 50}}, {7201, {50}}};
    for (const auto& [age, expected] : cases) {
        std::set<int> outcomes;
        for (int trial = 0; trial < 40; ++trial) {
            const BowlData& bowl = Plant(1, 1, BowlData::kRipe, age);
            State().updateGardenInfo();
            outcomes.insert(bowl.StoleCoins);
        }
        EXPECT_EQ(outcomes, expected) << age;
    }
}

TEST_F(GardenRules, PestsComeToGrowingPlantsWhileThePlayerIsAway)
{
    const std::tuple<int, int, bool> cases[] = {
        {2, 600, false}, {2, 601, true}, {3, 601, true}, {1, 601, false}, {4, 601, false}};
    for (const auto& [stage, away, infested] : cases) {
        const BowlData& bowl = Plant(1, 1, stage, 0);
        // Pests need more than 600 seconds of absence and a plant in stage 2 or 3; the 100 checks
        // make up for the chance involved.
        State().m_nLastEnterGardenTime = GameTime() - away;
        for (int trial = 0; trial < 100; ++trial)
            State().CheckBugs();
        EXPECT_EQ(bowl.FodID == BowlData::kPest, infested) << stage << " after " << away;
    }
}

TEST_F(GardenRules, TheBadgeAddsAllowancesChoresAndPlantableBowls)
{
    Plant(1, 1, BowlData::kRipe, 0).FodID = BowlData::kPest;
    Plant(2, 0, 0, 0);
    Plant(3, 0, 0, 0);
    // Two bowls stand empty, but the seeds left are enough for one, which is the final 1 in the
    // sum. The 2 stands for the ripe plant and its pest.
    State().AddSeedNumber(1, -2);
    Reach(19);
    EXPECT_EQ(State().CheckGreenHouseTaskNumber(), 0);
    Reach(20);
    EXPECT_EQ(State().CheckGreenHouseTaskNumber(), (5 + 3 + 3) + 2 + 1);
}

} // namespace
