/*
 * Pins down when actions, timers and animations run and how they share a frame. Each test starts
 * some on nodes, advances by whole steps, 60 to a second, and reads the log, a value or a count.
 * Much of it rests on one rule: work started from a callback waits for the next frame, and actions
 * run in the order they were started, whichever node they belong to.
 */
#include "engine/EngineTest.h"

using namespace engine;

namespace {

class ActionTest : public EngineTest {
protected:
    Node& node = Root().Add<Node>();
};

TEST_F(ActionTest, AFrameRunsInputThenActionsThenAnimationsThenTimers)
{
    // The timer is set up first and the touch last, so a frame that followed the order of set-up
    // would give another log.
    node.After(0, "timer", Note("timer"));
    // With its file missing, the playback has no length and completes in the first frame.
    node.Add<Armature>("missing.json").Play(0).OnComplete(Note("animation"));
    node.Add<Node>().Run(Call(Note("first")));
    node.Run(Call(Note("second")));
    node.OnTouch({.ended = Note("touch")});
    director.GetInput().Tap({1, 1});
    EXPECT_EQ(log, "");
    Step();
    EXPECT_EQ(log, "touch first second animation timer");
}

TEST_F(ActionTest, WhatACallbackStartsWaitsForTheNextFrame)
{
    // Timers run after actions within a frame, yet the timer started here also waits, so nothing
    // new slips into the frame under way.
    Node& other = Root().Add<Node>();
    node.Run(Call([&] {
        Note("started")();
        other.Run(Call(Note("action")));
        other.After(0, "timer", Note("timer"));
        node.Run(Call(Note("own")));
    }));
    Step();
    EXPECT_EQ(TakeLog(), "started");
    Step();
    EXPECT_EQ(TakeLog(), "action own timer");
}

TEST_F(ActionTest, ActionsAndTimersWaitForTheRunningSceneButNotForVisibility)
{
    const Ref<Node> outside = Make<Node>();
    outside->Hidden().Run(Sequence(Delay(0.5f), Call(Note("action"))));
    outside->After(0.5f, "timer", Note("timer"));
    // These 60 steps count for nothing while the node is outside the running scene. Half a second
    // is 30 steps, so 29 after joining are one too few.
    Step(60);
    Root().Add(outside);
    Step(29);
    EXPECT_EQ(log, "");
    Step();
    EXPECT_EQ(log, "action timer");
}

TEST_F(ActionTest, ASequenceCarriesOvershootAndRunsInstantStepsAtOnce)
{
    // The delay ends halfway through step 2. The half step left over passes both calls and goes to
    // the move: 120 units a second for 1/120 second is 1 unit.
    node.Run(Sequence(Delay(1.5f * kStepSeconds), Call(Note("a")), Call(Note("b")), MoveBy(1, {120, 0})));
    Step(2);
    EXPECT_EQ(log, "a b");
    EXPECT_THAT(node.Position(), IsNear(1, 0));
}

TEST_F(ActionTest, RepeatsKeepTimeAndCount)
{
    int limited = 0;
    int endless = 0;
    int instant = 0;
    node.Run(Repeat(Sequence(Delay(0.11f), Call([&] { ++limited; })), 3));
    node.Run(Forever(Sequence(Delay(0.11f), Call([&] { ++endless; }))));
    node.Run(Forever(Call([&] { ++instant; })));
    // 660 steps are 11 seconds, or 100 rounds of 0.11. If a round dropped its overshoot it would
    // take 7 whole steps, and 660 steps would hold just 94.
    Step(660);
    EXPECT_EQ(limited, 3);
    EXPECT_EQ(endless, 100);
    // An endless repeat of something without length runs once a frame; looping until time was used
    // up would never return.
    EXPECT_EQ(instant, 660);
    EXPECT_EQ(node.ActionCount(), 2);
}

TEST_F(ActionTest, MovesAddUpAndTheLastScaleWins)
{
    // Each move adds its own share to the position, so the two combine to (60, 30). A scale sets
    // its value outright, so the one started later overwrites the other.
    node.Run(MoveTo(1, {60, 0})).Run(MoveBy(0.5f, {0, 30})).Run(ScaleTo(1, 5)).Run(ScaleTo(1, 3));
    Step(60);
    EXPECT_THAT(node.Position(), IsNear(60, 30));
    EXPECT_EQ(node.Scale(), 3);
    EXPECT_EQ(node.ActionCount(), 0);
}

TEST_F(ActionTest, EachKindPassesThroughItsMiddleAndEndsExactly)
{
    // Several cases run this same action, so a run must not leave its progress behind in it.
    const Action move = MoveTo(1, {100, 0});
    // Middles are read at half time. Ease in squares it, 0.5 * 0.5 = 0.25, and ease out takes the
    // root, 0.7071. Turning to 340 goes back by 20, so halfway is -10, read as 350. The eased
    // sequence is a quarter of the way through its whole second, which is half of its first move,
    // so 4 of 8.
    const struct {
        const char* name;
        Action action;
        float (Node::*read)() const;
        float middle;
        float end;
    } cases[] = {
        {"to reads its start late", Sequence(Place({20, 0}), move), &Node::X, 60, 100},
        {"bezier", BezierBy(1, {0, 40}, {10, 40}, {10, 0}), &Node::Y, 30, 0},
        {"spline", SplineBy(1, {{0, 0}, {10, 50}, {20, 7}}), &Node::Y, 50, 7},
        {"short way round", RotateTo(1, 340), &Node::Rotation, 350, 340},
        {"any amount", RotateBy(1, 720), &Node::Rotation, 360, 720},
        {"scale by", ScaleBy(1, 1, 3), &Node::ScaleY, 2, 3},
        {"speed", Speed(MoveTo(2, {100, 0}), 2), &Node::X, 50, 100},
        {"parallel", Parallel(MoveTo(0.25f, {100, 0}), Delay(1)), &Node::X, 100, 100},
        {"in", EaseIn(move, 2), &Node::X, 25, 100},
        {"out", EaseOut(move, 2), &Node::X, 70.71f, 100},
        {"sine", SineIn(move), &Node::X, 29.29f, 100},
        {"cubic", CubicOut(move), &Node::X, 87.5f, 100},
        {"bounce", BounceOut(move), &Node::X, 76.56f, 100},
        {"elastic", ElasticOut(move, 1), &Node::X, 103.125f, 100},
        {"elastic of period 0", ElasticInOut(move, 0), &Node::X, 50, 100},
        {"eased sequence", EaseIn(Sequence(MoveBy(0.5f, {8, 0}), MoveBy(0.5f, {2, 0})), 2), &Node::X, 4, 10},
    };
    for (const auto& [name, action, read, middle, end] : cases) {
        Node& runner = Root().Add<Node>().Run(action);
        Step(30);
        EXPECT_NEAR((runner.*read)(), middle, 0.01f) << name;
        Step(30);
        // The middle is allowed rounding, but the end has to be hit exactly.
        EXPECT_EQ((runner.*read)(), end) << name;
        EXPECT_EQ(runner.ActionCount(), 0) << name;
    }
}

TEST_F(ActionTest, StoppingKeepsTheValueAndCancelsCallbacksOfThatFrame)
{
    constexpr int kTag = 4;
    // Both sequences are due in frame 30. This one was started first, so it stops the other before
    // its last step and callback, leaving 29 of the 30 units.
    Root().Run(Sequence(Delay(0.5f), Call([&] { node.StopAction(kTag); })));
    node.Run(Sequence(MoveBy(0.5f, {30, 0}), Call(Note("arrived"))), kTag);
    Step(40);
    EXPECT_THAT(node.Position(), IsNear(29, 0));
    EXPECT_EQ(log, "");
    EXPECT_FALSE(node.HasAction(kTag));
}

TEST_F(ActionTest, PausingFreezesOnlyWhatTheNodeItselfHasRunning)
{
    Node& child = node.Add<Node>().Run(Call(Note("child")));
    node.Run(Call(Note("before")));
    node.After(0, "timer", Note("timer"));
    // The pause takes in what the node has at this moment. An action added afterwards runs at
    // once, and children carry on.
    node.Pause();
    node.Run(Call(Note("after")));
    Step(5);
    EXPECT_EQ(TakeLog(), "child after");
    EXPECT_FALSE(child.IsPaused());
    node.Resume();
    Step();
    EXPECT_EQ(TakeLog(), "before timer");
}

TEST_F(ActionTest, TheTimeScaleSurvivesASceneChangeAndSparesTheOverlay)
{
    WritePicture("red.png", 10, 10, colors::kRed);
    Write("blob.json", kAnimation);
    director.SetTimeScale(2);
    ReplaceScene(Make<Scene>());
    // The scene change is carried out in a step, so Root() gives the new scene from here on.
    Step();
    Node& scaled = Root().Add<Node>().Run(MoveBy(1, {60, 0}));
    scaled.After(0.3f, "timer", Note("timer"));
    scaled.Add<Armature>("blob.json").Play("slide").OnComplete(Note("animation"));
    Node& above = director.Overlay().Add<Node>().Add<Node>().Run(MoveBy(1, {60, 0}));
    above.After(0.3f, "timer", Note("overlay"));
    // Ten steps count as twenty in the scene. The 0.3 second timer needs 18, so it is heard after
    // 9 real steps, and the half-second animation after 15. The overlay keeps real time, so its
    // timer takes 18 steps.
    Step(10);
    EXPECT_THAT(scaled.Position(), IsNear(20, 0));
    EXPECT_THAT(above.Position(), IsNear(10, 0));
    EXPECT_EQ(TakeLog(), "timer");
    Step(10);
    EXPECT_EQ(TakeLog(), "animation overlay");
}

// The three end in frame 30. Neither the order of the nodes nor the number of parts in a sequence
// changes the order of the calls.
TEST_F(ActionTest, ActionsThatEndTogetherCallBackInStartOrder)
{
    Node& later = Root().Add<Node>();
    later.Run(Sequence(Delay(0.5f), Call(Note("first"))));
    node.Run(Sequence(MoveBy(0.5f, {1, 0}), Call(Note("second"))));
    later.Run(Sequence(Delay(0.25f), Delay(0.25f), Call(Note("third"))));
    Step(30);
    EXPECT_EQ(log, "first second third");
}

TEST_F(ActionTest, TheCountLeavesOutChildrenAndAnimationPlayback)
{
    WritePicture("red.png", 10, 10, colors::kRed);
    Write("blob.json", kAnimation);
    node.Add<Node>().Run(Delay(1));
    Armature& blob = node.Add<Armature>("blob.json").Play("idle");
    node.Run(Sequence(Delay(0.5f), Call([&] { log = std::to_string(node.ActionCount()); })));
    EXPECT_EQ(node.ActionCount(), 1);
    EXPECT_EQ(blob.ActionCount(), 0);
    Step(30);
    EXPECT_EQ(log, "1") << "still running while it calls back";
    EXPECT_EQ(node.ActionCount(), 0);
    EXPECT_EQ(blob.ActionCount(), 0);
}

TEST_F(ActionTest, ATimerKeepsItsRemainderAndFiresAtMostOnceAFrame)
{
    int slow = 0;
    int fast = 0;
    float heard = 0;
    // 0.025 seconds is 1.5 frames. By keeping the remainder the timer fires 40 times in a second,
    // and the seconds it is handed add up to 1.
    node.Every(0.025f, "slow", [&](float seconds) {
        ++slow;
        heard += seconds;
    });
    node.Every(0.001f, "fast", [&] { ++fast; });
    Step(60);
    EXPECT_EQ(slow, 40);
    EXPECT_NEAR(heard, 1, 1e-4);
    EXPECT_EQ(fast, 60);

    // Repeating a name that is already in use changes the interval but keeps the first callback:
    // two more counts in this second, and nothing in the log.
    node.Every(0.5f, "fast", Note("replaced"));
    Step(60);
    EXPECT_EQ(fast, 62);
    EXPECT_EQ(log, "");
}

TEST_F(ActionTest, AOneShotRestartsWhenScheduledAgain)
{
    node.After(0.5f, "once", Note("stale"));
    Step(20);
    // Unlike Every, scheduling After again takes the new callback and starts the wait over. By
    // step 49 the stale one would have fired.
    node.After(0.5f, "once", [&] {
        log += "first";
        node.After(0.5f, "once", Note("second"));
    });
    Step(29);
    EXPECT_EQ(log, "");
    // The first fires on the first of these steps. The second, scheduled from inside it, has then
    // had 29 of its 30.
    Step(30);
    EXPECT_EQ(log, "first");
    Step(60);
    EXPECT_EQ(log, "first second");
    EXPECT_FALSE(node.HasTimer("once"));
}

TEST_F(ActionTest, ATimerMayStopAllOthers)
{
    // The stopper runs before the victim and cancels it within the same frame, and itself too. The
    // timer it adds afterwards survives and runs once.
    node.Every(0, "stopper", [&] {
        node.StopAllTimers();
        node.After(0, "heir", Note("heir"));
    });
    node.Every(0, "victim", Note("victim"));
    Step();
    EXPECT_EQ(log, "");
    Step(3);
    EXPECT_EQ(log, "heir");
}

} // namespace
