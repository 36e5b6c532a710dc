// The outputs that put many pictures on one page: atlases, bitmap fonts and character maps.

#include "kit/Book.h"
#include "kit/PropertyList.h"
#include "kit/SvgNode.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace art {
namespace {

/// Keeps filtering from picking up a neighbour.
constexpr int kGutter = 2;

// The pixels a picture covers on its page, without the gutter around it.
struct Place {
    int x;
    int y;
    int width;
    int height;
};

// The places stand in the order of the pictures given to Pack; Atlas and Font rely on that to
// match them with names and codes.
struct Page {
    Drawing picture;
    std::vector<Place> places;
};

/// Fills rows from the top left, aiming at a square.
Page Pack(const std::vector<Drawing>& pictures)
{
    double area = 0;
    int width = 1;
    for (const Drawing& picture : pictures) {
        area += (PixelWidth(picture) + kGutter) * (PixelHeight(picture) + kGutter);
        // Room for the widest picture with a gutter on both sides, so that a picture alone in its
        // row fits.
        width = std::max(width, PixelWidth(picture) + 2 * kGutter);
    }
    // Rows waste some room at their ends, hence the extra 15 percent. With 36 pictures of 30 by 30
    // the area is 36 * 32 * 32, its root 192 and the width 220; six fit in a row and the page
    // becomes 220 by 194.
    width = std::max(width, static_cast<int>(std::sqrt(area) * 1.15));

    std::vector<Place> places;
    SvgNode page;
    int x = kGutter;
    int y = kGutter;
    int bottom = kGutter;
    for (const Drawing& picture : pictures) {
        // Starts a new row when the picture and its gutter would cross the right edge. The row
        // begins at bottom, which the tallest picture so far has pushed down, so rows never
        // overlap.
        if (x + PixelWidth(picture) + kGutter > width) {
            x = kGutter;
            y = bottom;
        }
        places.push_back({x, y, PixelWidth(picture), PixelHeight(picture)});
        page.children.emplace_back(0, 0,
                                   SvgNode{fmt::format("<g transform='translate({} {})'>", x, y), {picture}, "</g>"});
        x += PixelWidth(picture) + kGutter;
        bottom = std::max(bottom, y + PixelHeight(picture) + kGutter);
    }
    return {Drawing(width, bottom, std::move(page)), std::move(places)};
}

/// Beside the file that describes it, and never the name of another picture.
std::filesystem::path PagePath(const std::string& path)
{
    return std::filesystem::path(path).replace_extension(".page.png");
}

std::vector<std::string> Characters(const std::string& text)
{
    std::vector<std::string> characters;
    // Steps by whole UTF-8 characters, so the text must be valid UTF-8.
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
        characters.emplace_back(at, g_utf8_next_char(at) - at);
    }
    return characters;
}

/// What to draw for each code point.
std::map<unsigned, std::string> Repertoire(const FontOptions& options)
{
    // The map sorts by code and drops duplicates. Later steps overwrite earlier ones, so a
    // substitute wins over both ASCII and the extra characters.
    std::map<unsigned, std::string> repertoire;
    for (char letter = ' '; letter <= '~'; ++letter) {
        repertoire[static_cast<unsigned>(letter)] = letter;
    }
    for (const std::string& character : Characters("¥" + options.extra)) {
        repertoire[g_utf8_get_char(character.c_str())] = character;
    }
    // The code stays that of the letter; just the drawing changes.
    for (const auto& [letter, drawn] : options.substitutes) {
        repertoire[static_cast<unsigned>(letter)] = drawn;
    }
    return repertoire;
}

} // namespace

