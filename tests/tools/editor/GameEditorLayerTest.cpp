/*
 * Works the level editor's screen as a designer would, through taps and typed text, and checks the
 * level data, the written files and what is visible. Nodes are looked up by strings: a number sign
 * with a tag, a picture name or a shown text, where a star stands for any characters. A test may
 * also write to Level() directly, and then calls Reopen so that the screen is built from the new
 * values. Tap, Type and Enter run the game on after their input, so the expectations that follow
 * see its effect.
 */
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
    // Nodes found before this call belong to the replaced scene and must be looked up again.
    void Reopen()
    {
        engine::ReplaceScene(GameEditorLayer::createScene());
        m_game.Step();
    }

    // Gives the first visible match; at() throws when there is none, which ends the test at the
    // missing control.
    static engine::Node& Find(const std::string& what) { return *dev::FindVisible(what).at(0); }

    void Tap(const std::string& what)
    {
        m_game.Tap(dev::TouchPoint(Find(what)));
        m_game.Wait(0.25);
    }

    // Needs a field that already has the focus, usually from a Tap on an input. Deletions come
    // first, then the text goes in as one insertion.
    void Type(std::string_view text, int deletions = 0)
    {
        engine::TextField& field = *engine::Director::Current().GetInput().FocusedField();
        while (deletions-- > 0)
            field.DeleteBackward();
        field.InsertText(text);
        m_game.Step();
    }

    // The window opened by the first tap must give its field the focus. When the count or name is
    // refused the window stays open, and the caller has to cancel it.
    void Enter(const std::string& opener, std::string_view text)
    {
        Tap(opener);
        Type(text);
        Tap("*Ensure_1.png");
    }

    /// Whether a palette item lies well inside the palette's view, where it takes taps.
    static bool InPalette(const std::string& what)
    {
        const std::vector<engine::Node*> found = dev::FindVisible(what);
        // An item that is not visible counts as height 0 and so as outside.
        const float y = found.empty() ? 0 : found[0]->WorldPosition().y;
        return y > 60 && y < 450;
    }

    // Counts the node itself and everything below it whether visible or not, so palette items
    // scrolled out of view are included.
    static int CountTagged(const engine::Node& node, int tag)
    {
        int count = node.Tag() == tag ? 1 : 0;
        for (const engine::Node* child : node.Children())
            count += CountTagged(*child, tag);
        return count;
    }

    // A file that cannot be opened reads as empty text.
    static std::string Contents(const char* path)
    {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }
};

constexpr const char* kNotice = "*game_words_save_all.png";

// The count is of whole repeats, not bytes: a two-byte character repeated 108 times is 216 bytes
// but 108 characters.
std::string Repeated(std::string_view text, int times)
{
    std::string repeated;
    while (times-- > 0)
        repeated += text;
    return repeated;
}

} // namespace

TEST_F(GameEditorLayerTest, ALevelWithoutARecordGetsTheDefaultOne)
{
    // The fixture kept level 1 alone, so choosing level 7 finds no record.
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
    // The first place is at 738 and the second at 822. The score holds the first, so the icon of
    // 3003 moves into the second when 3002 leaves it.
    EXPECT_FLOAT_EQ(Find("#3003").X(), 822);
}

