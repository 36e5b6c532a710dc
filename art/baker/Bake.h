#pragma once

#include "baker/Files.h"
#include "kit/Book.h"

#include <functional>

namespace art {

struct BakeJob {
    std::vector<Recipe> recipes;
    /// Hand-written content. XML under config/ is packed, shaders/ is copied to the root, the rest as it lies.
    fs::path sourceFolder;
    fs::path outputFolder;
    fs::path cacheFolder;
    /// Told, on one thread at a time, how many of the files that need making are done.
    std::function<void(std::size_t done, std::size_t total)> onProgress = {};
};

struct BakeResult {
    std::size_t files = 0;
    std::size_t written = 0;
    /// Each names a path, its recipe and the reason.
    std::vector<std::string> failures;
};

/// Brings the output folder up to date. An output that fails is left out; the others are still written.
BakeResult Bake(const BakeJob& job);

} // namespace art
