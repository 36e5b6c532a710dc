/*
 * Walks a two-step guide by taps, with a callback that shows each step and lifts a control above
 * the guide. EndStep takes the current step down, puts the control back and calls show again after
 * the delay if a step is left.
 */
#include "ui/Guide.h"
#include "support/ScreenTest.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

using GuideTest = ScreenTest;

TEST_F(GuideTest, TapsWalkThroughTheStepsAndLiftedNodesGoBack)
{
    Node& screen = RunningScene().Add<Layer>();
    Node& control = screen.Add<Node>().Z(7);
    ui::Guide guide;
    std::function<void()> show = [&] {
        ui::ShowGuideStep(screen, guide.Step(), ui::SpeechPlacement::OnScreen, [&] {
            if (guide.EndsOnTap()) {
                guide.EndStep(screen, 0.1f, show);
            }
        });
        guide.Lift(&control);
    };
    GuideInfo info;
    EXPECT_FALSE(guide.Start(info));
    info.Steps.resize(2);
    info.Steps[1].Type = 1;
    ASSERT_TRUE(guide.Start(info));
    show();

    Tap();
    EXPECT_EQ(screen.ChildCount(), 1);
    EXPECT_EQ(control.ZOrder(), 7);
    m_game.Wait(0.2);
    // The second step has type 1 and does not end on a tap, so the guide stays at it.
    Tap();
    EXPECT_TRUE(guide.IsAtStep(1));
    EXPECT_GT(control.ZOrder(), ui::kGuideZ);

    // False because no step follows; show is not called again.
    EXPECT_FALSE(guide.EndStep(screen, 0.1f, show));
    m_game.Wait(0.2);
    EXPECT_FALSE(guide.IsRunning());
    EXPECT_EQ(screen.ChildCount(), 1);
}

} // namespace
