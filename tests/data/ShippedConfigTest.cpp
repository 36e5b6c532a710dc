// What the game counts on in Resources/config, and that no loader checks.

#include "base/BoardGeometry.h"
#include "data/PackedConfigTest.h"

#include <algorithm>

using namespace testing;

namespace {

// Has to change together with the map: the levels found there must end exactly here.
constexpr int kLastLevel = 600;

class ShippedConfig : public PackedConfigTest {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on loaded
    // tables.
    void SetUp() override
    {
        ASSERT_TRUE(config.LoadEditotConfig());
        ASSERT_TRUE(config.LoadGrowingSpritesInfo());
        ASSERT_TRUE(config.LoadConfigFiles());
    }
};

/// The reward panel shows one to six entries, of which one at most is coins.
void ExpectFitsRewardPanel(const ItemList& items)
{
    EXPECT_THAT(items, SizeIs(AllOf(Ge(1u), Le(6u))));
    EXPECT_LE(std::ranges::count(items, int{RewardCoins}, &sItemOutInfo::Type), 1);
    for (const sItemOutInfo& item : items) {
        // An entry has to match one of three shapes. Coins, seeds and watering cans may carry any
        // second number, items need a booster from 1 to BoosterMagicWand, and a life needs 1 or a
        // number from kUnlimitedLifeId up. The third number must be above zero in each.
        EXPECT_THAT(item, AnyOf(FieldsAre(AnyOf(RewardCoins, RewardSeed, RewardWateringCan), _, Gt(0), _),
                                FieldsAre(RewardItem, AllOf(Ge(1), Le(BoosterMagicWand)), Gt(0), _),
                                FieldsAre(RewardLife, AnyOf(1, Ge(kUnlimitedLifeId)), Gt(0), _)));
    }
}

TEST_F(ShippedConfig, MapStagesCoverEveryLevelAndFillThePages)
{
    int nextStage = 1;
    int nextLevel = 1;
    std::vector<int> firstLevels;
    for (const auto& [id, stage] : config.MapStages) {
        // Both counters run on without a gap: stages count 1, 2, 3 by key, and the levels go on
        // across stages in the order they are listed.
        ASSERT_EQ(id, nextStage++);
        ASSERT_THAT(stage.RelateIDs, SizeIs(AnyOf(1, 3)));
        firstLevels.push_back(stage.RelateIDs.front());
        for (const int levelId : stage.RelateIDs) {
            ASSERT_EQ(levelId, nextLevel++);
            const StageInfo& level = config.getStageInfoByStageID(levelId);
            const BoardShape shape = ShapeOfBlankType(level.BlankType);
            EXPECT_EQ(std::ssize(level.InitScene), shape.rows * shape.columns) << levelId;
            // The check works both ways: a stage of three levels must have the portal difficulty
            // on each, and a single level must not have it.
            EXPECT_EQ(level.Dif == kPortalLevelDif, stage.RelateIDs.size() > 1) << levelId;
        }
    }
    // The counter stands one past the last level seen.
    EXPECT_EQ(nextLevel - 1, kLastLevel);

    std::size_t buttons = 0;
    for (const auto& [id, page] : config.getSelectStageShowInfo())
        buttons += page.Poss.size();
    EXPECT_EQ(buttons, config.MapStages.size());

    const std::vector<int>& envelopes = config.getEcnomicInfo().RedEnvelopeShow;
    // std::ranges::includes needs both ranges sorted. The loop above has shown that for
    // firstLevels, so only the envelopes are left to check.
    ASSERT_TRUE(std::ranges::is_sorted(envelopes));
    EXPECT_TRUE(std::ranges::includes(firstLevels, envelopes));
}

TEST_F(ShippedConfig, EveryBlastBeginsWithItsOwnCell)
{
    using namespace SpecialKind;
    // The entry 0,0 is the offset of the special's own cell, and it has to be in the first step of
    // the blast.
    for (const int kind : {DoubleBomb, SquareBomb, TriangleBomb, Butterfly})
        EXPECT_THAT(config.getRulesInfo().at(kind).at(0).Action.at(0), Contains(BlankIndexDes{0, 0})) << kind;
    for (const int id : {10, 11, 12, 13})
        EXPECT_THAT(config.getComposeEraseInfo().at(id).Actions.at(0), Contains(TwoNumber{0, 0})) << id;
}

TEST_F(ShippedConfig, RewardsFitTheRewardPanel)
{
    constexpr int kFirstBigSale = 10;
    const sEconomicData& economy = config.getEcnomicInfo();
    // An empty list fails the panel check as well, so each of the seven days needs an award of
    // both kinds.
    for (int day = 1; day <= 7; ++day) {
        ExpectFitsRewardPanel(ItemsOf(config.DailyAwards, day));
        ExpectFitsRewardPanel(ItemsOf(economy.LoginAward, day));
    }
    for (int pack = 1; pack < kFirstBigSale; ++pack)
        ExpectFitsRewardPanel(ItemsOf(economy.GiftBoxs, pack));
    // Packs 1 to 9 go through the panel check, while the sales 10 to 15 must hold exactly three
    // entries.
    for (int sale = kFirstBigSale; sale <= 15; ++sale)
        EXPECT_THAT(ItemsOf(economy.GiftBoxs, sale), SizeIs(3));
    for (const int tag : {0, 1, 2, 3, 4, 5, 6, 21, 22, 23, 24, 25, 26})
        ExpectFitsRewardPanel(FindOrEmpty(economy.ShopItems, tag).Value);
    std::ranges::for_each(config.LevelAwards, ExpectFitsRewardPanel);
    std::ranges::for_each(config.StarAwards, ExpectFitsRewardPanel);
    EXPECT_THAT(economy.SpAward, AllOf(SizeIs(8), Each(Field(&sItemOutInfo::Weight, Gt(0)))));
}

TEST_F(ShippedConfig, HonoursHaveTextsAndReachableGoals)
{
    EXPECT_GE(config.AnnorInfos.size(), 3u);
    for (const auto& [id, honour] : config.AnnorInfos) {
        EXPECT_TRUE(config.WordInfos.contains(honour.NameTxtID)) << id;
        for (const auto& [stepId, step] : honour.Des) {
            EXPECT_TRUE(config.WordInfos.contains(step.DesTxtID)) << step.DesTxtID;
            // Each step is paid out on its own, so each award has to fit by itself.
            ExpectFitsRewardPanel(step.Award);
            // A level counts as passed once the next is reached, which never happens to the last.
            EXPECT_TRUE(step.Type != AnnorGoalLevel || step.Value1 < kLastLevel) << step.Value1;
        }
    }
}

TEST_F(ShippedConfig, EverySeedGrowsIntoAWholePlant)
{
    const GardenDesInfo& garden = config.Garden;
    EXPECT_EQ(garden.FlowerBowlPoses.size(), 9u);
    for (const auto& [id, place] : garden.FlowerBowlPoses)
        EXPECT_TRUE(garden.FlowerBowls.contains(place.defaultBow)) << id;
    // Seed 1 can turn into any plant listed here, so each of them needs exactly the stages 1 to 4
    // and something to yield.
    for (const auto& [plant, weight] : garden.SeedsToPlants.at(1).Plants) {
        EXPECT_THAT(garden.Seeds.at(plant).Stages, ElementsAre(Key(1), Key(2), Key(3), Key(4)));
        EXPECT_THAT(garden.Seeds.at(plant).Outs, Not(IsEmpty()));
    }
}

} // namespace
