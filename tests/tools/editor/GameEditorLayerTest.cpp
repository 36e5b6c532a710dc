#include "tools/editor/GameEditorLayer.h"

#include "base/CGameRunningDataMgr.h"
#include "engine/input/Input.h"
#include "engine/text/TextField.h"
#include "level/GameLayer.h"
#include "level/LevelContext.h"
#include "tools/editor/EditorTest.h"

#include <fstream>
#include <sstream>

using testing::ElementsAre;
using testing::Pair;

namespace {

class GameEditorLayerTest : public EditorTest {
protected:
    void Reopen()
    {
        engine::ReplaceScene(GameEditorLayer::createScene());
        m_game.Step();
    }

    static engine::Node& Find(const std::string& what) { return *dev::FindVisible(what).at(0); }

    void Tap(const std::string& what)
    {
        m_game.Tap(dev::TouchPoint(Find(what)));
        m_game.Wait(0.25);
    }

    void Type(std::string_view text, int deletions = 0)
    {
        engine::TextField& field = *engine::Director::Current().GetInput().FocusedField();
        while (deletions-- > 0)
            field.DeleteBackward();
        field.InsertText(text);
        m_game.Step();
    }

    void Enter(const std::string& opener, std::string_view text)
    {
        Tap(opener);
        Type(text);
        Tap("*Ensure_1.png");
    }

    static int CountTagged(const engine::Node& node, int tag)
    {
        int count = node.Tag() == tag ? 1 : 0;
        for (const engine::Node* child : node.Children())
            count += CountTagged(*child, tag);
        return count;
    }

    static std::string Contents(const char* path)
    {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }
};

constexpr const char* kNotice = "*game_words_save_all.png";

} // namespace

TEST_F(GameEditorLayerTest, ALevelWithoutARecordGetsTheDefaultOne)
{
    Tap("*Btn_7.png");
    EXPECT_EQ(Level().InitScene.size(), 72u);
    EXPECT_FALSE(dev::IsVisible("#3001"));
    std::vector<std::string> shown;
    for (const int tag : {198, 199, 200, 201, 203, 204, 401, 402, 403, 501, 502})
        shown.push_back(Find("#" + std::to_string(tag)).Describe());
    EXPECT_THAT(shown, ElementsAre("30", "10", "0", "0", "0", "2", "4000", "6000", "8000", "50", "0"));

    // The score target has no icon yet, but it keeps its place.
    Enter("#2002", "5");
    Enter("#2003", "6");
    Tap("#3002");
    EXPECT_FLOAT_EQ(Find("#3003").X(), 822);
}

TEST_F(GameEditorLayerTest, EveryStatueWithAFreeToolIsOnThePalette)
{
    SpecialCollectTable& statues = CConfigFileMgr::instance()->getSpecialCollectData();
    const SpecialCollectTable shipped = statues;
    for (const int id : {-3, 10, 929, 931, 1931})
        statues[id] = statues.at(1);
    Reopen();

    // A statue of three variants has three items. The tools of -3, 931 and 1931 are a colour changer's, the key
    // exit's and the ice's, which keep their one item.
    const struct {
        int tag, items;
    } cases[] = {{4071, 3}, {4080, 3}, {4999, 3}, {4067, 1}, {5001, 1}, {6001, 1}};
    for (const auto& [tag, items] : cases)
        EXPECT_EQ(CountTagged(engine::RunningScene(), tag), items) << tag;

    for (int press = 0; press < 4; ++press) {
        m_game.Tap({921, 525});
        m_game.Wait(0.25);
    }
    Tap("#4080");
    Tap("#40");
    ASSERT_EQ(Level().SpecialCollectData.size(), 1u);
    EXPECT_EQ(Level().SpecialCollectData[0].m_nCollectId, 10);
    statues = shipped;
}

TEST_F(GameEditorLayerTest, ABoosterToggleTakesTapsOnItsLowerLeftPart)
{
    // Points in the picture's own units, from the lower-left corner of the toggle of booster 3.
    const engine::Node& toggle = Find("#13572463");
    const struct {
        engine::Vec2 from;
        bool on;
    } taps[] = {{{95, 95}, false}, {{84, 74}, true}, {{90, 10}, true}, {{2, 10}, false}};
    for (const auto& [from, on] : taps) {
        m_game.Tap(toggle.ToWorld(from));
        m_game.Wait(0.25);
        EXPECT_EQ(CGameRunningDataMgr::instance()->GetItemChooseStatus(3), on) << from.x << ", " << from.y;
    }
}

