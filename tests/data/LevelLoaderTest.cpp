/*
 * Feeds small level texts to loaders::ReadLevels and checks the fields that come out. ReadLevel
 * wraps attributes and children into a level with id 1 and returns it, for input that has to load.
 * The last test builds its own scenes, since it expects the load to fail and looks at what was
 * kept. Some bad values fall back to a default while others end the load, and the tests pin down
 * which is which.
 */
#include "data/ReadText.h"

using namespace testing;

namespace {

StageInfo ReadLevel(const std::string& attributes, const std::string& children = "")
{
    // A level without an InitScene fails to load, hence the empty one at the end. It comes after
    // the children, so a test can put its own first.
    return Read("<Scene id='1' " + attributes + ">" + children + "<InitScene/></Scene>", loaders::ReadLevels)[1];
}

TEST(LevelLoader, ReadsTheHeadTargetsAndGenerationLists)
{
    // Of two targets with the same key the first counts, so 1 keeps 20 and not 30. The gap in
    // "1,,3" reads as 0. In ElementOut an entry without a value is skipped whatever its tag, while
    // an empty value gives an empty list. Only the first child of InitElements is read, so the
    // broken second one does no harm.
    const StageInfo level =
        ReadLevel("Step='12' Dif='2' AddStepOrTimeDropControl='1,2,3' BoosterTips='4,1' Buff='3,5,4,1'", R"(
        <Target OneStar="1" TwoStar="2" ThreeStarScore="3" TopScore="4" Value="1,20|1,30|21,5"/>
        <BallSeq Value="1,,3"/>
        <ElementOut><Early num="1"/><Time num="5" value="1,2,30"/><Late num="9" value=""/><Time num="5"/></ElementOut>
        <InitElements><Time value="3,4,10"/><Time value="never read"/></InitElements>)");
    EXPECT_THAT((std::array{level.Step, level.Dif, level.Target.OneStar, level.Target.TopScore}),
                ElementsAre(12, 2, 1, 4));
    EXPECT_THAT(level.AddStepOrTimeDropControl, ElementsAre(1, 2, 3));
    EXPECT_EQ(level.BoosterTips, (BoosterTip{4, 1}));
    EXPECT_THAT(level.Buff, ElementsAre(3, 5, 4, 1));
    EXPECT_THAT(level.Target.Value, ElementsAre(Pair(1, 20), Pair(21, 5)));
    EXPECT_THAT(level.BallSeq, ElementsAre(1, 0, 3));
    EXPECT_THAT(level.ElementOut, ElementsAre(Pair(5, LuckyList{{1, 2, 30}}), Pair(9, IsEmpty())));
    EXPECT_EQ(level.InitElements, (LuckyList{{3, 4, 10}}));
}

TEST(LevelLoader, FallsBackForAbsentAndToleratedValues)
{
    // Buff, BoosterTips and Rule have too few numbers here and take their defaults as if absent.
    // AddStepOrTimeDropControl is stricter: too few numbers there end the load.
    const StageInfo level =
        ReadLevel("Buff='1,2' BoosterTips='7'", "<OtherData><ButterFlys Rule='1,2,3'/></OtherData>");
    EXPECT_THAT(
        (std::array{level.Step, level.Bomb, level.StepAward, level.BlankType, level.PowerValue, level.PowerAward}),
        ElementsAre(30, 10, 100, 2, 100, 4));
    EXPECT_THAT(level.AddStepOrTimeDropControl, ElementsAre(-1, 0, 0));
    EXPECT_EQ(level.BoosterTips, (BoosterTip{0, 3}));
    EXPECT_THAT(level.Buff, ElementsAre(2, 1, 2, 3));
    EXPECT_EQ(level.ButterFlysRule, ButterFlyRule{});
}

TEST(LevelLoader, UnpacksCells)
{
    // Each pair of decimal digits, taken from the right, is one layer: 10005 is 01, 00, 05. Zero,
    // negative numbers and those of nine digits give no layers. A second number can go on with the
    // stack, so 506 adds 5 and 6 after the four layers of 99020304.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"0", {}},         {"-5", {}},           {"100000000", {}},
        {"1203", {12, 3}}, {"10005", {1, 0, 5}}, {"99020304,506", {99, 2, 3, 4, 5, 6}},
        {"7,8,9", {7}},
    };
    for (const auto& [packed, expected] : cases) {
        const StageInfo level = ReadLevel("BlankType='5'", "<InitScene><Seq num='3' value='0,0,0,0|0,0,0,0|2,3,4," +
                                                               packed + "'/></InitScene>");
        ASSERT_EQ(level.InitScene.size(), 3u);
        const BlankDes& cell = level.InitScene.back();
        // Row 3 is row 2 from zero, and the third cell is column 2; this board has 7 columns, so
        // the index is 2 * 7 + 2 = 16.
        EXPECT_THAT((std::array{cell.m_nIndex, cell.m_nExist, cell.m_nColor, cell.m_nSpecialKind}),
                    ElementsAre(16, 2, 3, 4));
        std::vector<int> layers;
        for (const SpecialElementDataDes& layer : cell.m_vecBlockStack)
            layers.push_back(layer.m_nType);
        EXPECT_EQ(layers, expected) << packed;
    }
}

