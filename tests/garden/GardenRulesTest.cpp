/*
 * Checks the garden's rules without a scene, by feeding them scripted random numbers. FriendConfig
 * builds a configuration in which a number can be read directly as a bowl's state,
 * DrawFriendGarden turns the script into a garden, and Picture writes that garden as text to
 * compare. The count of numbers drawn is checked too, since it tells which choices were made by
 * chance and how many passes were needed.
 */
#include "garden/GardenRules.h"
#include "base/Random.h"
#include "garden/FriendGardenGenerator.h"

#include <gmock/gmock.h>

namespace garden {
namespace {

/// Gives its numbers in turn, and then 0.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> numbers = {}) : m_vecNumbers(std::move(numbers)) {}

    // The count rises before the comparison and goes on rising past the script: with one number,
    // the first call gives it, the second gives 0 and leaves the count at 2.
    int Next() override { return ++drawn <= m_vecNumbers.size() ? m_vecNumbers[drawn - 1] : 0; }
    void Reseed(std::uint32_t) override {}

    std::size_t drawn = 0;

private:
    std::vector<int> m_vecNumbers;
};

/// Every outcome has the weight 1, so a scripted number is the outcome itself.
GardenDesInfo FriendConfig(int count, int lowest, int highest)
{
    GardenDesInfo config;
    config.CreateGrassPr = config.CreateBugPr = 0.3f;
    config.BowlNum = {{count, 1}};
    config.OutRange = {{lowest, highest, 1}};
    config.Fods[BowlData::kWeed].Outs = {{RewardCoins, 0, 10}};
    config.Fods[BowlData::kPest].Outs = {{RewardCoins, 0, 20}};
    for (int slot = 1; slot <= GardenState::kBowlCount; ++slot) {
        config.Bowls[slot].BowlSatae.fill(1);
    }
    return config;
}

/// Each bowl as its plant, stage and weed or pest, leaving out the empty ones at the end.
std::string Picture(const FriendGarden& garden)
{
    std::string text;
    for (const auto& [slot, bowl] : garden.bowls) {
        text += std::to_string(bowl.PlantID) + std::to_string(bowl.PlantStage) + std::to_string(bowl.FodID) + " ";
    }
    // Each field is a single digit here, so an empty bowl is exactly the four characters cut off.
    // Empty bowls between others stay: "001 000 232 320 ".
    while (text.ends_with("000 ")) {
        text.resize(text.size() - 4);
    }
    return text;
}

TEST(GardenRules, DrawsByWeight)
{
    // The number is reduced by the total weight: 129 of 100 gives 29, inside the first 30, and 130
    // gives 30, the first of the second entry. A number is drawn even when no entry can be chosen.
    // In the last case the total is twice kMax, which the sum has to hold.
    const struct {
        std::vector<int> weights;
        int number;
        std::optional<std::size_t> index;
    } cases[] = {
        {{30, 70}, 129, 0},
        {{30, 70}, 130, 1},
        {{0, 5}, 0, 1},
        {{1, 0, 0}, 7, 0},
        {{0, 0}, 3, std::nullopt},
        {{}, 3, std::nullopt},
        {{RandomSource::kMax, RandomSource::kMax}, RandomSource::kMax, 1},
    };
    for (const auto& [weights, number, index] : cases) {
        ScriptedRandom random({number});
        EXPECT_EQ(DrawByWeight(weights, random), index) << testing::PrintToString(weights) << number;
        EXPECT_EQ(random.drawn, 1u);
    }
}

TEST(GardenRules, PergolaRisesWithTheWindow)
{
    // The lift stays at 154 up to 1.5, and 176 at 1.75 lies halfway between 154 and 198.
    for (const auto& [aspect, lift] : {std::pair{1.0, 154}, {1.5, 154}, {1.75, 176}, {2.4, 198}}) {
        EXPECT_FLOAT_EQ(PergolaLift(aspect), lift);
    }
}

TEST(FriendGarden, IsDrawnUntilItsValueIsInRange)
{
    // States count four stages to a plant: 0 is empty, 4 is "14", 7 is "23", 10 is "32". A second
    // draw below 30 adds a weed or pest; stages 1 and 4 skip it. A weed counts 10, a pest 20 and a
    // ripe plant 1 counts 50. So in "a whole new pass" two ripe plants make 100 and are rejected,
    // then 10 + 50 meets 60. When all bowls ripe do not exceed the lowest value, as 4 * 50 for
    // 200, no bowl is drawn. After 10000 passes the last garden stays.
    const struct {
        const char* name;
        GardenDesInfo config;
        std::vector<int> numbers; ///< The first two choose the count and the range.
        const char* bowls;
        int level;
        std::size_t drawn;
    } cases[] = {
        {"rich", FriendConfig(4, 200, 300), {}, "140 140 140 140 ", 21, 2},
        {"chances", FriendConfig(4, 0, 999), {0, 0, 0, 29, 0, 30, 7, 29, 10, 30}, "001 000 232 320 ", 21, 10},
        {"no pest on seedlings or ripe plants", FriendConfig(3, 0, 0), {0, 0, 1, 8, 12}, "110 240 340 ", 10, 5},
        {"a whole new pass", FriendConfig(2, 60, 60), {0, 0, 4, 4, 0, 0, 4}, "001 140 ", 100, 7},
        {"too many bowls", FriendConfig(12, 999, 999), {}, "140 140 140 140 140 140 140 140 140 ", 100, 2},
        {"no bowls", FriendConfig(-1, 0, 9), {}, "", 100, 2},
        {"out of reach", FriendConfig(1, 7, 8), {}, "001 ", 100, 2 + 2 * 10000},
    };
    for (const auto& test : cases) {
        ScriptedRandom random(test.numbers);
        const FriendGarden garden = DrawFriendGarden(test.config, random);
        EXPECT_EQ(Picture(garden), test.bowls) << test.name;
        EXPECT_EQ(garden.level, test.level) << test.name;
        EXPECT_EQ(random.drawn, test.drawn) << test.name;
    }
}

TEST(FriendGarden, SurvivesGapsInTheConfiguration)
{
    const struct {
        void (*spoil)(GardenDesInfo&);
        const char* bowls;
    } cases[] = {
        {[](GardenDesInfo& config) { config.BowlNum.clear(); }, ""},
        {[](GardenDesInfo& config) { config.OutRange.clear(); }, ""},
        {[](GardenDesInfo& config) { config.Bowls.clear(); }, "001 "},
        {[](GardenDesInfo& config) { config.Fods.clear(); }, "122 "},
        {[](GardenDesInfo& config) { config.Fods[BowlData::kPest].Outs.clear(); }, "122 "},
    };
    // State 2 is plant 1 at stage 2, and the 0 that follows the script adds the pest: "122".
    // Without its reward the pest counts nothing and the garden fits 0 to 10; with its 20 it would
    // be drawn again.
    for (const auto& [spoil, bowls] : cases) {
        GardenDesInfo config = FriendConfig(1, 0, 10);
        spoil(config);
        ScriptedRandom random({0, 0, 2});
        EXPECT_EQ(Picture(DrawFriendGarden(config, random)), bowls);
    }
}

} // namespace
} // namespace garden
