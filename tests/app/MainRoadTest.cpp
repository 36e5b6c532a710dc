#include <gmock/gmock.h>

#include "app/Game.h"
#include "core/CGameStatusMgr.h"
#include "engine/Engine.h"
#include "engine/app/Surface.h"
#include "engine/services/KeyValueStore.h"
#include "harness/BoardProbe.h"
#include "harness/Bot.h"
#include "harness/HeadlessGame.h"
#include "harness/LevelSetup.h"
#include "harness/MoveJudge.h"
#include "harness/NodeSearch.h"
#include "harness/PlayerSetup.h"
#include "level/GameLayer.h"
#include "level/LevelOwner.h"
#include "level/flow/TargetBoard.h"
#include "support/LoggedErrors.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

using engine::Vec2;
using Clock = std::chrono::steady_clock;

/// A phone's screen, in pixels; the virtual display has room for the window whole.
constexpr engine::Size kFrame{640, 960};
/// A returning player whose map shows no offer yet.
constexpr int kReachedStage = 4;
/// Seconds between two looks at the screen.
constexpr float kGlance = 0.1f;
/// A click that has brought nothing about within this is tried again.
constexpr auto kClickPatience = std::chrono::seconds(4);
/// A move that the board has not taken within this is tried again.
constexpr auto kMovePatience = std::chrono::seconds(2);
/// The whole road takes under a minute; this leaves room for a loaded machine or a sanitised build.
constexpr auto kRoadPatience = std::chrono::seconds(300);
/// Moves are topped up to this, so that the bot never runs out of them.
constexpr int kTopUpSteps = 10;

