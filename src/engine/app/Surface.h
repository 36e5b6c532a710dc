#pragma once

#include "engine/geometry/Rect.h"

namespace engine {

/// Something with a GL context to draw on.
class Surface {
public:
    virtual ~Surface() = default;

    /// Makes the context current and the surface the target.
    virtual void Bind() = 0;
    virtual Size PixelSize() const = 0;
    virtual void Present() = 0;
};

/// The largest rectangle of whole pixels and of the given shape, centred in `pixels`.
inline Rect FitInside(Size shape, Size pixels)
{
    const Size exact = shape * std::min(pixels.width / shape.width, pixels.height / shape.height);
    // Rounding the shape to whole design units must not leave a hairline of border.
    const auto snapped = [](float length, float limit) { return limit - length < 2 ? limit : std::round(length); };
    const Size fitted{snapped(exact.width, pixels.width), snapped(exact.height, pixels.height)};
    return {{std::floor((pixels.width - fitted.width) / 2), std::floor((pixels.height - fitted.height) / 2)}, fitted};
}

} // namespace engine
