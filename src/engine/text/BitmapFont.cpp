/*
 * Builds fonts whose glyphs are parts of pictures, either from the lines of a BMFont text file or
 * from a grid of equal cells. Load wraps each line in a Record, which looks its fields up by key,
 * and sorts what it finds into glyphs and kernings by the line's first word. FromCells computes
 * the same glyph table from cell positions alone. After that the tables stay as they are, and Find
 * and Kerning are plain lookups; only the list of characters already warned about still grows.
 */
#include "engine/text/BitmapFont.h"

#include "engine/resources/ResourceCache.h"
#include "engine/services/Log.h"
#include "engine/text/Utf8.h"

#include <charconv>
#include <sstream>

namespace engine {
namespace {

/// One line of a BMFont file: a word, then fields as `key=value` or `key="value"`.
class Record {
public:
    // Keeps a view and no copy, so the line must outlive the record; in Load both last for one
    // pass of the loop.
    explicit Record(std::string_view line) : m_line(line) {}

    // A line without a space is a kind as a whole, since substr takes npos as "to the end".
    std::string_view Kind() const { return m_line.substr(0, m_line.find(' ')); }

    // Gives an empty view where the key is missing.
    std::string_view Text(std::string_view key) const
    {
        // The space in front and the `=` behind make the key match whole: `x` finds neither
        // `xoffset=` nor the end of a longer key.
        const std::string opening = fmt::format(" {}=", key);
        const std::size_t at = m_line.find(opening);
        if (at == std::string_view::npos) {
            return {};
        }
        // A quoted value may hold spaces, as file names do; a bare one ends at a space, or at the
        // `\r` that getline leaves on lines with Windows endings.
        const std::string_view rest = m_line.substr(at + opening.size());
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1)
                                     : rest.substr(0, rest.find_first_of(" \r"));
    }

    float Number(std::string_view key) const { return Parsed<float>(key); }
    char32_t Id(std::string_view key) const { return Parsed<unsigned>(key); }

private:
    template <class T>
    T Parsed(std::string_view key) const
    {
        const std::string_view text = Text(key);
        // from_chars leaves the value alone when it can't parse, so a missing or malformed field
        // reads as 0.
        T value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

    std::string_view m_line;
};

// BMFont measures yoffset down from the top of the line, while a glyph's box goes up from the
// baseline. With an ascent of 26, a yoffset of 4 and a height of 20, the box starts at 26 - 4 - 20
// = 2; a yoffset of 10 gives -4, a glyph that hangs below the baseline.
Glyph ReadGlyph(const Record& record, const Picture& page, float ascent)
{
    const Size size(record.Number("width"), record.Number("height"));
    return {.picture = page.Part({{record.Number("x"), record.Number("y")}, size}),
            .box = {{record.Number("xoffset"), ascent - record.Number("yoffset") - size.height}, size},
            .advance = record.Number("xadvance")};
}

} // namespace

std::shared_ptr<Font> BitmapFont::Get(std::string_view path)
{
    return ResourceCache::Current().fonts.Get(path, Load);
}

// Reads the file in one pass, so order matters: a `char` line uses the ascent from `common` and
// the picture from its `page` line, and both must come before it. Lines of other kinds are passed
// over.
std::shared_ptr<Font> BitmapFont::Load(std::string_view path)
{
    const std::optional<std::string> text = ReadResource("font", path);
    if (!text) {
        return nullptr;
    }
    auto font = std::make_shared<BitmapFont>();
    font->m_strName = path;
    std::map<char32_t, Picture> pages;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        const Record record(line);
        if (record.Kind() == "common") {
            font->m_fLineHeight = record.Number("lineHeight");
            font->m_fAscent = record.Number("base");
        } else if (record.Kind() == "page") {
            pages[record.Id("id")] = PathBeside(path, record.Text("file"));
        } else if (record.Kind() == "char") {
            // A repeated id replaces the earlier glyph.
            font->m_mapGlyphs[record.Id("id")] = ReadGlyph(record, pages[record.Id("page")], font->m_fAscent);
        } else if (record.Kind() == "kerning") {
            font->m_mapKernings[{record.Id("first"), record.Id("second")}] = record.Number("amount");
        }
    }
    if (font->m_mapGlyphs.empty()) {
        LogErrorOnce("The font {} has no characters", path);
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> BitmapFont::FromCells(const Picture& picture, Size cell, char32_t firstCharacter)
{
    // An empty cell must be turned away here, since its sides are divisors below.
    if (picture.IsEmpty() || cell.IsEmpty()) {
        return nullptr;
    }
    auto font = std::make_shared<BitmapFont>();
    font->m_strName = picture.Name();
    font->m_fLineHeight = cell.height;
    // The ascent is the full cell height and the boxes start at the baseline, so nothing hangs
    // below it.
    font->m_fAscent = cell.height;
    // The casts drop a partial cell at the edge: a picture 100 wide with cells of 16 has 6
    // columns, and the last 4 units go unused.
    const auto columns = static_cast<int>(picture.GetSize().width / cell.width);
    const auto rows = static_cast<int>(picture.GetSize().height / cell.height);
    // With 16 columns and a first character of 32, index 18 is column 2 of row 1 and stands for
    // character 50.
    for (int index = 0; index < columns * rows; ++index) {
        const int column = index % columns;
        const int row = index / columns;
        const Vec2 corner(column * cell.width, row * cell.height);
        font->m_mapGlyphs[firstCharacter + index] = {picture.Part({corner, cell}), {{}, cell}, cell.width};
    }
    return font;
}

const Glyph* BitmapFont::Find(char32_t character)
{
    if (const auto found = m_mapGlyphs.find(character); found != m_mapGlyphs.end()) {
        return &found->second;
    }
    // Labels look characters up again at each layout, so each missing one is noted to be logged
    // once per font.
    if (m_missed.find(character) == std::u32string::npos) {
        m_missed.push_back(character);
        LogWarning("The font {} lacks the character '{}'", m_strName, EncodeUtf8(character));
    }
    return nullptr;
}

// The order of the pair counts: an amount for A then V says nothing of V then A. Pairs not listed
// give 0.
float BitmapFont::Kerning(char32_t left, char32_t right) const
{
    const auto found = m_mapKernings.find({left, right});
    return found == m_mapKernings.end() ? 0 : found->second;
}

} // namespace engine