TEST(LevelLoader, ReadsTheBoardsFurniture)
{
    const StageInfo level = ReadLevel("BlankType='4'", R"(<OtherData>
        <DropPoints Value="0,1"/> <OutPoints value="7,2"/> <KeyOutPoints value="7,3"/>
        <SpecialCollectData value="3,4,7|1,2,2,5"/> <ArroundData value="2,3,101"/>
        <DropControl TotalLv="2" UseItem="1,2"><Time num="10" value="1,3,50"/></DropControl>
        <Flys><Fly from="2,3" to="5,3"/></Flys> <InFlys><Fly from="0,1" to="1,0"/></InFlys>
        <Paddle Value="12,1|12,2|345,100"/> <MoveStep Value="10,11,12|40,41"/>
        <ButterFlys Value="4,4" Rule="1,3,2,4,5,8"/></OtherData>)");
    EXPECT_EQ(level.DropPoints, (CellList{{0, 1}}));
    EXPECT_EQ(level.OutPoints, (CellList{{7, 2}}));
    EXPECT_EQ(level.KeyOutPoints, (CellList{{7, 3}}));
    // The fourth number may be left out and is then 1.
    EXPECT_THAT(level.SpecialCollectData, ElementsAre(FieldsAre(3, 4, 7, 1), FieldsAre(1, 2, 2, 5)));
    EXPECT_THAT(level.ArroundData, ElementsAre(FieldsAre(2, 3, 101)));
    EXPECT_THAT(level.DropControl.UseItem, ElementsAre(FieldsAre(1, 2)));
    EXPECT_THAT(level.DropControlTimes, ElementsAre(Pair(10, LuckyList{{1, 3, 50}})));
    // Flights are stored as cell indices on a board of 8 columns: "2,3" is 2 * 8 + 3 = 19 and
    // "5,3" is 43. The points above keep their row and column.
    EXPECT_EQ(level.Flys, (CellList{{19, 43}}));
    EXPECT_EQ(level.InFlys, (CellList{{1, 8}}));
    // 12,1 and 12,2 become the keys 120 and 121 with the value 100, while 345,100 stays as
    // written.
    EXPECT_THAT(level.Paddle, ElementsAre(Pair(120, 100), Pair(121, 100), Pair(345, 100)));
    EXPECT_THAT(level.MoveStep, ElementsAre(FieldsAre(ElementsAre(10, 11, 12), _), FieldsAre(ElementsAre(40, 41), _)));
    EXPECT_EQ(level.ButterFlys, (CellList{{4, 4}}));
    // The fields are not in the order of the text: its third and fourth numbers, 2 and 4, end up
    // last.
    EXPECT_THAT(level.ButterFlysRule, FieldsAre(1, 3, 5, 8, 2, 4));
}

TEST(LevelLoader, AMalformedLevelEndsTheLoadAndKeepsThoseBeforeIt)
{
    // Each text finishes the opening tag of the second scene and adds its content, with one thing
    // wrong: no InitScene, or a list with the wrong count of numbers.
    for (const std::string rest : {
             ">",
             "AddStepOrTimeDropControl='1,2'><InitScene/>",
             "><InitScene><Seq num='1' value='1,2,6'/></InitScene>",
             "><InitScene/><Target Value='1,2,3'/>",
             "><InitScene/><ElementOut><Time num='1' value='1,2'/></ElementOut>",
             "><InitScene/><OtherData><SpecialCollectData value='1,2'/></OtherData>",
             "><InitScene/><OtherData><Flys><Fly from='1' to='1,2'/></Flys></OtherData>",
             "><InitScene/><OtherData><MoveStep Value='1,2|3'/></OtherData>",
         }) {
        StageTable levels;
        const std::string scenes =
            "<Scene id='1'><InitScene/></Scene><Scene id='2' " + rest + "</Scene><Scene id='3'><InitScene/></Scene>";
        EXPECT_FALSE(ReadInto(scenes, loaders::ReadLevels, levels)) << rest;
        // Level 3 is well formed but comes after the bad one, so it is not read.
        EXPECT_THAT(levels, ElementsAre(Key(1))) << rest;
    }
}

} // namespace
