/*
 * Gathers characters and inline pictures as one flat list of letters, breaks that list into lines
 * and draws it. AddText and AddPicture append letters whose pens are still zero, so Arrange has to
 * run before either draw method. Arrange lets SetLine choose where each line ends and place its
 * letters in x, has MeasureLine find the line's extent, and then moves every pen to its aligned
 * place in the block. Letters hold bare pointers to glyphs, which the font and picture lists keep
 * alive.
 */
#include "engine/text/TextLayout.h"

#include "engine/render/Painter.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// A newline stays in the list as a letter with this shared glyph, so that SetLine can end a line
// at it.
const Glyph kLineBreak;
constexpr char32_t kInlinePicture = 0xfffc;

bool IsBlank(char32_t character)
{
    return character == U' ' || character == U'\n';
}

/// Ideographs are written without spaces, so a line may end at any of them, though not before their punctuation.
bool MayBreakBetween(char32_t left, char32_t right)
{
    constexpr char32_t kFirstIdeograph = 0x2e80;
    constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」";
    const bool atIdeograph = left >= kFirstIdeograph || right >= kFirstIdeograph;
    return (left == U' ' || left == U'-' || atIdeograph) && kNeverFirst.find(right) == std::u32string_view::npos;
}

/// A word longer than its line, such as an address, is best broken after one of these, and at any letter only failing
/// that.
bool MayBreakInWordAfter(char32_t left)
{
    return left == U'@' || left == U'.' || left == U'/';
}

Rect Moved(const Rect& box, Vec2 offset)
{
    return {box.Origin() + offset, box.Extent()};
}

} // namespace

void TextLayout::Clear()
{
    // Letters point into the fonts and pictures, so the three lists are emptied together.
    m_vecLetters.clear();
    m_vecFonts.clear();
    m_pictures.clear();
}

void TextLayout::AddText(const std::shared_ptr<Font>& font, std::string_view text, Color color)
{
    if (!font) {
        return;
    }
    m_vecFonts.push_back(font);
    for (const char32_t character : DecodeUtf8(text)) {
        // Other control characters, and characters the font cannot supply, are left out and take
        // no room.
        const Glyph* glyph = character == U'\n' ? &kLineBreak : character < U' ' ? nullptr : font->Find(character);
        if (glyph) {
            m_vecLetters.push_back({character, glyph, font.get(), color, {}});
        }
    }
}

void TextLayout::AddPicture(const Picture& picture)
{
    // The list never moves its elements, so the pointer kept by the letter survives later
    // pictures. The whole picture height stands above the baseline.
    const Glyph& glyph = m_pictures.emplace_back(Glyph{picture, {{}, picture.GetSize()}, picture.GetSize().width});
    m_vecLetters.push_back({kInlinePicture, &glyph, nullptr, colors::kWhite, {}});
}

/// Gives the letters from `begin` on their x, as far as one line goes.
TextLayout::Line TextLayout::SetLine(std::size_t begin, const Options& options)
{
    // A break equal to `begin` means that none was found yet.
    std::size_t lastBreak = begin;
    std::size_t lastWordBreak = begin;
    float x = 0;
    for (std::size_t i = begin; i < m_vecLetters.size(); ++i) {
        Letter& letter = m_vecLetters[i];
        if (i > begin) {
            const Letter& previous = m_vecLetters[i - 1];
            // Font kerning applies only within one font; next to a picture or another font just
            // the fixed kerning counts.
            const bool sameFont = letter.font && letter.font == previous.font;
            x += options.kerning + (sameFont ? letter.font->Kerning(previous.character, letter.character) : 0);
            lastBreak = MayBreakBetween(previous.character, letter.character) ? i : lastBreak;
            lastWordBreak = MayBreakInWordAfter(previous.character) ? i : lastWordBreak;
        }
        letter.pen.x = x;
        x += letter.glyph->advance;
        if (letter.character == U'\n') {
            return {begin, i + 1};
        }
        // A blank may hang over the edge, and the first letter is kept even if it is too wide, so
        // each line takes at least one letter and Arrange moves on.
        if (options.wrapWidth > 0 && x > options.wrapWidth && i > begin && !IsBlank(letter.character)) {
            // With a wrap width of 100 and letters 30 wide, "ab cd" overflows at "c" (120) and
            // breaks before it, after the space. "abcd" has no such place and breaks before "d".
            // Letters carried over get a new x when their own line is set.
            return {begin, lastBreak > begin ? lastBreak : lastWordBreak > begin ? lastWordBreak : i};
        }
    }
    return {begin, m_vecLetters.size()};
}

void TextLayout::MeasureLine(Line& line) const
{
    const bool isLast = line.end == m_vecLetters.size();
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const Letter& letter = m_vecLetters[i];
        // A picture counts as all ascent and no descent. A newline carries its font, so an empty
        // line still has that font's height.
        const float ascent = letter.font ? letter.font->Ascent() : letter.glyph->box.height;
        line.ascent = std::max(line.ascent, ascent);
        line.descent = std::max(line.descent, letter.font ? letter.font->LineHeight() - ascent : 0);
        // The blanks at which a line is broken take no room.
        if (isLast || !IsBlank(letter.character)) {
            line.width = std::max(line.width, letter.pen.x + letter.glyph->advance);
        }
    }
}

Size TextLayout::Arrange(const Options& options)
{
    std::vector<Line> lines;
    m_size = {};
    for (std::size_t begin = 0; begin < m_vecLetters.size(); begin = lines.back().end) {
        Line& line = lines.emplace_back(SetLine(begin, options));
        MeasureLine(line);
        m_size.width = std::max(m_size.width, line.width);
        m_size.height += line.ascent + line.descent + (begin > 0 ? options.lineSpacing : 0);
    }

    // In a block 100 wide, a line of 60 moves by 20 when centred and by 40 when set right.
    const float slackShare = options.align == Align::Left ? 0 : options.align == Align::Center ? 0.5f : 1;
    float top = m_size.height;
    for (const Line& line : lines) {
        for (std::size_t i = line.begin; i < line.end; ++i) {
            Vec2& pen = m_vecLetters[i].pen;
            // Y grows upwards, so the first baseline is the highest. Two lines of ascent 16 and
            // descent 4 with a spacing of 2 make a height of 42, with baselines at 26 and 4.
            pen = {pen.x + (m_size.width - line.width) * slackShare, top - line.ascent};
        }
        top -= line.ascent + line.descent + options.lineSpacing;
    }
    return m_size;
}

void TextLayout::Draw(Painter& painter, Color tint, Vec2 offset) const
{
    for (const Letter& letter : m_vecLetters) {
        painter.DrawPicture(letter.glyph->picture, Moved(letter.glyph->box, letter.pen + offset),
                            {letter.color * tint});
    }
}

void TextLayout::DrawOutlines(Painter& painter, Color color) const
{
    for (const Letter& letter : m_vecLetters) {
        painter.DrawPicture(letter.glyph->outline, Moved(letter.glyph->outlineBox, letter.pen), {color});
    }
}

} // namespace engine
