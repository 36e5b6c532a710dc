/*
 * Drives a real scene tree through frames and compares what happened with exact expectations,
 * mostly on a text log. The fixture-based tests add nodes under Root(), arm actions, timers,
 * touches or observers, then call Step() to let a frame pass. Callbacks made with Note and the
 * Diarist layer append to one shared string, so a single comparison checks both which events
 * occurred and their order. TakeLog() starts the next comparison afresh. The last two tests create
 * their own Director, because window size and director lifetime are what they vary.
 */
#include "engine/EngineTest.h"

using namespace engine;

namespace {

using NodeTest = EngineTest;

/// Writes its life story into a log.
class Diarist : public Layer {
public:
    Diarist(std::string& log, std::string name) : m_log(log), m_strName(std::move(name)) { Write("made"); }
    ~Diarist() override { Write("gone"); }

private:
    // Entries look like "a:enter " with a trailing space, which the expected strings must repeat.
    void Write(const char* event) { m_log += m_strName + ':' + event + ' '; }
    void OnEnter() override { Write("enter"); }
    void OnEnterTransitionDidFinish() override { Write("arrived"); }
    void OnExitTransitionDidStart() override { Write("leaving"); }
    void OnExit() override { Write("exit"); }

    // Held by reference and written even from the destructor, so the string must outlive the
    // layer.
    std::string& m_log;
    std::string m_strName;
};

TEST_F(NodeTest, TagsFindTheFirstChildByZThenInsertion)
{
    // Left untagged on purpose: looking up kNoTag must return null although a child without a tag
    // exists.
    Root().Add<Node>();
    Node& high = Root().Add<Node>().Z(5).Tagged(7);
    Node& first = Root().Add<Node>().Z(1).Tagged(7);
    Node& second = Root().Add<Node>().Z(1).Tagged(7);
    EXPECT_EQ(Root().ChildByTag(kNoTag), nullptr);
    EXPECT_EQ(Root().ChildByTag<Sprite>(7), nullptr);
    // Each round removes the match just found, exposing the next: z 1 in insertion order, then z
    // 5. The final round finds nothing, and removing a missing tag must be harmless.
    for (Node* expected : std::initializer_list<Node*>{&first, &second, &high, nullptr}) {
        EXPECT_EQ(Root().ChildByTag(7), expected);
        Root().RemoveChildByTag(7);
    }
}

TEST_F(NodeTest, ChildrenArePlacedFromTheParentsCorner)
{
    // The corner lies (-10, -5) from the centre anchor. Scaling gives (-20, -10), the clockwise
    // quarter turn gives (-10, 20), and adding the position gives (40, 70).
    Node& board = Root().Add<Node>().Sized(20, 10).Anchored(anchors::kCenter).At(50, 50).Scaled(2).Rotated(90);
    EXPECT_THAT(board.ToWorld({0, 0}), IsNear(40, 70));
    EXPECT_THAT(board.ToLocal({60, 30}), IsNear(20, 10));
    EXPECT_THAT(board.BoundingBox().Origin(), IsNear(40, 30));

    Layer& layer = Root().Add<Layer>().At(10, 0);
    EXPECT_THAT(layer.ToWorld({0, 0}), IsNear(10, 0));
    // The layer's position places its corner, yet scaling pivots on (50, 50) inside it: 10 + 50 -
    // 25 = 35 and 0 + 50 - 25 = 25.
    layer.SetScale(0.5f);
    EXPECT_THAT(layer.ToWorld({0, 0}), IsNear(35, 25));
}

TEST_F(NodeTest, ANodeMayBeRemovedWithItsParentInsideEachKindOfCallback)
{
    WritePicture("red.png", 20, 20, colors::kRed);
    Write("blob.json", kAnimation);
    using Remove = std::function<void()>;
    const std::pair<const char*, std::function<void(Node&, Remove)>> cases[] = {
        {"action", [](Node& node, Remove remove) { node.Run(Sequence(Call(remove), Call([] { FAIL(); }))); }},
        {"parallel",
         [](Node& node, Remove remove) {
             node.Run(Parallel(Call(remove), MoveBy(1, {1, 1})));
         }},
        {"repeat", [](Node& node, Remove remove) { node.Run(Repeat(Call(remove), 3)); }},
        {"timer", [](Node& node, Remove remove) { node.Every(0, "tick", remove); }},
        {"one-shot", [](Node& node, Remove remove) { node.After(0, "once", remove); }},
        {"notification", [](Node& node, Remove remove) { node.Observe("go", remove); }},
        {"touch began", [](Node& node, Remove remove) { node.OnTouch({[=](auto&) { return remove(), true; }}); }},
        {"touch ended", [](Node& node, Remove remove) { node.OnTouch({.ended = remove}); }},
        {"key", [](Node& node, Remove remove) { node.OnKey([=](Key) { return remove(), false; }); }},
        {"button", [](Node& node, Remove remove) { node.Add<Menu>().Add<Button>("red.png", "", remove); }},
        {"armature", [](Node& node, Remove remove) { node.Add<Armature>("blob.json").Play(0).OnComplete(remove); }},
    };
    // Every case receives all the stimuli below, but only the one it armed may fire, and only
    // once.
    for (const auto& [name, arm] : cases) {
        SCOPED_TRACE(name);
        Node& parent = Root().Add<Node>();
        const Handle<Node> node = parent.Add<Node>();
        int calls = 0;
        // The handle is captured by value and must still resolve after the removal, since the
        // node's own callback is running. Removing the parent twice checks that the second call
        // does nothing.
        arm(*node, [&parent, &calls, node] {
            parent.RemoveFromParent();
            parent.RemoveFromParent();
            ASSERT_TRUE(node);
            EXPECT_FALSE(node->IsRunning());
            ++calls;
        });
        Post("go");
        Post("go");
        director.GetInput().PressKey(Key::Back);
        Tap({1, 1});
        Step(40);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(node);
    }
}

TEST_F(NodeTest, RemovalCancelsWhatIsDueLaterInTheFrame)
{
    Node& victim = Root().Add<Node>();
    Root().Run(Call([&] { victim.RemoveFromParent(); }));
    Node& child = victim.Add<Node>().Run(Call(Note("action")));
    // A zero delay makes the timer due in the same frame as the removal, so only cancellation can
    // keep it out of the log.
    child.After(0, "timer", Note("timer"));
    Step();
    EXPECT_EQ(log, "");
}

TEST_F(NodeTest, AHeldNodeOutlivesRemovalAndAMovedOneKeepsItsActions)
{
    const Ref<Node> held = Hold(Root().Add<Node>().Run(Delay(9)));
    const Handle<Node> handle = held;
    // Adding a node that already has a parent moves it, and its pending Delay survives. Removing
    // the new parent later does drop the action, although the held reference keeps the node alive.
    Root().Add<Node>().Add(held);
    EXPECT_EQ(held->ActionCount(), 1);

    held->Parent()->RemoveFromParent();
    Step();
    EXPECT_TRUE(handle);
    EXPECT_FALSE(handle.IsChild());
    EXPECT_EQ(held->ActionCount(), 0);

    Root().Add(held).Run(Call(Note("again")));
    Step();
    EXPECT_EQ(log, "again");
}

TEST_F(NodeTest, ANodeWhoseInitFailsIsNotAdded)
{
    struct Refuser : Node {
        bool init() override { return false; }
    };
    EXPECT_EQ(Make<Refuser>(), nullptr);
    // A failed Add still returns a node that can be chained on, so callers need no null check; its
    // null parent reveals the failure.
    EXPECT_EQ(Root().Add<Refuser>().At(1, 1).Parent(), nullptr);
}

TEST_F(NodeTest, TheSceneChangesAtTheEndOfTheFrame)
{
    ReplaceScene(MakeScene<Diarist>(log, "a"));
    Step();
    EXPECT_EQ(TakeLog(), "a:made a:enter a:arrived ");

    Root().Run(Call([&] { ReplaceScene(MakeScene<Diarist>(log, "b")); }));
    // The old scene finishes its frame: this timer fires after the replacement is requested but
    // before "a" leaves. "a" is destroyed before "b" enters.
    Root().After(0, "late", [&] { log += "timer "; });
    Step();
    EXPECT_EQ(TakeLog(), "b:made timer a:leaving a:exit a:gone b:enter b:arrived ");
}

TEST_F(NodeTest, AFadeSwapsHalfWayAndBlocksTouches)
{
    Ref<Scene> next = MakeScene<Diarist>(log, "b");
    next->OnTouch({.ended = Note("tap")});
    ReplaceScene(std::move(next), {.seconds = 1});
    // The fade spans 30 + 1 + 29 steps. The new scene enters on step 31, just past the middle, and
    // arrives at the end; the tap in between must leave no trace.
    Step(30);
    EXPECT_EQ(TakeLog(), "b:made ");
    Step();
    Tap({1, 1});
    EXPECT_EQ(TakeLog(), "b:enter ");
    Step(29);
    EXPECT_EQ(TakeLog(), "b:arrived ");
    Tap({1, 1});
    EXPECT_EQ(TakeLog(), "tap");
}

TEST_F(NodeTest, NotificationsAreSynchronousReentrantAndEndWithTheirObserver)
{
    Node& a = Root().Add<Node>();
    Node& b = Root().Add<Node>();
    // Posting 2 nests posts of 1 and 0, each logged before the next begins, giving "210". The
    // innermost call stops b before any of the three posts has reached it.
    a.Observe("count", [&](int value) {
        log += std::to_string(value);
        if (value > 0) {
            Post("count", value - 1);
        }
        b.StopObserving("count");
    });
    // A second observer for the same name on the same node is ignored, so "twice" never appears.
    a.Observe("count", Note("twice"));
    b.Observe("count", Note("b"));
    {
        Observer brief;
        brief.Observe("count", Note("brief"));
    }
    Post("count", 2);
    EXPECT_EQ(TakeLog(), "210");

    a.RemoveFromParent();
    Step();
    Post("count");
    EXPECT_EQ(log, "");
}

TEST(DirectorTest, TheWindowSizeFollowsThePolicy)
{
    // The width ratio is 1080 / 640 = 1.6875 and the height ratio 2160 / 960 = 2.25. Fixed width
    // gives a height of 2160 / 1.6875 = 1280; fixed height gives a width of 1080 / 2.25 = 480.
    const std::pair<ResolutionPolicy, Size> cases[] = {{ResolutionPolicy::ShowAll, {640, 960}},
                                                       {ResolutionPolicy::FixedWidth, {640, 1280}},
                                                       {ResolutionPolicy::FixedHeight, {480, 960}}};
    for (const auto& [policy, expected] : cases) {
        Director director({1080, 2160});
        director.SetDesignResolution({640, 960}, policy);
        EXPECT_EQ(WindowSize(), expected);
    }
}

TEST(DirectorTest, ANodeMayOutliveItsDirector)
{
    // Declared outside the block so that it survives the first director with an observer and a
    // timer still attached. It is also destroyed after the second director, as locals go in
    // reverse order.
    Ref<Node> survivor;
    {
        Director director;
        survivor = Hold(RunningScene().Add<Node>());
        survivor->Observe("x", [] {});
        survivor->Every(1, "x", [] {});
    }
    Director director;
    RunningScene().Add(survivor).Run(MoveBy(0, {1, 0}));
    director.Step();
    EXPECT_EQ(survivor->X(), 1);
}

} // namespace