TEST_F(GameEditorLayerTest, EveryStatueWithAFreeToolIsOnThePalette)
{
    SpecialCollectTable& statues = CConfigFileMgr::instance()->getSpecialCollectData();
    // The table belongs to the shared manager, so its entries are put back at the end.
    const SpecialCollectTable shipped = statues;
    for (const int id : {-3, 10, 929, 931, 1931})
        statues[id] = statues.at(1);
    Reopen();

    // A statue of three variants has three items. The tools of -3, 931 and 1931 are a colour changer's, the key
    // exit's and the ice's, which keep their one item.
    const struct {
        // A statue's tag is 4070 plus its id: 10 gives 4080 and 929 gives 4999, while -3, 931 and
        // 1931 land on the tags 4067, 5001 and 6001 that other tools use.
        int tag, items;
    } cases[] = {{4071, 3}, {4080, 3}, {4999, 3}, {4067, 1}, {5001, 1}, {6001, 1}};
    for (const auto& [tag, items] : cases)
        EXPECT_EQ(CountTagged(engine::RunningScene(), tag), items) << tag;

    // The presses scroll the palette until the item 4080 is within the view, where it can be
    // tapped.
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
    // Each row starts from the state the row before it left. The point 95, 95 misses and the
    // booster stays off; 84, 74 turns it on; 90, 10 misses and it stays on; 2, 10 turns it off.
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
    // A score target already exists, so this second entry must leave the 500 as it is.
    Enter("#2001", "7");
    m_game.Tap({1243, 765});
    m_game.Wait(0.25);
    // The count is read up to the first character that is not a digit, so 20a3 becomes 20.
    Enter("#2008", "20a3");
    EXPECT_THAT(Level().Target.Value, ElementsAre(Pair(0, 500), Pair(3, 20)));
    EXPECT_FLOAT_EQ(Find("#3008").X(), 822);
    Tap("#3001");
    EXPECT_THAT(Level().Target.Value, ElementsAre(Pair(3, 20)));
    // With the score gone its place is free, and the icon moves from the second place at 822 to
    // the first at 738.
    EXPECT_FLOAT_EQ(Find("#3008").X(), 738);

    Enter("#9001", "40");
    EXPECT_THAT(Level().LuckyGenerate, ElementsAre(LuckySpecialItemType{1, 5, 40}));
    Reopen();
    EXPECT_TRUE(dev::IsVisible("40"));
    // Tapping a prize that already has a weight removes it instead of opening the window.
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
    // The 5 lands behind the shown 30 and makes 305, which proves that the input got the tap and
    // not the palette item above it.
    Type("5");
    EXPECT_EQ(Level().Step, 305);
    Tap("#6004");
    // This item would open the count window if it took the tap.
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
    // The deletions pass through 40 and 4 to an empty field. An empty field is no number, so the
    // level keeps the 4.
    Type("", 3);
    EXPECT_EQ(Level().Target.OneStar, 4);
    Level().TimeMode = 0;
    Reopen();
    Tap("GameEditor/ui_Step.png");
    EXPECT_EQ(Level().TimeMode, 1);

    const std::string before = SavedText();
    Tap("#204");
    // This empties the shape field and confirms it, which must not count as a new shape.
    Type("\n", 1);
    EXPECT_EQ(SavedText(), before);
    Tap("#204");
    // The field is still empty from the deletion above, so the 5 is the whole number and not the
    // end of 25.
    Type("5");
    // The file holds the level as it was before the new shape, so saving has to come before
    // clearing.
    EXPECT_EQ(Contents(editor::kLevelFilePath), before);
    EXPECT_EQ(Level().InitScene.size(), 56u);
    EXPECT_THAT(SavedText(), testing::HasSubstr(R"(Step="30" TimeMode="0" Bomb="10" KeyMethod="0" StepAward="100" )"
                                                R"(BlankType="5" Bgflag="0" FirstAward="0" PowerValue="100")"));
    // Cell tags start at 0, so the last of the 56 cells is 55.
    EXPECT_TRUE(dev::IsVisible("#55"));
    EXPECT_FALSE(dev::IsVisible("#56"));
}

