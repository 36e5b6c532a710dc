/*
 * Runs the smaller loaders on short texts and checks how they treat lists of numbers, duplicates,
 * fractions and absent values. One table-driven test puts a good and a bad attribute through many
 * loaders by way of Loads, which only tells whether the load went through. The other tests take a
 * filled table from Read, or from ReadInto where a loader fills two, and look at single fields.
 */
#include "data/ReadText.h"

using namespace testing;
using namespace loaders;

namespace {

template <auto Loader>
bool Loads(const std::string& children)
{
    // The lambda deduces the table types from the signature of the loader, so one template serves
    // loaders with one table or several. The tables are new on each call, and nothing carries over
    // between cases.
    return [&]<class... Tables>(void (*loader)(XmlElement, Tables & ...)) {
        std::tuple<Tables...> tables;
        const auto read = [&](Tables&... each) { return ReadInto(children, loader, each...); };
        return static_cast<bool>(std::apply(read, tables));
    }(Loader);
}

TEST(Loaders, CountTheNumbersOfAttributesThatArePresent)
{
    struct Case {
        bool (*loads)(const std::string&);
        std::string xml; ///< With "@" where the attribute goes.
        std::string attribute;
        std::string good;
        std::string bad;
    };
    // The bad texts are mostly one number short or long. One bad entry spoils a whole list, as in
    // "0,0,300|1,0". A comma at the end is allowed: "1,2," still counts as two. An empty text is
    // an error for offset but fine for the Value of a shop item.
    const Case cases[] = {
        {Loads<ReadEraseRules>, "<Erase><Rule><Action @/></Rule></Erase>", "Value", "0,0|0,1##1,0", "0,0#1"},
        {Loads<ReadComposeRules>, "<Rule @/>", "Type", "1,2,3", "1"},
        {Loads<ReadArrounds>, "<Arround><Target @/></Arround>", "Generate", "0,2,3", "1,2"},
        {Loads<ReadSpecialCollects>, "<Collect><Type @/></Collect>", "offset", "1,2", ""},
        {Loads<ReadGuides>, "<Guide><GuideInfo><Step @/></GuideInfo></Guide>", "BearPosX", "1,2,", "1,2,3"},
        {Loads<ReadStories>, "<Story @/>", "Condition", "0,0", "0"},
        {Loads<ReadWords>, "<Word @/>", "ContentColor", "1,2,3", "1,2"},
        {Loads<ReadEconomy>, "<SinglePara><SpAward @/></SinglePara>", "Award", "0,0,5,1", "0,0,5"},
        {Loads<ReadEconomy>, "<SinglePara><SpAwardNodeAwardNeed @/></SinglePara>", "Award", "1,2,3,4", "1,2,3"},
        {Loads<ReadCosts>, "<ItemCosts><ItemCost @/></ItemCosts>", "Cost", "0,0,300", "0,0,300|1,0"},
        {Loads<ReadShop>, "<ShopItems><Item @/></ShopItems>", "Value", "", "0,0"},
        {Loads<ReadChests>, "<StarAwardInfo><Awards><Item @/></Awards></StarAwardInfo>", "Award", "0,0,1", "0"},
        {Loads<ReadHonours>, "<Annor><AnnorDes @/></Annor>", "Value", "30,0,5", "30"},
        {Loads<ReadMapAnimations>, "<BigStage><Stage><EndStatus @/></Stage></BigStage>", "Pos", "1,2", "5"},
        {Loads<ReadChapterScenery>, "<Actions><Action @/></Actions>", "RandomTime", "3,8", "5"},
        {Loads<ReadGarden>, "<VisitFriend @/>", "BowlNum", "5,10,7,1", "5,10,7"},
        {Loads<ReadGarden>, "<VisitFriend @/>", "OutRange", "", "100,300,1,200"},
        {Loads<ReadGarden>, "<VisitFriend><Bowl @/></VisitFriend>", "BowlSatae", "1,,,,,,,,,,,,13,", "1,,,,,,,,,,,12"},
        {Loads<ReadLightSky>, "<LightStage @/>", "Gift", "0,0,1", "0,0"},
        {Loads<ReadSkyArenas>, "<Sky><Stages><Stage @/></Stages></Sky>", "TimeGift", "0,0,1", "0,0"},
        {Loads<ReadGrowingSprites>, "<Render><Scope><Pos @/></Scope></Render>", "Value", "12.5,7", "3"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.xml);
        // Works on a copy, so the "@" is still there for the next call.
        const auto with = [&](const std::string& text) {
            return std::string(each.xml).replace(each.xml.find('@'), 1, text);
        };
        // Neither an empty root nor an element without the attribute is an error; the count
        // matters only once the attribute is present.
        EXPECT_TRUE(each.loads(""));
        EXPECT_TRUE(each.loads(with("")));
        EXPECT_TRUE(each.loads(with(each.attribute + "='" + each.good + "'")));
        EXPECT_FALSE(each.loads(with(each.attribute + "='" + each.bad + "'")));
    }
}

TEST(Loaders, Obstacles)
{
    // The two lists settle repeats differently: the last pair of EffectType wins, giving 3,4, but
    // in statusChangeList the first entry for key 1 stays, giving 2,3.
    const ArroundInfo obstacle = Read(R"(<Arround ID="101" EffectType="1,2|3,4">
        <Target statusChangeList="1,2,3|1,5,6"/></Arround>)",
                                      ReadArrounds)
                                     .at(101);
    EXPECT_THAT(obstacle.EffectType, FieldsAre(3, 4));
    EXPECT_THAT(obstacle.Targets.at(0).statusChangeList, ElementsAre(Pair(1, FieldsAre(2, 3))));
    EXPECT_EQ(obstacle.Targets.at(0).InitEndIndex, -1);
    EXPECT_EQ(obstacle.Targets.at(0).DispearIndex, 0);
}

