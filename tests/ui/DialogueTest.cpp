/*
 * Reads dialogues into CatLayer and shows them through ChatSprite, checking what is kept, what is
 * drawn and when. Most tests feed in small XML texts, and Show adds the sprite to the running
 * scene, after which Wait moves the reveal on. The last test uses the dialogues that the launch
 * loaded, so it must not read others first.
 */
#include "data/CConfigFileMgr.h"
#include "data/xml/XmlElement.h"
#include "engine/services/Files.h"
#include "engine/services/KeyValueStore.h"
#include "engine/text/RichText.h"
#include "support/ScreenTest.h"
#include "ui/Ui.h"
#include "ui/dialogue/CatLayer.h"
#include "ui/dialogue/ChatSprite.h"

#include <fmt/core.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// Shown without its tags this is "Hi there", eight characters with the space.
constexpr int kWord = 900001;
// Its tag is never closed, so the markup cannot be parsed.
constexpr int kBrokenWord = 900002;

class DialogueTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        CConfigFileMgr::instance()->getWordInfo()[kWord].Value = "[b]Hi[/b] there";
        CConfigFileMgr::instance()->getWordInfo()[kBrokenWord].Value = "[b Hi";
    }

    static void Read(const std::string& dialogs)
    {
        // XML allows a single root element, so the wrapper lets one text hold several dialogues.
        ASSERT_TRUE(
            ReadXml("<Any>" + dialogs + "</Any>", [](XmlElement root) { CatLayer::getInstance()->ReadDialogs(root); }));
    }

    /// A dialogue that is revealed ten steps a second.
    ChatSprite& Show(const std::string& content, const std::string& roles = "")
    {
        // A fresh number for each call keeps two dialogues shown in one test apart; the first is
        // 900001.
        const int id = ++m_nLastId;
        Read(fmt::format(R"(<Dialog ID="{}" bg="Chat/Speech.png"><Roles>{}</Roles>
            <Contents Show_Type="1" Content_Size_x="300" Content_Size_y="100" Time_speed="0.1" col_space="5">
            <Content {} Pos="200,80" font_size="20" move_width="10" /></Contents></Dialog>)",
                         id, roles, content));
        return RunningScene().Add(ChatSprite::create(id)).At(320, 480);
    }

    int m_nLastId = 900000;
};

TEST_F(DialogueTest, TheFirstOfADuplicateWinsAndWhatIsMissingReadsAsEmpty)
{
    Read(R"(<Dialog ID="9001" bg="first"><Roles><Role RNum="1" res="a" /><Role RNum="1" res="b" /></Roles>
            <Contents Time_speed="0.05" col_space="-2" /></Dialog><Dialog ID="9002" /><Dialog ID="9001" bg="second" />)");
    CatLayer& holder = *CatLayer::getInstance();
    // The list keeps file order and repeats, 9001 twice, while the records below keep the first
    // entry for a number. Role numbers follow the same pattern: 1, 1 in the list, but one role
    // with res "a".
    EXPECT_THAT(holder.vec_num, ElementsAre(9001, 9002, 9001));
    EXPECT_EQ(holder.getInfo().at(9001).Dialog.bg, "first");
    EXPECT_EQ(holder.getInfo().at(9001).Roles.at(1).res, "a");
    EXPECT_THAT(holder.getIndex_num().at(9001).RoleNumbers, ElementsAre(1, 1));
    EXPECT_EQ(holder.getIndex_num().at(9001).col_space, -2);
    EXPECT_EQ(holder.getIndex_num().at(9002).RoleCount, 0);
    // A dialogue without contents and a number that was never read both give null.
    EXPECT_EQ(ChatSprite::create(9002), nullptr);
    EXPECT_EQ(ChatSprite::create(9003), nullptr);
}

TEST_F(DialogueTest, ABadFileGivesNoDialoguesAndTheLaunchGoesOn)
{
    // The game is already running from SetUp, so it has to stop before a launch can read the
    // replaced file.
    m_game.Stop();
    ASSERT_TRUE(WriteFile(m_game.OverlayFolder() / "config/ChatBox_Conf_Chat.xml", "rubbish"));
    EXPECT_TRUE(m_game.Launch());
    EXPECT_TRUE(CatLayer::getInstance()->getInfo().empty());
    // The default of -1 tells a stored zero from a count that was never stored.
    EXPECT_EQ(GetStore().GetInt(CatLayer::kCountKey, -1), 0);
    // Takes the logged errors out while counting them, so none are left behind.
    EXPECT_EQ(std::exchange(m_game.Errors(), {}).size(), 1u);
}

