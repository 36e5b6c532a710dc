#pragma once

#include "drive/Commands.h"
#include "engine/scene/Scene.h"
#include "ui/Screen.h"

namespace drive {

/// A screen that `open` can show as its opener would.
struct Screen {
    /// The screen's class.
    std::string name;
    /// The arguments of each variant worth a look. Each must work straight after `launch` and `blank`.
    std::vector<std::string> variants;
    std::function<void(Session&, Arguments&)> open;
};

/// Above anything that a screen opened as its opener would.
inline constexpr int kOverEverything = 5000;

/// Opens a screen over the running scene, above all that is on it.
template <class T>
T& OpenOnTop(int tag = engine::kNoTag)
{
    return ui::Open<T>(engine::RunningScene(), kOverEverything, tag);
}

/// Each file under screens/ adds its family by defining one of these.
struct Screens {
    Screens(std::initializer_list<Screen> screens);

    static std::map<std::string, Screen>& All();
};

/// Starts the game again in a developer run mode, unless it already runs in it, so that a tool is shown as that mode
/// lays it out. With `ownWindow` the frame is the mode's own window, for a tool whose design is not a phone's shape.
void EnterRunMode(Session& session, int mode, bool ownWindow);

} // namespace drive
