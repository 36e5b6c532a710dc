#include "harness/Monkey.h"

#include "engine/app/Director.h"
#include "engine/nodes/Button.h"
#include "harness/Bot.h"
#include "harness/HeadlessGame.h"
#include "harness/LevelSetup.h"
#include "harness/NodeSearch.h"
#include "ui/ModalPanel.h"

#include <optional>

namespace dev {
namespace {

using engine::Vec2;

constexpr int kTriesToFindMap = 1500;
constexpr int kBackPressesToLevel = 6;
constexpr float kCellPitch = 72;

std::vector<Vec2> ButtonsOnScreen()
{
    const engine::Rect window({}, engine::WindowSize());
    std::vector<Vec2> places;
    ForEachShown([&](engine::Node& node, int) {
        if (dynamic_cast<engine::Button*>(&node) && window.Contains(node.WorldBox().Center()))
            places.push_back(TouchPoint(node));
    });
    return places;
}

/// The close button of the foremost panel that has one. Not every panel answers the back key, such as the wallet's
/// pages, and a player leaves those by their close buttons.
std::optional<Vec2> FrontCloseButton()
{
    const engine::Rect window({}, engine::WindowSize());
    for (const engine::Node* node : FindVisible("*_Close_*")) {
        if (dynamic_cast<const engine::Button*>(node) && window.Contains(node->WorldBox().Center()))
            return TouchPoint(*node);
    }
    return std::nullopt;
}

bool IsOnBareMap()
{
    return IsVisible("BigSelectStageLayer") && !IsVisible("LoadingLayer") && !FindShown<ui::ModalPanel>();
}

} // namespace

void Monkey::Play(double seconds)
{
    const std::uint64_t end = m_game.FrameCount() + static_cast<std::uint64_t>(seconds * engine::kStepsPerSecond);
    // The game is looked at after the last act too, so that a quit by that act is started again like any other.
    while (KeepRunning() && m_game.FrameCount() < end)
        Act();
}

bool Monkey::FindMap()
{
    m_game.Outside().SetJava({});
    m_game.Outside().SetLink(backend::Link::Online);
    for (int tries = 0; tries < kTriesToFindMap && KeepRunning(); ++tries) {
        if (IsOnBareMap())
            return true;
        // The back key closes what a tap keeps opening again, such as the panels over a level.
        constexpr std::array kWaysOut{&Monkey::TapButton, &Monkey::TapButton, &Monkey::TapAnywhere, &Monkey::MakeMove,
                                      &Monkey::PressBack};
        if (tries % 100 == 99)
            CloseAndFinishLevel();
        else
            (this->*kWaysOut[Below(kWaysOut.size())])();
        m_game.Wait(0.4);
    }
    return false;
}

void Monkey::CloseAndFinishLevel()
{
    // Taps about a level keep opening panels over it, such as the wallet's, and the bot plays only a bare level.
    for (int presses = 0; presses < kBackPressesToLevel && RunningLevel() && FindShown<ui::ModalPanel>(); ++presses) {
        PressBack();
        m_game.Wait(1);
    }
    // Some answer no back key, such as the wallet's pages, and a player closes them by their close buttons.
    for (int taps = 0; taps < kBackPressesToLevel && RunningLevel() && FindShown<ui::ModalPanel>(); ++taps) {
        TapClose();
        m_game.Wait(1);
    }
    FinishLevel();
}

void Monkey::Act()
{
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {
        {400, &Monkey::TapButton},    {130, &Monkey::TapAnywhere},  {60, &Monkey::TapTwice},
        {110, &Monkey::DragAnywhere}, {30, &Monkey::PressBack},     {80, &Monkey::Dawdle},
        {150, &Monkey::MakeMove},     {6, &Monkey::FinishLevel},    {10, &Monkey::TypeSomething},
        {8, &Monkey::JumpClock},      {12, &Monkey::UpsetStandIns}, {4, &Monkey::LeaveAndReturn},
    };
    int total = 0;
    for (const Habit& habit : kHabits)
        total += habit.weight;

    int draw = Below(total);
    const Habit* habit = kHabits;
    while ((draw -= habit->weight) >= 0)
        ++habit;
    (this->*habit->act)();
    m_game.Wait(Below(30) / 60.0);
}

void Monkey::TapButton()
{
    const std::vector<Vec2> buttons = ButtonsOnScreen();
    if (buttons.empty())
        return TapAnywhere();
    // Those of the panel in front come last, and are the ones that can be pressed.
    const int count = static_cast<int>(buttons.size());
    m_game.Tap(buttons[count - 1 - Below(Below(2) ? std::min(count, 5) : count)]);
}

void Monkey::TapClose()
{
    if (const std::optional<Vec2> close = FrontCloseButton())
        m_game.Tap(*close);
}

void Monkey::TapAnywhere()
{
    m_game.Tap(AnyPoint());
}

void Monkey::TapTwice()
{
    const std::vector<Vec2> buttons = ButtonsOnScreen();
    const Vec2 point = buttons.empty() || Below(2) ? AnyPoint() : buttons[Below(static_cast<int>(buttons.size()))];
    m_game.Tap(point);
    m_game.Tap(point);
}

void Monkey::DragAnywhere()
{
    constexpr std::array<Vec2, 4> kDirections{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    const Vec2 from = AnyPoint();
    m_game.Drag(from, Below(2) ? AnyPoint() : from + kDirections[Below(kDirections.size())] * kCellPitch, 0.1);
}

void Monkey::PressBack()
{
    m_game.PressBack();
}

void Monkey::Dawdle()
{
    m_game.Wait(Below(20) == 0 ? 35 : 1 + Below(3));
}

void Monkey::MakeMove()
{
    if (!RunningLevel() || !MakeHintedMove(m_game))
        TapButton();
}

void Monkey::FinishLevel()
{
    if (RunningLevel() && !FindShown<ui::ModalPanel>())
        Bot(m_game, {.seed = static_cast<std::uint32_t>(m_chance()), .hasty = true}).Play();
}

void Monkey::TypeSomething()
{
    constexpr std::array kTexts{"WELCOME", "7", "99999999999", "-1", "%s%n", "../é", "\n"};
    engine::Input& input = engine::Director::Current().GetInput();
    if (Below(3) == 0)
        input.PressKey(engine::Key::Backspace);
    else
        input.TypeText(kTexts[Below(kTexts.size())]);
}

void Monkey::JumpClock()
{
    constexpr std::array kJumps{61, 1801, 7300, 86'400, 8 * 86'400};
    const int seconds = kJumps[Below(kJumps.size())];
    switch (Below(6)) {
    case 0: return m_game.GetClock().ShiftWall(std::chrono::seconds(Below(2) ? seconds : -seconds));
    case 1: return m_game.Outside().ShiftServerTime(Below(2) ? seconds : -seconds);
    default: return m_game.GetClock().Advance(std::chrono::seconds(seconds));
    }
}

void Monkey::UpsetStandIns()
{
    using backend::Link;
    using desktop::Course;
    // CI plays again the seeds that once failed, which only holds while these choices stay as they are.
    constexpr std::array kLinks{Link::Online, Link::Online, Link::Online, Link::Offline, Link::Silent, Link::Truncated};
    constexpr std::array kCourses{Course::Normal,    Course::Succeeds, Course::Succeeds,
                                  Course::Cancelled, Course::Silent,   Course::Unavailable};
    const auto anyCourse = [&] { return kCourses[Below(kCourses.size())]; };
    // A store that never answers blocks its screen by design, so purchases are not left silent.
    const Course purchase = Below(2) ? Course::Succeeds : Course::Cancelled;
    m_game.Outside().SetJava({.video = anyCourse(), .purchase = purchase, .wechat = anyCourse()});
    m_game.Outside().SetLink(kLinks[Below(kLinks.size())]);
}

void Monkey::LeaveAndReturn()
{
    if (Below(4) == 0) {
        m_game.Stop();
        m_game.Launch();
        return;
    }
    m_game.SetInBackground(true);
    m_game.GetClock().Advance(std::chrono::seconds(Below(60)));
    m_game.SetInBackground(false);
}

bool Monkey::KeepRunning()
{
    if (m_game.ExitStatus() == 0) {
        m_game.Stop();
        m_game.Launch();
    }
    return m_game.IsRunning() && m_game.Errors().empty();
}

int Monkey::Below(int bound)
{
    return static_cast<int>(m_chance() % bound);
}

Vec2 Monkey::AnyPoint()
{
    const engine::Size window = engine::WindowSize();
    const int x = Below(static_cast<int>(window.width));
    return {x, Below(static_cast<int>(window.height))};
}

} // namespace dev
