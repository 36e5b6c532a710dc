/*
 * Checks who hears a touch, a key or typed text, and what menus, text fields, scroll views and
 * tables do with it. Input is queued on the director's input and delivered by the next step, so a
 * test sends events, steps and then reads the log. Delivery runs from front to back until a
 * listener swallows or consumes the event. Widgets are set up in code, and some tests change them
 * between two events of one touch.
 */
#include "engine/EngineTest.h"
#include "engine/nodes/TableView.h"
#include "engine/text/TextField.h"

using namespace engine;

namespace {

class InputTest : public EngineTest {
protected:
    InputTest() { WritePicture("button.png", 20, 20, colors::kRed); }

    // The node has no size or bounds test, so it hears touches wherever they land.
    Node& Listener(Node& parent, const std::string& name, bool swallows = false)
    {
        Node& node = parent.Add<Node>();
        node.OnTouch({.ended = Note(name), .swallows = swallows});
        return node;
    }

    Input& input = director.GetInput();
};

TEST_F(InputTest, TouchesGoFrontToBack)
{
    Node& parent = Listener(Root(), "parent");
    Listener(parent, "child");
    // Its z of -1 puts it behind its own parent, so it hears after it. Being far away and fully
    // transparent makes no difference.
    Listener(parent, "behind").Z(-1).At(-9999, 0).Faded(0);
    Node& sibling = Listener(Root(), "sibling");
    Listener(Root(), "raised").Z(-5).SetGlobalZ(1);
    Listener(director.Overlay(), "overlay");
    Tap({5, 5});
    EXPECT_EQ(TakeLog(), "overlay raised sibling child parent behind");

    // Now behind the parent, the sibling is cut off by the swallowing, and so is the child that
    // lies behind the parent.
    sibling.SetZOrder(-1);
    parent.SwallowTouches();
    Tap({5, 5});
    EXPECT_EQ(TakeLog(), "overlay raised child parent");
}

TEST_F(InputTest, OnlyClaimersHearTheRestAndOnlyAClaimSwallows)
{
    Root().Add<Node>().OnTouch({.moved = [&](const Touch& touch) { log += std::to_string(int(touch.Delta().x)); }});
    // This node is in front but refuses the touch, so it gets no move and the touch passes on to
    // the node behind. That one has no began handler, which counts as claiming, and logs 12 - 5 =
    // 7.
    Root().Add<Node>().OnTouch({.began = [](const Touch&) { return false; }, .moved = Note("refuser")});
    input.TouchDown({5, 5});
    input.TouchMove({12, 5});
    Step();
    EXPECT_EQ(log, "7");
}

TEST_F(InputTest, AMenuFiresOnlyAVisibleEnabledButtonThatIsStillThere)
{
    using Change = std::function<void(Button&)>;
    const Change nothing = [](Button&) {};
    // The first change is made before the finger goes down, the second while it is down. "behind"
    // means that the menu let the touch through; an empty log means that it took the touch but did
    // not fire.
    const struct {
        const char* name;
        Change before;
        Change between;
        const char* expected;
    } cases[] = {
        {"plain", nothing, nothing, "fired"},
        {"disabled", [](Button& b) { b.SetEnabled(false); }, nothing, "behind"},
        {"hidden ancestor", [](Button& b) { b.Parent()->Parent()->SetVisible(false); }, nothing, "behind"},
        {"elsewhere", [](Button& b) { b.At(80, 80); }, nothing, "behind"},
        {"removed", nothing, [](Button& b) { b.RemoveFromParent(); }, ""},
        {"slid off", nothing,
         [&](Button&) {
             input.TouchMove({90, 90});
         },
         ""},
        {"menu switched off", nothing, [](Button& b) { b.Parent()->SetTouchEnabled(false); }, ""},
    };
    Listener(Root(), "behind");
    for (const auto& [name, before, between, expected] : cases) {
        Node& panel = Root().Add<Node>();
        // The reference keeps the button alive, so it can still be asked about after it has been
        // removed.
        const Ref<Button> button = Hold(panel.Add<Menu>().Add<Button>("button.png", "", Note("fired")).At(50, 50));
        before(*button);
        // The button is 20 wide and centred on (50, 50), so it reaches from 40 to 60 and takes in
        // this point.
        input.TouchDown({55, 45});
        Step();
        between(*button);
        input.TouchUp({55, 45});
        Step();
        EXPECT_EQ(TakeLog(), expected) << name;
        EXPECT_FALSE(button->IsPressed()) << name;
        panel.RemoveFromParent();
    }
}

TEST_F(InputTest, AMenuWithItsListenerOffTakesTouchesByHand)
{
    Menu& menu = Root().Add<Menu>();
    menu.Add<Button>("button.png", "", Note("fired")).At(50, 50);
    menu.SetTouchEnabled(false);
    Tap({50, 50});
    EXPECT_EQ(log, "");
    // Called directly, the menu answers without a step and whatever the state of its listener.
    EXPECT_TRUE(menu.TouchBegan({{50, 50}}));
    menu.TouchEnded({{50, 50}});
    EXPECT_EQ(log, "fired");
}

TEST_F(InputTest, KeysGoFrontFirstUntilConsumed)
{
    // Nodes added later are in front, so the key starts at the last name and stops where true is
    // returned.
    for (const std::string name : {"back", "middle", "front"}) {
        Root().Add<Node>().OnKey([this, name](Key) {
            Note(name)();
            return name == "middle";
        });
    }
    input.PressKey(Key::Back);
    Step();
    EXPECT_EQ(log, "front middle");
}

TEST_F(InputTest, ATextFieldAsksItsDelegateBeforeItChanges)
{
    TextField& field = Root().Add<TextField>("Name", "Arial", 20);
    // The delegate sees the text as it was before the insertion. The entries come from a, the
    // refused x, 金 and Enter; Backspace does not ask.
    field.SetDelegate({.mayInsert = [&](TextField& self, std::string_view text) {
        log += '[' + self.Text() + ']';
        return text != "x";
    }});
    EXPECT_EQ(field.Describe(), "Name");
    ASSERT_TRUE(field.Focus());
    for (const char* text : {"a", "x", "金"}) {
        input.TypeText(text);
    }
    // Takes away 金 whole, though it is three bytes long.
    input.PressKey(Key::Backspace);
    // Enter adds nothing and ends the focus, so what is typed next is lost.
    input.PressKey(Key::Enter);
    input.TypeText("late");
    Step();
    EXPECT_EQ(log, "[][a][a][a]");
    EXPECT_EQ(field.Text(), "a");
}

TEST_F(InputTest, AScrollViewSpringsBackFromADragButNotFromAnOffsetSetByCode)
{
    ScrollView& view = Root().Add<ScrollView>(Size(100, 100));
    view.Container().SetContentSize({100, 300});
    // The content is 300 tall in a view of 100, so offsets from -200 to 0 are within range. This
    // one is 50 outside, and stays because code set it.
    view.SetContentOffset({0, 50});
    Step(60);
    EXPECT_EQ(view.ContentOffset(), Vec2(0, 50));

    view.SetContentOffset({0, -150});
    input.TouchDown({50, 90});
    // The finger goes down by 80, from -150 to -230, which is 30 past the limit. Its sideways move
    // is ignored, as the content is no wider than the view.
    input.TouchMove({20, 10});
    Step();
    EXPECT_EQ(view.ContentOffset(), Vec2(0, -230));
    input.TouchUp({20, 10});
    Step(60);
    EXPECT_EQ(view.ContentOffset(), Vec2(0, -200));
}

TEST_F(InputTest, ATableBuildsOnlyItsVisibleCellsFromTheBottom)
{
    TableView& table = Root().Add<TableView>(
        Size(100, 100), TableSource{.count = [] { return 10; },
                                    .cellSize = [](int) { return Size(100, 40); },
                                    .fill = [&](Node&, int index) { log += std::to_string(index); },
                                    .tapped = [&](int index) { log += "tap" + std::to_string(index); }});
    table.Reload();
    // Cells 0, 1 and 2 start at 0, 40 and 80, so they reach into the 100 visible units.
    EXPECT_EQ(TakeLog(), "012");
    // Now 90 to 190 is visible. Cell 2 is kept, 3 and 4 are filled without waiting for a step, and
    // 0 and 1 are let go.
    table.SetContentOffset({0, -90});
    EXPECT_EQ(TakeLog(), "34");
    EXPECT_EQ(table.CellAt(1), nullptr);
    // Height 50 in the view is 140 in the content, inside cell 3, which spans 120 to 160.
    Tap({50, 50});
    EXPECT_EQ(TakeLog(), "tap3");
}

} // namespace
