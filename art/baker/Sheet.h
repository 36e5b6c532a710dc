#pragma once

#include "baker/Files.h"

namespace art {

/// A contact sheet, as PNG, of what is baked under any of the path prefixes: every picture, and a strip of frames
/// for each movement of an animation. "Name.ExportJson:3" shows one movement. Throws if nothing matches.
std::string ContactSheet(const fs::path& resources, const std::vector<std::string>& prefixes);

} // namespace art