TEST_F(GameEditorLayerTest, TargetsAndSackPrizesComeAndGo)
{
    Tap("*clear_1.png");
    Enter("#2001", "500");
    Enter("#2001", "7");
    m_game.Tap({1243, 765});
    m_game.Wait(0.25);
    Enter("#2008", "20a3");
    EXPECT_THAT(Level().Target.Value, ElementsAre(Pair(0, 500), Pair(3, 20)));
    EXPECT_FLOAT_EQ(Find("#3008").X(), 822);
    Tap("#3001");
    EXPECT_THAT(Level().Target.Value, ElementsAre(Pair(3, 20)));
    EXPECT_FLOAT_EQ(Find("#3008").X(), 738);

    Enter("#9001", "40");
    EXPECT_THAT(Level().LuckyGenerate, ElementsAre(LuckySpecialItemType{1, 5, 40}));
    Reopen();
    EXPECT_TRUE(dev::IsVisible("40"));
    Tap("#9001");
    EXPECT_TRUE(Level().LuckyGenerate.empty());
}

TEST_F(GameEditorLayerTest, ItemsScrolledOutOfViewTakeNoTouches)
{
    Level().Step = 30;
    Reopen();
    for (int press = 0; press < 9; ++press) {
        m_game.Tap({921, 525});
        m_game.Wait(0.25);
    }
    // Palette items now lie over the inputs, as the far end of the strip does over the covers.
    Tap("#198");
    Type("5");
    EXPECT_EQ(Level().Step, 305);
    Tap("#6004");
    EXPECT_FALSE(dev::IsVisible("*Enter_Bg.png"));
}

TEST_F(GameEditorLayerTest, InputsApplyEveryKeystrokeAndANewShapeSavesThenClears)
{
    Level().BlankType = 2;
    Level().Target.OneStar = 4000;
    Reopen();
    Tap("#401");
    Type("", 1);
    EXPECT_EQ(Level().Target.OneStar, 400);
    Type("", 3);
    EXPECT_EQ(Level().Target.OneStar, 4);
    Level().TimeMode = 0;
    Reopen();
    Tap("GameEditor/ui_Step.png");
    EXPECT_EQ(Level().TimeMode, 1);

    const std::string before = SavedText();
    Tap("#204");
    Type("\n", 1);
    EXPECT_EQ(SavedText(), before);
    Tap("#204");
    Type("5");
    EXPECT_EQ(Contents(editor::kLevelFilePath), before);
    EXPECT_EQ(Level().InitScene.size(), 56u);
    EXPECT_THAT(SavedText(), testing::HasSubstr(R"(Step="30" TimeMode="0" Bomb="10" KeyMethod="0" StepAward="100" )"
                                                R"(BlankType="5" Bgflag="0" FirstAward="0" PowerValue="100")"));
    EXPECT_TRUE(dev::IsVisible("#55"));
    EXPECT_FALSE(dev::IsVisible("#56"));
}

TEST_F(GameEditorLayerTest, OnlyASaveThatSucceedsShowsTheNotice)
{
    for (const std::string& name : {std::string(), std::string("../a"), std::string("a\\b"), std::string(108, 'a')}) {
        Enter("*Save_as_1.png", name);
        EXPECT_FALSE(dev::IsVisible(kNotice)) << name;
        EXPECT_EQ(std::exchange(m_game.Errors(), {}).size(), 1u);
    }
    EXPECT_FALSE(std::filesystem::exists("config"));

    Enter("*Save_as_1.png", "a");
    EXPECT_TRUE(dev::IsVisible(kNotice));
    EXPECT_EQ(Contents("config/savefile/a.xml"), SavedText());
    m_game.Wait(0.6);
    EXPECT_FALSE(dev::IsVisible(kNotice));

    Tap("*Save_1.png");
    EXPECT_TRUE(dev::IsVisible(kNotice));
    EXPECT_EQ(Contents(editor::kLevelFilePath), SavedText());
}

TEST_F(GameEditorLayerTest, ThePreviewPlaysWithTheChosenBoostersAndNoUnfinishedConveyor)
{
    Level().MoveStep = {{{0}, {}}};
    Tap("*LevelTypeButton_0.png");
    Tap("*PreView_1.png");
    EXPECT_EQ(GameLayer::p_sGameLayer, nullptr);
    Tap("*LevelTypeButton_0.png");
    Tap("*LevelTypeButton_0.png");

    Tap("#13572461");
    Tap("#13572463");
    EXPECT_THAT(CGameRunningDataMgr::instance()->getUseItemData(), ElementsAre(1, 3));
    Tap("*PreView_1.png");
    ASSERT_NE(GameLayer::p_sGameLayer, nullptr);
    EXPECT_TRUE(GameLayer::p_sGameLayer->Level().Stage().MoveStep.empty());
    EXPECT_EQ(Level().MoveStep.size(), 1u);

    Tap("*Editor_Close_1.png");
    EXPECT_EQ(GameLayer::p_sGameLayer, nullptr);
    EXPECT_TRUE(CGameRunningDataMgr::instance()->getUseItemData().empty());
    EXPECT_FALSE(dev::IsVisible("*SelectBooster.png"));
}
