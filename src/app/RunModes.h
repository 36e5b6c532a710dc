#pragma once

#include <optional>

#include "engine/geometry/Size.h"

struct EditorConfig;

/// What the program runs: the game, or one of the developer modes.
struct RunModeInfo {
    int mode;
    const char* title = "Glimmix2";
    /// Before the editor scale. Without one the window is the game's.
    std::optional<engine::Size> window{};
    /// Shown whole and letter-boxed. Without one the playing area is fitted to the screen.
    std::optional<engine::Size> design{};
    /// Touches neither the save nor the back-end.
    bool sandboxed = false;
    /// Loads what the mode needs and runs its first scene.
    void (*start)();
};

/// An unknown number runs the game.
const RunModeInfo& FindRunMode(int mode);

/// In pixels.
engine::Size WindowSizeFor(const RunModeInfo& mode, const EditorConfig& editor);

/// Sets the design resolution and the origin, and starts the mode.
void StartRunMode(const RunModeInfo& mode);
