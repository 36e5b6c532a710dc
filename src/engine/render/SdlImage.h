#pragma once

#include "engine/render/Image.h"

struct SDL_Surface;

namespace engine {

/// Copies a surface's pixels and frees it. Null gives an empty image.
Image TakeSurface(SDL_Surface* surface);

} // namespace engine
