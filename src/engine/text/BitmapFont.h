#pragma once

#include "engine/text/Font.h"

#include <map>
#include <unordered_map>

namespace engine {

/// A font whose characters are parts of pictures.
class BitmapFont final : public Font {
public:
    /// From the cache or a BMFont text file. Null, and logged once, if that is missing or broken.
    static std::shared_ptr<Font> Get(std::string_view path);
    /// From a picture of equal cells that hold consecutive characters, row by row.
    static std::shared_ptr<Font> FromCells(const Picture& picture, Size cell, char32_t firstCharacter);

    const Glyph* Find(char32_t character) override;
    float Kerning(char32_t left, char32_t right) const override;
    float LineHeight() const override { return m_fLineHeight; }
    float Ascent() const override { return m_fAscent; }

private:
    static std::shared_ptr<Font> Load(std::string_view path);

    std::string m_strName;
    float m_fLineHeight = 0;
    float m_fAscent = 0;
    std::unordered_map<char32_t, Glyph> m_mapGlyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_mapKernings;
    std::u32string m_missed; ///< The characters that have had their warning.
};

} // namespace engine
