/*
 * Loads configuration through the manager and checks what its lookups return, for good, damaged
 * and unknown entries. PackedConfigTest supplies a packed copy of the shipped files; a test swaps
 * one with Replace and must do so before the load that reads it. Mails come from the store
 * instead, so their test writes there first.
 */
#include "data/PackedConfigTest.h"
#include "support/LoggedErrors.h"

#include <fmt/core.h>

using namespace testing;

namespace {

using ConfigManager = PackedConfigTest;

TEST_F(ConfigManager, StopsAtTheFirstBadFileAndNamesIt)
{
    const LoggedErrors errors;
    // Written as it is, without the packing that Replace does, so it cannot be read. DailyAwards
    // is filled before this point of the load and MapStages would come after it.
    engine::WriteFile(folder / "config/Guide.xml", "ab");
    EXPECT_FALSE(config.LoadConfigFiles());
    EXPECT_THAT(config.DailyAwards, Not(IsEmpty()));
    EXPECT_THAT(config.MapStages, IsEmpty());

    EXPECT_FALSE(config.LoadScenesConfig(1));
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("config/Guide.xml"), HasSubstr("config/NewSceneLevels.xml")));
}

TEST_F(ConfigManager, LooksLevelsUpByGameType)
{
    Replace("config/GameSceneNormal.xml", R"(<Scenes><Scene id="5"><InitScene>
        <Seq num="1" value="1,3,6,0|1,1,4,0|1,3,6,0|0,4,6,0|1,5,0,0|2,6,6,0|1,2,6,1"/></InitScene></Scene></Scenes>)");
    ASSERT_TRUE(config.LoadScenesConfig(0));

    // Found colours are appended to what the list holds. Of the cells, 3 and 2 are added once
    // each; those whose first number is 0 or 2, or whose third is 0, add nothing.
    std::vector<int> colours{1};
    config.GetStageElementType(5, colours);
    EXPECT_THAT(colours, ElementsAre(1, 3, 2));

    config.getStageInfoByStageID(5).Step = 7;
    // For an unknown level the write is lost: the next lookup gives a Step of 0 again, and the
    // table gains no entry 6.
    config.getStageInfoByStageID(6).Step = 7;
    EXPECT_EQ(config.getStageInfoByStageID(5).Step, 7);
    EXPECT_EQ(config.getStageInfoByStageID(6).Step, 0);
    EXPECT_THAT(config.getStageDatas(), ElementsAre(Key(5)));

    config.SetGameType(1);
    EXPECT_THAT(config.getStageDatas(), IsEmpty());
}

TEST_F(ConfigManager, TheColoursOfALevelAreOnlyThoseThatItPlays)
{
    // Blocks, beans and diamonds stand on cells of colour 8 or more, or of a colour kept for them.
    constexpr const char* kCells = "1,8,6,37,0|1,11,6,11|1,3,6,23|1,2,6,0|1,0,6,15|1,5,6,0|1,2,6,5";
    const struct {
        const char* inPlay;
        // The order follows the cells, not the list in play: "2,3" gives 3, then 2. An empty list
        // sets no limit.
        std::vector<int> colours;
    } cases[] = {{"1,2,5", {2, 5}}, {"2,3", {3, 2}}, {"4", {}}, {"", {3, 2, 5}}};
    std::string scenes;
    for (int id = 0; const auto& each : cases)
        scenes += fmt::format(R"(<Scene id="{}"><BallSeq Value="{}"/><InitScene><Seq num="1" value="{}"/></InitScene>
            </Scene>)",
                              ++id, each.inPlay, kCells);
    Replace("config/GameSceneNormal.xml", "<Scenes>" + scenes + "</Scenes>");
    ASSERT_TRUE(config.LoadScenesConfig(0));

    for (int id = 0; const auto& [inPlay, colours] : cases) {
        std::vector<int> found;
        config.GetStageElementType(++id, found);
        EXPECT_EQ(found, colours) << "in play: " << inPlay;
    }
}

TEST_F(ConfigManager, ReportsAnUnknownBlockSource)
{
    Replace("config/SourceDes.xml", "<Sources><Source Id='8' Normal='honey.png'/></Sources>");
    ASSERT_TRUE(config.LoadSourceConfig());
    // A hit leaves this number alone and a miss sets it to -1, so a start value of 5 tells the two
    // apart.
    int found = 5;
    EXPECT_EQ(config.getSourceInfoByID(8, found).Normal, "honey.png");
    EXPECT_EQ(found, 5);
    EXPECT_EQ(config.getSourceInfoByID(9, found).Normal, "");
    EXPECT_EQ(found, -1);
}

TEST_F(ConfigManager, SkipsDamagedMailsAndKeepsTheRest)
{
    // Mail 1 has an item of two numbers instead of three and mail 2 lacks its last part, so both
    // go. Mail 5 stays, as an empty item list is valid.
    engine::GetStore().SetString(kMailAskKey, "1#3,1#0|2#3,1,1||5##0");
    engine::GetStore().SetString(kMailGiftKey, "12#3,1,1%2,1,3#-4|junk|13##0");
    ASSERT_TRUE(config.LoadMailDataInfo());
    EXPECT_EQ(EncodeMails(config.MailAskList), "5##0");
    EXPECT_EQ(EncodeMails(config.MailGiftList), "12#3,1,1%2,1,3#-4|13##0");
    EXPECT_THAT(config.MailGiftList.at(0).Items, ElementsAre(FieldsAre(3, 1, 1), FieldsAre(2, 1, 3)));
}

} // namespace
