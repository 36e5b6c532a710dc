#pragma once

#include "engine/text/Font.h"
#include "engine/text/Label.h"

#include <list>

namespace engine {

/// Sets runs of text into lines and draws them, with the block's lower-left corner at the origin.
class TextLayout {
public:
    struct Options {
        float wrapWidth = 0;
        float kerning = 0;
        float lineSpacing = 0;
        Align align = Align::Left;
    };

    void Clear();
    /// Without a font it adds nothing.
    void AddText(const std::shared_ptr<Font>& font, std::string_view text, Color color = {});
    void AddPicture(const Picture& picture);
    /// Places all that was added, and answers the block's size.
    Size Arrange(const Options& options);
    Size GetSize() const { return m_size; }

    void Draw(Painter& painter, Color tint, Vec2 offset = {}) const;
    void DrawOutlines(Painter& painter, Color color) const;

private:
    struct Letter {
        char32_t character;
        const Glyph* glyph;
        const Font* font; ///< Null for a picture.
        Color color;
        Vec2 pen;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float ascent = 0;
        float descent = 0;
    };

    Line SetLine(std::size_t begin, const Options& options);
    void MeasureLine(Line& line) const;

    std::vector<Letter> m_vecLetters;
    std::vector<std::shared_ptr<Font>> m_vecFonts; ///< Keeps the letters' glyphs alive.
    std::list<Glyph> m_pictures;
    Size m_size;
};

} // namespace engine
