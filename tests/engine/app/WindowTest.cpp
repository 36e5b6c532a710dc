/*
 * Runs whole applications through RunInWindow and checks the exit code and the calls they receive,
 * then checks the frame pacer with plain numbers. One application is resized and clicked by a
 * separate program on a virtual display, the other feeds window events to itself. Each has to
 * bring about its own end, since RunInWindow returns when the application has quit.
 */
#include "engine/EngineTest.h"
#include "engine/app/Application.h"
#include "engine/app/FramePacer.h"
#include "support/ScopedVariable.h"
#include "support/VirtualDisplay.h"

#include <SDL.h>
#include <fmt/core.h>

using namespace engine;

namespace {

/// Has its window widened and clicked from outside, and quits at the touch.
struct ClickedApplication : Application {
    static constexpr int kTouched = 7;

    bool Launch() override
    {
        Director& director = Director::Current();
        director.SetDesignResolution({100, 150}, ResolutionPolicy::ShowAll);
        RunningScene().OnTouch({.ended = [&](const Touch& touch) {
            touched = touch.location;
            director.Quit(kTouched);
        }});
        // The pauses give the window time to appear and then to take its new size before the
        // click. If the click never arrives, the last call quits without the touch code, so the
        // test fails instead of hanging.
        RunningScene().Run(Sequence(Delay(0.2f), Call([] { Xdotool("windowsize %1 400 300"); }), Delay(0.2f),
                                    Call([] { Xdotool("mousemove --window %1 150 100 click 1"); }), Delay(10),
                                    Call([&] { director.Quit(); })));
        return true;
    }

    void Exit() override { exited = true; }

    static void Xdotool(const std::string& command)
    {
        // The window is found by its title, which must match the one given to RunInWindow.
        EXPECT_EQ(std::system(("xdotool search --name Clicked " + command).c_str()), 0);
    }

    Vec2 touched;
    bool exited = false;
};

TEST(WindowTest, AResizedWindowKeepsItsShapeAndTakesARealClick)
{
    const VirtualDisplay display;
    ASSERT_TRUE(display.HasStarted());
    // SDL reads these variables when its video starts, so they are set before the window is
    // opened.
    const ScopedVariable name("DISPLAY", display.Name().c_str());
    const ScopedVariable driver("SDL_VIDEODRIVER", "x11");
    ClickedApplication application;
    EXPECT_EQ(RunInWindow(application, {"Clicked", {200, 300}}), ClickedApplication::kTouched);
    // In 400 x 300 the 100 x 150 design is shown at scale 2, 200 wide between bars of 100. The
    // click at (150, 100) is (150 - 100) / 2 = 25 across and 50 down, which is 100 up.
    EXPECT_THAT(application.touched, IsNear(25, 100));
    EXPECT_TRUE(application.exited);
}

/// Is minimised at its launch, restored once it is in the background, and then closed.
struct MinimisedApplication : Application {
    bool Launch() override
    {
        // Each callback pushes the event that leads to the next, so the log shows the whole chain
        // in order.
        Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
        return true;
    }

    void EnterBackground() override
    {
        log += "background ";
        Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    }

    void EnterForeground() override
    {
        log += "foreground ";
        Push(SDL_QUIT);
    }

    void Exit() override { log += "exit"; }

    static void Push(Uint32 type, Uint8 windowEvent = 0)
    {
        // The type comes first in each member of the SDL_Event union, so filling the window member
        // serves for SDL_QUIT as well.
        SDL_Event event{.window = {.type = type, .event = windowEvent}};
        SDL_PushEvent(&event);
    }

    std::string log;
};

TEST(WindowTest, MinimisingRestoringAndClosingReachTheApplication)
{
    MinimisedApplication application;
    EXPECT_EQ(RunInWindow(application, {}), EXIT_SUCCESS);
    EXPECT_EQ(application.log, "background foreground exit");
}

TEST(WindowTest, WithoutADisplayItSaysSoAndFails)
{
    const ScopedVariable x11("DISPLAY", nullptr);
    // Names a Wayland display that does not exist; with X11 unset too, SDL has none to open.
    const ScopedVariable wayland("WAYLAND_DISPLAY", "none");
    const ScopedVariable driver("SDL_VIDEODRIVER", nullptr);
    ForgetLoggedErrors();
    const LoggedErrors errors;
    ClickedApplication application;
    EXPECT_EQ(RunInWindow(application, {}), EXIT_FAILURE);
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("no display")));
}

TEST(FramePacerTest, AnyDisplayGetsSixtyStepsASecondAndAStallIsNotCaughtUp)
{
    for (const int rate : {30, 60, 75, 144}) {
        FramePacer pacer;
        int steps = 0;
        for (int frame = 1; frame <= rate; ++frame) {
            // At 30 frames a second each frame owes two steps, and at 144 many owe none, yet a
            // second adds up to 60.
            steps += pacer.StepsDue(static_cast<double>(frame) / rate);
        }
        EXPECT_EQ(steps, kStepsPerSecond) << rate;
        // The jump from 1 to 100 seconds would owe 5940 steps; what is beyond the limit is not
        // made up.
        EXPECT_EQ(pacer.StepsDue(100), FramePacer::kMostStepsAFrame);
    }
}

} // namespace
