#pragma once

#include "drive/Commands.h"
#include "engine/scene/Scene.h"

namespace drive {

/// A screen that `open` can show as its opener would.
struct Screen {
    /// The screen's class.
    std::string name;
    /// The arguments of each variant worth a look. Each must work straight after `launch` and `blank`.
    std::vector<std::string> variants;
    std::function<void(Session&, Arguments&)> open;
};

/// Each file under screens/ adds its family by defining one of these.
struct Screens {
    Screens(std::initializer_list<Screen> screens);

    static std::map<std::string, Screen>& All();
};

} // namespace drive
