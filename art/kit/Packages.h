#pragma once

#include <string>

/// Where the installed packages keep what the baker draws on.
namespace art::packages {

/// The checkout, which holds node_modules.
std::string Project();
std::string DisplayFace();
/// Covers Chinese.
std::string FallbackFace();
std::string Illustrations();
std::string SoundFont();

} // namespace art::packages
