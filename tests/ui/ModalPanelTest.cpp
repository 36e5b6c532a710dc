/*
 * Exercises panels, tips and the network wait on top of a scene that counts the touches reaching
 * it. That count shows whether a panel swallowed a tap or let it through. Callbacks count or flag
 * their calls, so one that runs twice, or after its panel has closed, is noticed.
 */
#include "support/ScreenTest.h"
#include "ui/NetworkWait.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr const char* kAnyPicture = "Guide/Bg.png";
constexpr const char* kNoNetwork = "*InternetError.png";

class ModalPanelTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        RunningScene().OnTouch({.ended = [this] { ++m_nTapsBehind; }});
        m_panel = ui::Open<ui::ModalPanel>(RunningScene(), 1);
    }

    Handle<ui::ModalPanel> m_panel;
    int m_nTapsBehind = 0;
};

TEST_F(ModalPanelTest, SwallowsTouchesExceptWhileParked)
{
    Tap();
    EXPECT_EQ(m_nTapsBehind, 0);

    // While parked the panel lets touches through unless told otherwise, and the notification
    // brings it back to its place.
    m_panel->ParkUntil(ui::notify::kBuyClose);
    Tap();
    EXPECT_EQ(m_nTapsBehind, 1);

    m_panel->SetSwallowsWhileParked(true);
    Tap();
    EXPECT_EQ(m_nTapsBehind, 1);

    Post(ui::notify::kBuyClose);
    EXPECT_EQ(m_panel->Position(), Vec2());
    EXPECT_FALSE(m_panel->IsParked());
}

TEST_F(ModalPanelTest, ClosesOnceAndItsButtonsStopMeanwhile)
{
    int arrived = 0;
    int pressed = 0;
    int closed = 0;
    m_panel->DropIn(kAnyPicture, 500, {.onArrived = [&] { ++arrived; }});
    ui::AddButton(*m_panel, {.pictures = kAnyPicture, .at = {20, 20}}, [&] { ++pressed; });
    Tap();

    EXPECT_TRUE(m_panel->SlideOut([&] { ++closed; }));
    // The first close wins. Later requests return false and their callbacks are dropped, so closed
    // stays at 1.
    EXPECT_FALSE(m_panel->ShrinkOut([&] { ++closed; }));
    EXPECT_FALSE(m_panel->CloseNow([&] { ++closed; }));
    Tap();
    m_game.Wait(1);

    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(closed, 1);
    // Closing began before the panel had dropped in, so its arrival is never reported.
    EXPECT_EQ(arrived, 0);
    EXPECT_FALSE(m_panel);
}

TEST_F(ModalPanelTest, TheWobbleEndsAtScaleOne)
{
    bool ended = false;
    Node& node = m_panel->Add<Node>().Scaled(0.8f);
    ui::DoSoftAnimation(node, [&] { ended = true; });
    // The wobble has to last longer than 0.5 seconds and be over by 0.55.
    m_game.Wait(0.5);
    EXPECT_FALSE(ended);
    m_game.Wait(0.05);
    EXPECT_TRUE(ended);
    EXPECT_EQ(Vec2(node.ScaleX(), node.ScaleY()), Vec2(1, 1));
}

TEST_F(ModalPanelTest, ATipReplacesTheLastShowsOverAParkedHostAndGoesAtATap)
{
    int dismissed = 0;
    m_panel->Park();
    ui::ShowTip(*m_panel, kAnyPicture, {.wording = kAnyPicture});
    ui::ShowNoNetwork(*m_panel, [&] { ++dismissed; });
    // Only one tip is up at a time, so the second took the first one's place.
    EXPECT_FALSE(dev::IsVisible(kAnyPicture));
    EXPECT_TRUE(dev::IsVisible(kNoNetwork));

    Tap();
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(m_nTapsBehind, 0);
    EXPECT_EQ(m_panel->ChildCount(), 0);
}

TEST_F(ModalPanelTest, TheWatchdogEndsTheNetworkWait)
{
    // The seconds tell how long the loading sign stays after the reply. It is checked 0.1 before
    // and 0.1 after: at 0.9 and 1.1, or at 29.9 and 30.1 when nothing but the watchdog ends the
    // wait.
    const struct {
        void (ui::NetworkWait::*reply)();
        double seconds;
        bool succeeds;
    } cases[] = {
        {&ui::NetworkWait::Finish, 1, true},
        {&ui::NetworkWait::Fail, 1, false},
        {&ui::NetworkWait::KeepWaiting, 30, false},
    };
    ui::NetworkWait wait;
    for (const auto& [reply, seconds, succeeds] : cases) {
        bool finished = false;
        wait.Begin(*m_panel, ui::kNetworkSpinner, [&] { finished = true; });
        (wait.*reply)();
        m_game.Wait(seconds - 0.1);
        EXPECT_TRUE(ui::IsNetworkLoadingShown(*m_panel));
        m_game.Wait(0.2);
        EXPECT_FALSE(ui::IsNetworkLoadingShown(*m_panel));
        EXPECT_EQ(finished, succeeds);
        EXPECT_EQ(dev::IsVisible(kNoNetwork), !succeeds);
        // A tip left from the Fail case could satisfy the check of the next one.
        ui::RemoveTip(*m_panel);
    }
}

} // namespace
