#pragma once

#include <string>

namespace ui {

/// The picture of a level target's kind; a dot for one that has none, the score among them.
std::string TargetIconPicture(int kind);

} // namespace ui