TEST_F(GameEditorLayerTest, ANameThatMakesNoCopyIsRefusedInItsWindowAndOnlyASaveThatSucceedsShowsTheNotice)
{
    const struct {
        std::string name;
        const char* why;
    } refused[] = {
        {"", "Type a name for the copy."},
        {"../a", "A name cannot hold / or \\."},
        {"a\\b", "A name cannot hold / or \\."},
        {" ", "Type a name for the copy."},
        {"   ", "Type a name for the copy."},
        {" a", "A name cannot begin or end with a space."},
        {"a ", "A name cannot begin or end with a space."},
        {std::string(108, 'a'), "A name has at most 107 characters."},
        {Repeated("\u00e9", 108), "A name has at most 107 characters."},
        // Characters of three bytes each make a file name longer than a file system takes long before 107.
        {Repeated("\u3042", 107), "A name this long makes no file name."},
        {Repeated("\u3042", 83), "A name this long makes no file name."},
    };
    // A refusal must show its reason, keep the window open and raise no notice.
    for (const auto& [name, why] : refused) {
        Enter("*Save_as_1.png", name);
        EXPECT_TRUE(dev::IsVisible(why)) << name;
        EXPECT_FALSE(dev::IsVisible(kNotice)) << name;
        // If a bad name was accepted, waiting lets the notice fade so that it does not spoil the
        // next row.
        if (!dev::IsVisible("*Enter_Bg.png")) {
            ADD_FAILURE() << "the window took " << name;
            m_game.Wait(0.6);
            continue;
        }
        Tap("*Cancel_1.png");
        EXPECT_FALSE(dev::IsVisible("*Enter_Bg.png")) << name;
    }

    // A name typed in a window that was cancelled is not the next window's.
    Tap("*Save_as_1.png");
    // Leaves text behind in a cancelled window; if it survived, the empty entry that follows would
    // be saved as abc.
    Type("abc");
    Tap("*Cancel_1.png");
    Enter("*Save_as_1.png", "");
    EXPECT_TRUE(dev::IsVisible("Type a name for the copy."));
    Tap("*Cancel_1.png");
    // Refused names must not even create the folder; the first copy that succeeds makes it.
    EXPECT_FALSE(std::filesystem::exists("config"));

    Enter("*Save_as_1.png", "a");
    EXPECT_TRUE(dev::IsVisible(kNotice));
    EXPECT_FALSE(dev::IsVisible("*Enter_Bg.png"));
    EXPECT_EQ(Contents("config/savefile/a.xml"), SavedText());
    // The notice must be gone before the plain save below, or that check would see the old one.
    m_game.Wait(0.6);
    EXPECT_FALSE(dev::IsVisible(kNotice));

    Tap("*Save_1.png");
    EXPECT_TRUE(dev::IsVisible(kNotice));
    EXPECT_EQ(Contents(editor::kLevelFilePath), SavedText());

    // The limit counts characters, as its words say, and a space inside a name is the designer's own.
    for (const std::string& name :
         {Repeated("\u00e9", 107), std::string(107, 'a'), Repeated("\u3042", 82), std::string("a b")}) {
        // These names sit just inside the limits: 107 two-byte characters are 214 bytes and pass,
        // while 82 three-byte ones, 246 bytes, pass where 83 were refused.
        Enter("*Save_as_1.png", name);
        EXPECT_FALSE(dev::IsVisible("*Enter_Bg.png")) << name;
        EXPECT_EQ(Contents(("config/savefile/" + name + ".xml").c_str()), SavedText()) << name;
    }
}