TEST(Loaders, BlockSources)
{
    const std::string longPath(200, 'p');
    // Sequences of type 0 and 2 both feed the break: their actions are joined in order and the
    // later sound wins. Type 1 only sets Seq1Sound here. Add3 stands before Add1 and there is no
    // Add2, yet Adds comes out in number order without a gap.
    const SourceDes source = Read("<Source Id='8' Normal='" + longPath + R"(' Add3="c" Add1="a">
        <Seq Type="0" Sound="first"><Action Interval="0.9"/></Seq>
        <Seq Type="1" Sound="other"><Action/></Seq>
        <Seq Type="2" Sound="last"><Action Type="3" Interval="2"/></Seq></Source>)",
                                  ReadSources)
                                 .at(8);
    EXPECT_EQ(source.Normal, longPath);
    EXPECT_THAT(source.Adds, ElementsAre("a", "c"));
    EXPECT_EQ(source.Seq1Sound, "other");
    EXPECT_EQ(source.BreakSound, "last");
    ASSERT_EQ(source.BreakActions.size(), 2u);
    EXPECT_EQ(source.BreakActions[0].Type, BlockActionArmature);
    // Intervals are whole numbers, so 0.9 is cut to 0.
    EXPECT_EQ(source.BreakActions[0].Interval, 0);
    EXPECT_EQ(source.BreakActions[1].Interval, 2);
}

TEST(Loaders, GuidePointsKeepSixteenBits)
{
    const GuideTable guides =
        Read("<Guide Lv='3'><GuideInfo><Step BearPosX='65540,-7.9'/></GuideInfo></Guide>", ReadGuides);
    // 65540 - 65536 = 4 is what fits into sixteen bits, and -7.9 is cut towards zero.
    EXPECT_THAT(guides.at(3).at(0).Steps.at(0).BearPosX, FieldsAre(4, -7));
}

TEST(Loaders, MalformedTaskAwardsAreSkipped)
{
    // The first number of an entry is its key and the rest are groups of three. Entry 4 has only
    // two numbers left and is dropped, as are the empty entry and the second 3. Entry 5 has no
    // groups at all, which is valid and gives an empty list.
    const TaskTable tasks = Read("<BigStage ID='1' Award='3,0,0,100,2,1,1|4,0,0||5|3,1,1,1'/>", ReadTasks);
    EXPECT_THAT(tasks.at(1).Award,
                ElementsAre(Pair(3, ElementsAre(FieldsAre(0, 0, 100), FieldsAre(2, 1, 1))), Pair(5, IsEmpty())));
}

TEST(Loaders, TurntableThresholdsHaveADefault)
{
    sEconomicData economy;
    EconomyStateLists lists;
    ASSERT_TRUE(ReadInto("<SinglePara/>", ReadEconomy, economy, lists));
    // The thresholds apply because the element is absent; one that is present with three numbers
    // fails the load instead.
    EXPECT_THAT(lists.SpNodeAwardNeed, ElementsAre(5, 11, 22, 35));
}

TEST(Loaders, MapAnimations)
{
    const BigStageActionInfo chapter = Read(R"(<BigStage Id="1" Border="-2.9">
        <PreAciton res="isle.png" ResFrom="0" Pos="10.5,20"/>
        <Stage ID="4"><InitStatus ID="1" MainId="7"><Child ID="2" RandomRange="3,,4"/></InitStatus>
            <EndStatus ID="9" MainId="8"/><Processes><Process RelateTo="-1.5" Timer="0.5"/></Processes></Stage>
        </BigStage>)",
                                            ReadMapAnimations)
                                           .at(1);
    // Border and PosX lose their fractions, -2.9 becoming -2 and 10.5 becoming 10, and a ResFrom
    // of 0 is raised to 1.
    EXPECT_THAT(std::tie(chapter.Border, chapter.Res, chapter.ResFrom, chapter.PosX), FieldsAre(-2, "isle.png", 1, 10));
    const OneStageActionInfo& level = chapter.Stages.at(4);
    // MainId takes the place of ID in an InitStatus, giving 7 and not 1, but is ignored in an
    // EndStatus, which keeps 9.
    EXPECT_EQ(level.InitStatus.ID, 7);
    EXPECT_EQ(level.EndStatus.ID, 9);
    EXPECT_THAT(level.InitChild.at(0).RandomRange, ElementsAre(3, 0, 4));
    EXPECT_EQ(level.Processes.at(0).RelateTo, -1);
    EXPECT_EQ(level.Processes.at(0).Timer, 0.5f);
}

TEST(Loaders, TheWindowAlwaysHasASize)
{
    // Scales of zero or less become 1. The width of 500 does not survive beside a height of 0:
    // both return to 640 by 960. Fractions of a pixel are cut, 540.9 to 540.
    const std::pair<std::string, std::tuple<float, float, int, int>> cases[] = {
        {"", {1, 1, 640, 960}},
        {"<EditorScale Type='0'/><PlayScale Type='-2'/><WindowWidth Type='500'/><WindowHeight Type='0'/>",
         {1, 1, 640, 960}},
        {"<EditorScale Type='0.5'/><PlayScale Type='2'/><WindowWidth Type='540.9'/><WindowHeight Type='1170'/>",
         {0.5f, 2, 540, 1170}},
    };
    for (const auto& [xml, expected] : cases) {
        const EditorConfig config = Read(xml, ReadEditorConfig);
        EXPECT_EQ(std::tie(config.EditorScale, config.PlayScale, config.WindowWidth, config.WindowHeight), expected)
            << xml;
    }
}

} // namespace