/// Runs xdotool on the test's display and answers what it prints.
std::string Xdotool(const std::string& arguments)
{
    std::string printed;
    if (std::FILE* pipe = popen(("xdotool " + arguments).c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            printed += buffer;
        pclose(pipe);
    }
    return printed;
}

/// A player outside the program: it looks at the screen between frames, and moves and clicks the X server's mouse
/// on the game's window, so that every touch comes through the window system as a person's would.
class RoadPlayer {
public:
    /// Why the road was left, or empty while it is followed or once it is done.
    std::string fault;
    bool arrived = false;

    void Glance()
    {
        if (arrived || !fault.empty())
            return;
        if (m_window.empty())
            m_window = FindWindow();
        if (Clock::now() - m_started > kRoadPatience) {
            Leave(fmt::format("the road took too long, at {}, with {} on the screen", m_road[m_nStep].name,
                              ScreensShown()));
            return;
        }
        if (!m_road[m_nStep].reached(*this))
            return;
        // The next step may act at once.
        m_lastAction = {};
        m_lastSeen = {-1, -1};
        if (++m_nStep == m_road.size()) {
            arrived = true;
            engine::Director::Current().Quit();
        }
    }

private:
    struct Step {
        std::string name;
        /// Acts on what it sees; true once the step is done.
        std::function<bool(RoadPlayer&)> reached;
    };

    /// Clicks the button once it stands still, until `next` shows, and again if it stays away.
    static Step Click(const std::string& button, const std::string& next)
    {
        return {button, [=](RoadPlayer& player) { return player.ClickUntil(button, next); }};
    }

    bool ClickUntil(const std::string& button, const std::string& next)
    {
        if (dev::IsVisible(next))
            return true;
        ClickOnceStill(button);
        return false;
    }

    /// A button that moves is still coming in, and could be missed.
    void ClickOnceStill(const std::string& button)
    {
        const std::vector<engine::Node*> found = dev::FindVisible(button);
        const Vec2 at = found.empty() ? Vec2() : dev::TouchPoint(*found.front());
        const bool settled = !found.empty() && at == std::exchange(m_lastSeen, at);
        if (settled && Clock::now() - m_lastAction > kClickPatience) {
            MouseTo(at, "click 1");
            m_lastAction = Clock::now();
        }
    }

    /// One move at a time, the best that the bot sees, or what the tutorial asks for.
    bool PlayToVictory()
    {
        if (dev::IsVisible("GameVictoryLayer"))
            return true;
        LevelContext* level = dev::RunningLevel();
        if (!level || level->State().m_bGameOver)
            return false;
        // The bonus cards that some openings offer are turned down, as the bot does.
        if (!level->State().m_bStartOver) {
            ClickOnceStill("Buff/Buff_GiveUp_0.png");
            return false;
        }
        const int left = level->State().m_nLeftStep;
        if (left == m_nLeftWhenMoved && Clock::now() - m_lastAction < kMovePatience)
            return false;
        if (level->State().m_bInGuide) {
            if (const std::optional<dev::Gesture> gesture = dev::TutorialGesture(*level))
                Perform(*gesture, left);
            return false;
        }
        if (level->Get<TargetBoard>().AreAllMet() || !dev::BoardIsReady())
            return false;
        if (left <= 1)
            dev::SetStepsLeft(kTopUpSteps);

        std::vector<dev::Move> moves = dev::MoveJudge(*level).Moves();
        std::erase_if(moves, [level](const dev::Move& move) { return !dev::SwapGesture(*level, move.from, move.to); });
        if (moves.empty())
            return false;
        const dev::Move& best = *std::ranges::max_element(moves, {}, &dev::Move::worth);
        Perform(*dev::SwapGesture(*level, best.from, best.to), level->State().m_nLeftStep);
        return false;
    }

    void Perform(const dev::Gesture& gesture, int movesLeft)
    {
        if (gesture.IsTap()) {
            MouseTo(gesture.from, "click 1");
        } else {
            MouseTo(gesture.from, "mousedown 1");
            MouseTo((gesture.from + gesture.to) / 2, "");
            MouseTo(gesture.to, "mouseup 1");
        }
        m_nLeftWhenMoved = movesLeft;
        m_lastAction = Clock::now();
    }

    bool Leave(std::string why)
    {
        fault = std::move(why);
        engine::Director::Current().Quit(EXIT_FAILURE);
        return false;
    }

    /// The classes of what the running scene holds, front last.
    static std::string ScreensShown()
    {
        std::string shown;
        dev::ForEachShown([&shown](engine::Node& node, int depth) {
            if (depth == 1)
                shown += (shown.empty() ? "" : ", ") + dev::ClassName(node);
        });
        return shown;
    }

    static std::string FindWindow()
    {
        std::string window = Xdotool(fmt::format("search --sync --pid {}", getpid()));
        return window.substr(0, window.find('\n'));
    }

    /// Moves the mouse over a point of the screen, in design units, and then does `then`.
    void MouseTo(Vec2 point, const std::string& then) const
    {
        const engine::Size view = engine::Director::Current().WindowSize();
        const engine::Rect shown = engine::FitInside(view, kFrame);
        const float x = shown.x + point.x * shown.width / view.width;
        const float y = kFrame.height - shown.y - point.y * shown.height / view.height;
        Xdotool(fmt::format("mousemove --window {} {:.0f} {:.0f} {}", m_window, x, y, then));
    }

    const std::vector<Step> m_road{
        Click("MainMenuLayer/InfoProtection_OK_0.png", "MainMenuLayer/Main_StartGame_0.png"),
        Click("MainMenuLayer/Main_StartGame_0.png", "BigSelectStageLayer"),
        Click("SelectStage/Select_QuickLevel_0.png", "ChooseItemLayer"),
        Click("*Game_Open_Play_0.png", "GameLayer"),
        {"the level", [](RoadPlayer& player) { return player.PlayToVictory(); }},
        Click("GameVictory/End_Close_0.png", "BigSelectStageLayer"),
    };
    std::size_t m_nStep = 0;
    std::string m_window;
    Clock::time_point m_started = Clock::now();
    Clock::time_point m_lastAction{};
    Vec2 m_lastSeen{-1, -1};
    int m_nLeftWhenMoved = -1;
};

/// The game as the program runs it, with a player looking on.
class WatchedGame : public Game {
public:
    WatchedGame(GameOptions options, RoadPlayer& player) : Game(std::move(options)), m_player(player) {}

    bool Launch() override
    {
        if (!Game::Launch())
            return false;
        dev::SetReachStage(kReachedStage);
        using namespace engine;
        Director::Current().Overlay().Run(Forever(Sequence(Delay(kGlance), Call([this] { m_player.Glance(); }))));
        return true;
    }

private:
    RoadPlayer& m_player;
};

TEST(MainRoad, APlayerClicksThroughARealWindowFromTheConsentToAWonLevelAndBackToTheMap)
{
    const VirtualDisplay display("1000x1400x24");
    ASSERT_TRUE(display.HasStarted());
    const ScopedVariable name("DISPLAY", display.Name().c_str());
    const ScopedVariable driver("SDL_VIDEODRIVER", "x11");
    const TempFolder home;
    const LoggedErrors errors;

    RoadPlayer player;
    {
        WatchedGame game({.home = home.Path(),
                          .resources = GLIMMIX_RESOURCES_DIR,
                          .frameSize = FrameSize{static_cast<int>(kFrame.width), static_cast<int>(kFrame.height)},
                          .developer = true},
                         player);
        // Past the opening level, which a new player is sent to instead of the map.
        engine::GetStore().SetInt("FirstLogin", 1);
        EXPECT_EQ(game.RunInWindow(), EXIT_SUCCESS) << player.fault;
    }
    EXPECT_TRUE(player.arrived) << player.fault;
    EXPECT_THAT(errors.lines, testing::IsEmpty());

    const dev::HeadlessGame reopened({.home = home.Path()});
    EXPECT_EQ(engine::GetStore().GetInt("CurrentStage", 0), kReachedStage + 1);
}

} // namespace