TEST_F(GameEditorLayerTest, EveryInputKeepsItsNumberWithinWhatTheLevelCanHold)
{
    // Ties each input's tag to the level field it edits. The level is read anew on each call,
    // since typing may have changed it.
    const auto stored = [](int tag) {
        const StageInfo& level = Level();
        const std::map<int, int> numbers{
            {198, level.Step},
            {199, level.Bomb},
            {200, level.DropMethod},
            {201, level.KeyMethod},
            {203, level.RandomInitElement},
            {204, level.BlankType},
            {401, level.Target.OneStar},
            {402, level.Target.TwoStar},
            {403, level.Target.ThreeStarScore},
            {501, level.PowerValue},
            {502, level.PowerAward},
        };
        return numbers.at(tag);
    };
    // Each row starts from these numbers, deletes a few characters (the last one unreported) and types on.
    const struct {
        // In the third row, 30 becomes 3 after one deletion and an empty field after the second;
        // the typed -1 is refused and the 3 stays. Likewise 6000 shrinks to 6 before -5 is
        // refused. The number 4294967297 is one more than 32 bits can count, so cut to 32 bits it
        // would pass as 1; it has to be refused instead.
        int tag, deletions;
        const char* typed;
        int after;
        bool refused;
    } rows[] = {
        {198, 0, "5", 305, false}, {198, 0, "0000", 30, true},  {198, 2, "-1", 3, true},
        {199, 0, "0", 10, true},   {199, 2, "0", 1, true},      {199, 1, "9", 19, false},
        {200, 1, "2", 2, false},   {200, 1, "3", 0, true},      {201, 0, "4294967297", 0, true},
        {201, 0, "12", 12, false}, {203, 1, "3", 0, true},      {203, 1, "1", 1, false},
        {204, 0, "5", 2, true},    {204, 1, "8", 2, true},      {401, 0, "99999999", 4000, true},
        {402, 4, "-5", 6, true},   {403, 0, "1", 80001, false}, {501, 3, "0", 1, true},
        {502, 1, "6", 4, true},    {502, 1, "5", 5, false},
    };
    for (const auto& [tag, deletions, typed, after, refused] : rows) {
        StageInfo& level = Level();
        std::tie(level.Step, level.Bomb, level.DropMethod, level.KeyMethod, level.RandomInitElement) =
            std::tuple{30, 10, 0, 0, 0};
        std::tie(level.BlankType, level.PowerValue, level.PowerAward) = std::tuple{2, 100, 4};
        std::tie(level.Target.OneStar, level.Target.TwoStar, level.Target.ThreeStarScore) =
            std::tuple{4000, 6000, 8000};
        // The inputs take their text from the level when the scene is built, so the starting
        // numbers must be set before this.
        Reopen();
        Tap("#" + std::to_string(tag));
        Type(typed, deletions);
        EXPECT_EQ(stored(tag), after) << tag << " " << typed;
        EXPECT_EQ(dev::IsVisible("* must be from *"), refused) << tag << " " << typed;
        // A refused shape must not clear the board, and neither may the deletion that leads to it.
        EXPECT_EQ(Level().InitScene.size(), 72u) << tag << " " << typed;
    }
    // The last row left the award's field focused with a 5 in it, so this makes 50000.
    Type("0000");
    EXPECT_TRUE(dev::IsVisible("The award must be from 0 to 5."));
    // The message goes away by itself within this time.
    m_game.Wait(3.1);
    EXPECT_FALSE(dev::IsVisible("* must be from *"));
}

