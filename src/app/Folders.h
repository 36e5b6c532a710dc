#pragma once

#include <filesystem>

/// The game's folder among the user's data, by the XDG rules.
std::filesystem::path DefaultHomeFolder();

/// The baked resources, found from the place of the running program.
std::filesystem::path DefaultResourceFolder();
