#pragma once

#include "engine/text/Font.h"

#include <unordered_map>

namespace engine {

/// A TrueType font at one size. It measures at once, but a character is rasterised only when it is first drawn.
class TtfFont final : public Font {
public:
    struct Style {
        float size = 0;
        bool bold = false;
        int outline = 0;
    };

    /// From the cache or the file; a name without an extension is the fallback face.
    /// Null, and logged once, if the file is missing or broken.
    static std::shared_ptr<Font> Get(std::string_view path, Style style);

    TtfFont(std::string path, Style style);

    const Glyph* Find(char32_t character) override;
    float Kerning(char32_t left, char32_t right) const override;
    float LineHeight() const override;
    float Ascent() const override;

private:
    class Face;

    std::string m_strPath;
    Style m_style;
    std::shared_ptr<Face> m_pFace;
    std::shared_ptr<Face> m_pOutlineFace;
    std::shared_ptr<Font> m_pFallback;
    std::unordered_map<char32_t, Glyph> m_mapGlyphs;
};

} // namespace engine