TEST_F(GameEditorLayerTest, TheCountWindowConfirmsOnlyWhatTheLevelCanHoldAndSaysWhy)
{
    const struct {
        const char* opener;
        std::string typed;
        const char* why; ///< None when the count is taken.
    } rows[] = {
        {"#2001", "-1", "The score to reach must be from 1 to 99999."},
        {"#2001", "100000", "The score to reach must be from 1 to 99999."},
        {"#2001", "99999", nullptr},
        {"#2002", "0", "A target's count must be from 1 to 999."},
        {"#2002", "abc", "A target's count must be from 1 to 999."},
        {"#2002", "", "A target's count must be from 1 to 999."},
        {"#2002", "99999999999", "A target's count must be from 1 to 999."},
        {"#2002", "1000", "A target's count must be from 1 to 999."},
        {"#2002", "999", nullptr},
        {"#9001", "0", "A weight must be from 1 to 999."},
        {"#9001", "1000", "A weight must be from 1 to 999."},
        {"#9001", "999", nullptr},
    };
    // An entry left by the row before would change what the opener does, so both lists are emptied
    // and the scene rebuilt. The accepted rows are the upper bounds, 99999 and 999, next to
    // refused neighbours one higher.
    for (const auto& [opener, typed, why] : rows) {
        Level().Target.Value.clear();
        Level().LuckyGenerate.clear();
        Reopen();
        Enter(opener, typed);
        EXPECT_EQ(dev::IsVisible("*Enter_Bg.png"), why != nullptr) << opener << " " << typed;
        if (why) {
            EXPECT_TRUE(dev::IsVisible(why)) << opener << " " << typed;
            EXPECT_TRUE(Level().Target.Value.empty() && Level().LuckyGenerate.empty()) << opener << " " << typed;
            Tap("*Cancel_1.png");
        } else {
            // The count goes to one of the two lists, depending on the opener, so their sizes add
            // up to one.
            EXPECT_EQ(Level().Target.Value.size() + Level().LuckyGenerate.size(), 1u) << opener << " " << typed;
        }
    }
    EXPECT_THAT(Level().LuckyGenerate, ElementsAre(LuckySpecialItemType{1, 5, 999}));

    // What was typed in a window that was cancelled is not the next window's.
    Tap("#2002");
    // Without a fresh start in the next window this 5 would make the empty entry valid.
    Type("5");
    Tap("*Cancel_1.png");
    Enter("#2002", "");
    EXPECT_TRUE(dev::IsVisible("A target's count must be from 1 to 999."));
    EXPECT_TRUE(Level().Target.Value.empty());
    Tap("*Cancel_1.png");

    // Beans and birdhouses take their counts from the same window, before they are painted.
    const struct {
        const char* tool;
        const char* typed;
        const char* why;
    } painted[] = {
        {"#6123", "0", "A bean's count must be from 1 to 99."},
        {"#6124", "100", "A bean's count must be from 1 to 99."},
        {"#6202", "0", "A birdhouse's lives must be from 1 to 99."},
        {"#6202", "99", nullptr},
    };
    for (const auto& [tool, typed, why] : painted) {
        // The items lie further down the palette, in this order.
        for (int press = 0; press < 12 && !InPalette(tool); ++press) {
            m_game.Tap({921, 525});
            m_game.Wait(0.25);
        }
        ASSERT_TRUE(InPalette(tool)) << tool;
        Enter(tool, typed);
        EXPECT_EQ(dev::IsVisible("*Enter_Bg.png"), why != nullptr) << tool << " " << typed;
        if (why) {
            EXPECT_TRUE(dev::IsVisible(why)) << tool << " " << typed;
            Tap("*Cancel_1.png");
        }
    }
}

TEST_F(GameEditorLayerTest, ThePreviewPlaysWithTheChosenBoostersAndNoUnfinishedConveyor)
{
    // A conveyor with a single cell and nothing more is an unfinished one.
    Level().MoveStep = {{{0}, {}}};
    Tap("*LevelTypeButton_0.png");
    Tap("*PreView_1.png");
    // After one press of the level type button no preview opens. The two further presses bring the
    // button to a state in which it does.
    EXPECT_EQ(GameLayer::p_sGameLayer, nullptr);
    Tap("*LevelTypeButton_0.png");
    Tap("*LevelTypeButton_0.png");

    // The last digit of these tags is the booster's number, so 1 and 3 are chosen.
    Tap("#13572461");
    Tap("#13572463");
    EXPECT_THAT(CGameRunningDataMgr::instance()->getUseItemData(), ElementsAre(1, 3));
    Tap("*PreView_1.png");
    ASSERT_NE(GameLayer::p_sGameLayer, nullptr);
    // The conveyor is missing from the level being played but still in the editor's own, so the
    // preview must work on a separate level.
    EXPECT_TRUE(GameLayer::p_sGameLayer->Level().Stage().MoveStep.empty());
    EXPECT_EQ(Level().MoveStep.size(), 1u);

    Tap("*Editor_Close_1.png");
    EXPECT_EQ(GameLayer::p_sGameLayer, nullptr);
    // Closing the preview also clears the chosen boosters, so the next one starts with none.
    EXPECT_TRUE(CGameRunningDataMgr::instance()->getUseItemData().empty());
    EXPECT_FALSE(dev::IsVisible("*SelectBooster.png"));
}
