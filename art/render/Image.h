#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace art {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface NewSurface(int width, int height);
Canvas NewCanvas(const Surface& surface);

/// These throw when they fail.
Surface RenderSvg(const std::string& document, int width, int height);
Surface LoadImage(const std::string& file);
/// `format` is "png" or "jpeg".
std::string Encode(const Surface& surface, const std::string& format);

} // namespace art