TEST_F(DialogueTest, RevealsLineByLineUndisturbedByAnother)
{
    // Lines of 5 and 3 characters take 5 + 3 = 8 steps of 0.1 seconds. The waits end halfway
    // between steps, at 0.55, 0.65, 0.75 and 0.85, so small timing errors do not matter.
    ChatSprite& chat = Show(R"(CNum="1" word="900001" char_len="5,3" char_pos="100,150,120")");
    EXPECT_TRUE(chat.RevealedArea().empty());
    const Vec2 corner = chat.Center() + Vec2(100 - 320, 120 - 92);
    m_game.Wait(0.55);
    // Five steps of move_width 10 plus 20 make the width 70. The sixth step opens the second line
    // with 10 + 20 = 30, placed 25 lower: font size 20 plus col_space 5.
    EXPECT_THAT(chat.RevealedArea(), ElementsAre(Rect(corner, {70, 30})));

    Show(R"(CNum="1" word="900001" char_len="1" char_pos="0,9,0")");
    m_game.Wait(0.1);
    EXPECT_THAT(chat.RevealedArea(), ElementsAre(Rect(corner, {70, 30}), Rect(corner - Vec2(0, 25), {30, 25})));
    m_game.Wait(0.1);
    EXPECT_TRUE(chat.IsRevealing());
    m_game.Wait(0.1);
    EXPECT_FALSE(chat.IsRevealing());
}

TEST_F(DialogueTest, FaultyContentShowsTheTextWholeOrNotAtAll)
{
    // The first three have a faulty reveal: no lengths, a line of length 0, or two position
    // numbers instead of three. Their text appears at once. The others have an unexpected CNum,
    // broken markup or a word without text, and show nothing.
    const std::pair<const char*, bool> cases[] = {
        {R"(CNum="1" word="900001" char_len="" char_pos="1,2,3")", true},
        {R"(CNum="1" word="900001" char_len="4,0" char_pos="1,2,3")", true},
        {R"(CNum="1" word="900001" char_len="4" char_pos="1,2")", true},
        {R"(CNum="2" word="900001" char_len="4" char_pos="1,2,3")", false},
        {R"(CNum="1" word="900002" char_len="4" char_pos="1,2,3")", false},
        {R"(CNum="1" word="900003" char_len="4" char_pos="1,2,3")", false},
    };
    for (const auto& [content, showsText] : cases) {
        ChatSprite& chat = Show(content);
        EXPECT_FALSE(chat.IsRevealing()) << content;
        EXPECT_EQ(chat.ChildCount(), showsText ? 1 : 0) << content;
        EXPECT_EQ(dev::IsVisible("Hi there"), showsText) << content;
        // Otherwise the next case could find this text and pass or fail because of it.
        chat.RemoveFromParent();
    }
}

TEST_F(DialogueTest, RolesComeInTurnAndOnlyTheFirstFigureStays)
{
    ChatSprite& chat = Show("", R"(
        <Role RNum="1" R_Type="0" pos="9,9" ArmRes="GameLayer/actions/Monster.ExportJson" playIndex="1,1" time="0.2" />
        <Role RNum="2" R_Type="1" pos="9,9" res="Guide/Bg.png" scale="1" main_flag="1" />
        <Role RNum="3" R_Type="1" pos="9" res="Guide/Bg.png" />
        <Role RNum="4" R_Type="11" pos="9,9" res="Guide/Bg.png" />)");
    // Counted before any time passes. The counts then go from 1 to 3 by 0.3 seconds, after a first
    // role with a time of 0.2, and down to 2 by 1.8 seconds.
    EXPECT_EQ(chat.ChildCount(), 1);
    EXPECT_NE(chat.ChildByTag(ChatSprite::kTagMainRole), nullptr);
    m_game.Wait(0.3);
    EXPECT_EQ(chat.ChildCount(), 3);
    m_game.Wait(1.5);
    EXPECT_EQ(chat.ChildCount(), 2);
}

TEST_F(DialogueTest, EveryDialogueOfTheGameFitsItsBoxAndIsWhollyRevealed)
{
    for (const int id : CatLayer::getInstance()->vec_num) {
        SCOPED_TRACE(id);
        const Ref<ChatSprite> chat = ChatSprite::create(id);
        ASSERT_TRUE(chat);
        RunningScene().Add(chat);
        ASSERT_TRUE(m_game.WaitUntil([&] { return !chat->IsRevealing(); }, 5));
        const RichText* text = dev::FindShown<RichText>();
        ASSERT_NE(text, nullptr);
        EXPECT_LE(text->TextSize().height, text->Height());
        // No area means that the text is shown whole, so there is nothing to measure.
        if (const std::vector<Rect> area = chat->RevealedArea(); !area.empty()) {
            const Rect box = text->BoundingBox();
            // The last line must reach down to the bottom of the text, within 1. With a box top of
            // 200 and text 60 high, its lower edge may be at 141 at most. The first line must then
            // be as wide as the whole text.
            EXPECT_LE(area.back().y, box.Top() - text->TextSize().height + 1);
            EXPECT_GE(area.front().Right(), box.x + text->TextSize().width);
        }
        chat->RemoveFromParent();
    }
}

} // namespace