void Book::Atlas(const std::string& path, const std::vector<AtlasFrame>& frames, Where where)
{
    std::vector<Drawing> pictures;
    for (const AtlasFrame& frame : frames) {
        pictures.push_back(frame.picture.Cropped());
    }
    const Page page = Pack(pictures);
    // Only the file name of the page is written, not its directory. The frames dictionary opened
    // here stays open until the loop has filled it.
    std::string entries = fmt::format("  <key>texture</key><string>{}</string>\n  <key>frames</key>\n  <dict>\n",
                                      PagePath(path).filename().string());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Place& place = page.places[i];
        entries += fmt::format("    <key>{}</key><dict><key>x</key><integer>{}</integer><key>y</key><integer>{}"
                               "</integer><key>width</key><integer>{}</integer><key>height</key><integer>{}</integer>"
                               "</dict>\n",
                               frames[i].name, place.x, place.y, place.width, place.height);
    }
    Add(path, Bytes{PropertyList(entries + "  </dict>\n")}, where);
    Add(PagePath(path), page.picture, where);
}

void Book::Font(const std::string& path, double size, const TextStyle& style, const FontOptions& options, Where where)
{
    const std::map<unsigned, std::string> repertoire = Repertoire(options);
    std::vector<Drawing> glyphs;
    for (const auto& [code, drawn] : repertoire) {
        const Drawing glyph = Text(drawn, size, style);
        glyphs.push_back(glyph.On(PixelWidth(glyph) + 2, PixelHeight(glyph)));
    }
    const Page page = Pack(glyphs);
    // The repertoire always holds ASCII, so there is a first place. It belongs to the lowest code,
    // which is the space unless the options add a lower one.
    const int lineHeight = page.places.front().height;
    std::string text =
        fmt::format("info face=\"Lilita One\" size={:.0f} unicode=1 padding=0,0,0,0 spacing={},{}\n"
                    "common lineHeight={} base={:.0f} scaleW={} scaleH={} pages=1 packed=0\npage id=0 "
                    "file=\"{}\"\nchars count={}\n",
                    size, kGutter, kGutter, lineHeight, lineHeight / 2.0 + size * 0.35, PixelWidth(page.picture),
                    PixelHeight(page.picture), PagePath(path).filename().string(), glyphs.size());

    // Neighbours share their outline, but one's outline never covers the other's face.
    const int overlap = static_cast<int>(std::lround(TextMargin(size, style) * 1.45 + 2.3));
    // This second walk over the map must keep the order in which the glyphs were packed, since the
    // places carry no code of their own.
    auto place = page.places.begin();
    for (const auto& [code, drawn] : repertoire) {
        // The overlap is split between the two sides: with an overlap of 7 the glyph moves 3 to
        // the left and the advance is 7 less than its width, which leaves 4 on the right.
        text +=
            fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset=0 xadvance={} page=0 chnl=15\n",
                        code, place->x, place->y, place->width, place->height, -overlap / 2, place->width - overlap);
        ++place;
    }
    Add(path, Bytes{text}, where);
    Add(PagePath(path), page.picture, where);
}

void Book::CashFont(const std::string& path, double size, const TextStyle& style, Where where)
{
    // Text sets the yen sign by writing the letter s. The sign also keeps its own code, so either
    // character draws it.
    Font(path, size, style, {.substitutes = {{'s', "¥"}}}, where);
}

void Book::CharMap(const std::string& path, double cellWidth, double cellHeight, const TextStyle& style,
                   const std::string& characters, Where where)
{
    // Digits have no descenders, so their canvas may be taller than the cell.
    const Drawing widest = Text("0", cellHeight * 0.98, style);
    // Fits the digit 0 to the cell but widens it by at most 15 percent. For a digit 25 wide and a
    // cell of 20 the squeeze is 0.8, and the height shrinks only to its root, about 0.89. When the
    // glyph is widened, the height stays as it is.
    const double squeeze = std::min(1.15, cellWidth / widest.Width());
    std::vector<Drawing> cells;
    for (const std::string& character : Characters(characters)) {
        const Drawing glyph =
            Text(character, cellHeight * 0.98, style).Scaled(squeeze, std::min(1.0, std::sqrt(squeeze)));
        // Every glyph gets a canvas of exactly one cell, because a character map is addressed by
        // position: the cells follow the order of the characters with no gap between them.
        cells.push_back(glyph.Within(cellWidth, glyph.Height()).On(cellWidth, cellHeight));
    }
    Add(path, Row(cells, 0), where);
}

} // namespace art
