#pragma once

#include "base/Singleton.h"

#include <filesystem>

/// The game's folder among the user's data, by the XDG rules.
std::filesystem::path DefaultHomeFolder();

/// The baked resources, found from the place of the running program.
std::filesystem::path DefaultResourceFolder();

/// The folders of the running game.
struct Folders : Singleton<Folders> {
    std::filesystem::path home;
};
