#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "base/Random.h"

namespace engine {
class Clock;
class Director;
class Services;
} // namespace engine

/// In pixels.
struct FrameSize {
    int width = 0;
    int height = 0;
};

struct GameOptions {
    /// Holds the save and the settings; made if it is missing.
    std::filesystem::path home;
    std::filesystem::path resources;
    /// In place of the editor configuration's run mode.
    std::optional<int> mode;
    /// In place of the size that the run mode asks for.
    std::optional<FrameSize> frameSize;
    /// Mixed into every reseed of the random source.
    std::uint32_t seed = 0;
    /// Null for the system's clock. The caller keeps it alive.
    engine::Clock* clock = nullptr;
    /// No window on the desktop and no sound card.
    bool headless = false;
    /// Every request fails.
    bool offline = false;
    /// The save is neither read nor written.
    bool memoryStore = false;
};

/// One run of the game, from start-up to exit. Only one may live at a time; the next starts with all state anew.
class Game {
public:
    /// The save's file in the home folder.
    static constexpr const char* kSaveFile = "save.db";

    /// Makes the services and reads the run mode, which decides whether the save is opened. From here on
    /// engine::GetStore() leads to the save.
    explicit Game(GameOptions options);
    /// Writes the save to disk and ends every manager.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Loads the configuration and starts the run mode's first scene. False, with the reason logged, when it cannot.
    bool Launch();

    /// The app has left the screen, or has come back.
    void EnterBackground();
    void EnterForeground();

    /// Exists once Launch has succeeded.
    engine::Director& GetDirector() { return *m_pDirector; }
    engine::Services& GetServices() { return *m_pServices; }
    const GameOptions& GetOptions() const { return m_options; }

private:
    bool OpenSave();

    GameOptions m_options;
    SeededRandom m_random;
    std::unique_ptr<engine::Services> m_pServices;
    std::unique_ptr<engine::Director> m_pDirector;
    bool m_bSaveOpen = false;
};
