#pragma once

#include "baker/Files.h"
#include "render/Image.h"

namespace art {

struct MovementPreview {
    Surface strip;
    std::string caption;
};

/// Strips of frames, from first to last, of a baked animation's movements: all of them, or only one if `only` is
/// not negative. A cross marks the origin. The easings are close to the game's, not the same; tints are not shown.
std::vector<MovementPreview> PreviewMovements(const fs::path& resources, const std::string& file, int only, int width);

} // namespace art
