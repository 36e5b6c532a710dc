#pragma once

#include "engine/geometry/Size.h"

#include <string>

namespace engine {

/// The program that the engine runs. A Director exists during all four calls.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the design resolution and the first scene. False ends the program with a failure.
    virtual bool Launch() = 0;
    virtual void EnterBackground() {}
    virtual void EnterForeground() {}
    /// The last call, however the program ends.
    virtual void Exit() {}
};

struct WindowOptions {
    std::string title{};
    /// The size of the device's screen as the program sees it. The window starts smaller if the desktop is.
    Size frameSize{640, 1138};
    std::string iconPath{};
};

/// Opens a window, makes a Director and runs the application until it quits or the window is closed; the Services
/// must exist. Answers the exit status, which is not 0 (with a message logged) when there is no display or no GL.
int RunInWindow(Application& application, const WindowOptions& options);

} // namespace engine
