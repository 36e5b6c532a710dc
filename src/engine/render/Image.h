#pragma once

#include "engine/geometry/Color.h"
#include "engine/geometry/Size.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels{};

    /// Of a PNG or JPEG file's bytes. Empty if they are neither.
    static Image Decode(std::string_view bytes);
    /// Reads only the header.
    static std::optional<Size> Measure(std::string_view bytes);

    bool IsEmpty() const { return pixels.empty(); }
    Color At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool SavePng(const std::string& path) const;
};

} // namespace engine
