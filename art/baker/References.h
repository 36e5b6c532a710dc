#pragma once

#include "baker/Files.h"

namespace art {

/// The resource paths quoted in the code and configuration under `folders` that match no baked file or atlas
/// frame, each as "file:line: path". A "%d" or "{}" matches any text. A name without a folder may be the end of a
/// path, and a path into a baked folder without an extension its start, since code puts such pieces together.
std::vector<std::string> MissingResources(const std::vector<fs::path>& folders, const fs::path& resources);

} // namespace art
