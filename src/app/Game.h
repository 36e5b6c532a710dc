#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/app/Application.h"

namespace engine {
class Clock;
class Director;
class LogListener;
class Services;
} // namespace engine

namespace platform {
class StandIns;
}

/// In pixels.
struct FrameSize {
    int width = 0;
    int height = 0;
};

struct GameOptions {
    /// Holds the save and the settings; made if it is missing.
    std::filesystem::path home{};
    std::filesystem::path resources{};
    /// A folder whose files take the place of the resources of the same path.
    std::filesystem::path overlay{};
    /// In place of the editor configuration's run mode.
    std::optional<int> mode{};
    /// In place of the size that the run mode asks for.
    std::optional<FrameSize> frameSize{};
    /// Mixed into every reseed of the random source.
    std::uint32_t seed = 0;
    /// Null for the system's clock. The caller keeps it alive.
    engine::Clock* clock = nullptr;
    /// Leaves the sound card alone.
    bool headless = false;
    /// Every request fails.
    bool offline = false;
    /// The save is neither read nor written.
    bool memoryStore = false;
    /// Set by the tests and the tools, and taken for every developer mode: faults that the player's game mends as it
    /// goes are reported as errors.
    bool developer = false;
};

/// One run of the game, from start-up to exit. Only one may live at a time; the next starts with all state anew.
///
/// Either call RunInWindow, or call Launch and step the director by hand, which needs no display.
class Game : public engine::Application {
public:
    // Files in the home folder
    static constexpr const char* kSaveFile = "save.db";
    static constexpr const char* kSettingsFile = "settings.toml";

    /// Makes the services and reads the run mode, which decides whether the save is opened. From here on
    /// engine::GetStore() leads to the save.
    explicit Game(GameOptions options);
    /// Writes the save to disk and ends every manager.
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Runs the game in a window to its end, and only then shows in the failure window the errors of a launch that
    /// failed, or that the quit could not write the save. By then the save and all else of the game's is let go: the
    /// window waits on the player, and a copy started meanwhile can open the save.
    static int PlayInWindow(std::unique_ptr<Game> game);

    /// Plays until the game quits or its window is closed, and returns the exit status, a failure when the quit
    /// could not write the save.
    int RunInWindow();

    /// Loads the configuration and starts the run mode's first scene. False, with the reason logged, when it cannot.
    bool Launch() override;
    void EnterBackground() override;
    void EnterForeground() override;
    void Exit() override;

    /// Exists from Launch on.
    engine::Director& GetDirector();
    engine::Services& GetServices() { return *m_pServices; }
    /// The desktop's Java side and the local back-end.
    platform::StandIns& GetStandIns() { return *m_pStandIns; }
    const GameOptions& GetOptions() const { return m_options; }
    /// Ends the screens, the back-end and the managers, and then writes the save for the last time, trying again for
    /// a moment when it cannot: what the quit tells follows that write. The destructor closes a game not closed yet.
    void Close();
    /// Set once Close could not write the save, so that progress since the last save is lost.
    bool LostProgressAtQuit() const { return m_bLostProgressAtQuit; }
    /// The error lines logged on the way, once a launch has failed, one a line; empty otherwise.
    std::string StartupFailure() const;

private:
    bool LoadAndStart();
    void EndStartup();
    void ReadEditorConfig();
    bool ReadSettings();
    bool OpenSave();
    /// Whether the back-end's accounts can be kept beside the save; logs why not.
    bool AccountsHaveTheirPlace() const;
    void StartStandIns();
    /// False when the save cannot be written now; its changes then wait for the next commit.
    bool WriteSaveToDisk();
    /// Tries again for a moment when the save cannot be written. False, with the loss logged once, when it still
    /// cannot and a change waits that the file lacks: this is where a quit that loses progress is told.
    bool WriteSaveBeforeQuit();
    /// What a quit that cannot write the save tells the player.
    std::string LostProgress() const;
    engine::Size ChooseFrameSize() const;

    GameOptions m_options;
    /// Heard from the start until the launch succeeds or fails, so that a failure can show every reason.
    std::vector<std::string> m_vecStartupErrors;
    std::unique_ptr<engine::LogListener> m_pStartupListener;
    SeededRandom m_random;
    std::unique_ptr<engine::Services> m_pServices;
    std::unique_ptr<platform::StandIns> m_pStandIns;
    /// Null in a window, which brings its own.
    std::unique_ptr<engine::Director> m_pOffscreenDirector;
    bool m_bReady = false;
    bool m_bLostProgressAtQuit = false;
    bool m_bClosed = false;
    bool m_bLaunched = false;
};
