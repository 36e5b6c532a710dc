#pragma once

#include "engine/resources/Picture.h"

namespace engine {

struct Glyph {
    Picture picture{};
    Rect box{}; ///< From the pen on the baseline, y up.
    float advance = 0;
    Picture outline{};
    Rect outlineBox{};
};

/// The shapes and measures of characters, at one size.
class Font {
public:
    virtual ~Font() = default;

    /// Null if the font lacks the character. A glyph lasts as long as its font.
    virtual const Glyph* Find(char32_t character) = 0;
    virtual float Kerning(char32_t /*left*/, char32_t /*right*/) const { return 0; }
    virtual float LineHeight() const = 0;
    /// From the top of a line down to its baseline.
    virtual float Ascent() const = 0;
};

} // namespace engine
