#pragma once

#include "app/Game.h"
#include "engine/geometry/Vec2.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "harness/Surroundings.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dev {

/// The real game without a window, under a manual clock, stepped as fast as the processor goes.
/// Only one may live at a time.
class HeadlessGame {
public:
    /// Without a home folder it makes a temporary one; without resources it takes those of its own build.
    /// The home folder becomes the working directory, and the time zone UTC.
    explicit HeadlessGame(GameOptions options = {});
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    /// Runs the start-up and the first frame. A failure sets the exit status.
    bool Launch();
    /// Ends the game, if it runs, and stands ready to launch on the same save with the options as they are now.
    /// `meanwhile` runs in between, while no game holds a file of the home folder open.
    void Stop(const std::function<void()>& meanwhile = {});
    /// Ends the game as a kill would: until the next launch, the files of the home folder stay as the last frame left
    /// them, or as a `meanwhile` of Stop changes them, whatever the game that stands ready would write on closing.
    void Crash();
    bool IsRunning() const { return m_bLaunched && !ExitStatus(); }
    /// Set once the game has ended itself, until Stop.
    std::optional<int> ExitStatus() const;

    /// One frame; while the app is in the background only the clock moves.
    void Step();
    /// Since this object was made, across restarts.
    std::uint64_t FrameCount() const { return m_nFrames; }
    void Wait(double seconds);
    /// Steps until the condition holds. False if it does not within the time, or the game ends first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

    void Tap(engine::Vec2 point);
    /// Moves the finger evenly, and lifts it while it is still moving.
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2);
    void PressBack();
    void SetInBackground(bool inBackground);

    Game& GetGame() { return *m_pGame; }
    engine::ManualClock& GetClock() { return m_clock; }
    Surroundings& Outside() { return m_outside; }
    /// Changes count from the next Stop.
    GameOptions& Options() { return m_options; }
    /// Files put here hide the resources of the same path.
    std::filesystem::path OverlayFolder() const { return m_options.home / "overlay"; }
    /// The error lines logged and not yet taken out of this list.
    std::vector<std::string>& Errors() { return m_vecErrors; }
    void SetCollectsErrors(bool collects) { m_bCollectsErrors = collects; }

private:
    GameOptions m_options;
    bool m_bOwnsHome;
    std::filesystem::path m_pathStartedIn = std::filesystem::current_path();
    engine::ManualClock m_clock;
    std::vector<std::string> m_vecErrors;
    bool m_bCollectsErrors = true;
    engine::LogListener m_listener;
    Surroundings m_outside;
    std::unique_ptr<Game> m_pGame;
    /// The files directly in the home folder, byte for byte, as the last crash left them.
    std::optional<std::map<std::filesystem::path, std::string>> m_crashLeft;
    std::uint64_t m_nFrames = 0;
    bool m_bLaunched = false;
    bool m_bLaunchFailed = false;
    bool m_bInBackground = false;
};

} // namespace dev
