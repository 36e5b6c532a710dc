/*
 * Opens TrueType files through SDL_ttf and turns characters into glyphs that carry metrics and a
 * picture. Get resolves the path and shares fonts through the resource cache, one for each file
 * and style. Find measures a character once and keeps the glyph, asking a fallback font for what
 * the file lacks. All SDL_ttf values are in oversampled pixels and are scaled down by
 * kPointsPerPixel before they leave.
 */
#include "engine/text/TtfFont.h"

#include "engine/render/SdlImage.h"
#include "engine/render/Texture.h"
#include "engine/resources/ResourceCache.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/text/Utf8.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

/// Characters are rasterised larger than they show, which keeps them even between pixels and sharp in a large window.
constexpr int kOversampling = 2;
constexpr float kPointsPerPixel = 1.0f / kOversampling;
constexpr float kLargestSize = 400;

} // namespace

/// An open SDL_ttf font.
class TtfFont::Face : public std::enable_shared_from_this<Face> {
public:
    // A file that cannot be opened leaves the font null, which Get on the outer class checks after
    // construction.
    Face(const std::string& path, Style style)
    {
        // SDL_ttf counts its initialisations, so each face pairs one TTF_Init with one TTF_Quit
        // and the library stays up while a face lives.
        TTF_Init();
        // A size of 24 opens at 48; sizes outside 1 to 400 are clamped first.
        const long pixels = std::lround(std::clamp(style.size, 1.0f, kLargestSize) * kOversampling);
        m_pFont = TTF_OpenFont(GetFiles().FullPath(path).c_str(), static_cast<int>(pixels));
        if (m_pFont) {
            TTF_SetFontStyle(m_pFont, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
            TTF_SetFontOutline(m_pFont, style.outline * kOversampling);
        }
    }

    // A copy would close the same font twice.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    ~Face()
    {
        TTF_CloseFont(m_pFont);
        TTF_Quit();
    }

    TTF_Font* Get() const { return m_pFont; }

    Glyph Measure(char32_t character)
    {
        const std::string text = EncodeUtf8(character);
        int left = 0;
        int top = 0;
        int advance = 0;
        int width = 0;
        int height = 0;
        TTF_GlyphMetrics32(m_pFont, character, &left, nullptr, nullptr, &top, &advance);
        TTF_SizeUTF8(m_pFont, text.c_str(), &width, &height);

        Glyph glyph{.advance = advance * kPointsPerPixel};
        // A space has an advance but no picture.
        if (width > 0 && height > 0 && character != U' ') {
            const Size size(width, height);
            // The closure holds the face, so the font stays open for rasterising even if the
            // TtfFont is gone by then.
            glyph.picture = Picture(std::make_shared<Texture>(text, size, [self = shared_from_this(), text] {
                return TakeSurface(TTF_RenderUTF8_Blended(self->m_pFont, text.c_str(), {255, 255, 255, 255}));
            }));
            // The picture is a line high, and grows where the character reaches beyond the pen or the line's top.
            const Vec2 corner(std::min(left, 0), std::max(top, TTF_FontAscent(m_pFont)) - height);
            // With left -2, top 30, ascent 36 and height 48 the corner is (-2, -12), which becomes
            // (-1, -6): the box starts one unit left of the pen and six below the baseline.
            glyph.box = {corner * kPointsPerPixel, size * kPointsPerPixel};
        }
        return glyph;
    }

private:
    TTF_Font* m_pFont;
};

std::shared_ptr<Font> TtfFont::Get(std::string_view path, Style style)
{
    ResourceCache& cache = ResourceCache::Current();
    // The fallback is resolved before the key is built, so a bare name and the fallback's own path
    // share one entry.
    const std::string file(path.find('.') == std::string_view::npos ? cache.fallbackFont : path);
    const std::string key = fmt::format("{} {} {} {}", file, style.size, style.bold, style.outline);
    return cache.fonts.Get(key, [&](std::string_view) {
        auto font = std::make_shared<TtfFont>(file, style);
        if (!font->m_pFace->Get()) {
            LogErrorOnce("Cannot read the font {}", file);
            font.reset();
        }
        return font;
    });
}

TtfFont::TtfFont(std::string path, Style style)
    : m_strPath(std::move(path)), m_style(style),
      m_pFace(std::make_shared<Face>(m_strPath, Style{style.size, style.bold})),
      m_pOutlineFace(style.outline > 0 ? std::make_shared<Face>(m_strPath, style) : nullptr)
{
}

// The map does not move its elements when it grows, so the returned pointer stays good as long as
// this font lives, or the fallback font that owns the glyph.
const Glyph* TtfFont::Find(char32_t character)
{
    if (const auto found = m_mapGlyphs.find(character); found != m_mapGlyphs.end()) {
        return &found->second;
    }
    if (!TTF_GlyphIsProvided32(m_pFace->Get(), character)) {
        // The path check keeps the fallback font from asking itself without end.
        if (!m_pFallback && m_strPath != ResourceCache::Current().fallbackFont) {
            m_pFallback = Get("", m_style);
        }
        return m_pFallback ? m_pFallback->Find(character) : nullptr;
    }

    Glyph glyph = m_pFace->Measure(character);
    if (m_pOutlineFace && m_pOutlineFace->Get()) {
        const Glyph outline = m_pOutlineFace->Measure(character);
        glyph.outline = outline.picture;
        // The outline is centred on the character: 14 by 28 around 10 by 24 reaches two units
        // beyond each side.
        glyph.outlineBox = {glyph.box.Center() - outline.box.Extent().Center(), outline.box.Extent()};
    }
    return &(m_mapGlyphs[character] = std::move(glyph));
}

float TtfFont::Kerning(char32_t left, char32_t right) const
{
    // Only characters that Find has stored here count. Those from the fallback are not in the map
    // and get no kerning.
    const bool bothOwn = m_mapGlyphs.contains(left) && m_mapGlyphs.contains(right);
    return bothOwn ? TTF_GetFontKerningSizeGlyphs32(m_pFace->Get(), left, right) * kPointsPerPixel : 0;
}

float TtfFont::LineHeight() const
{
    return TTF_FontHeight(m_pFace->Get()) * kPointsPerPixel;
}

float TtfFont::Ascent() const
{
    return TTF_FontAscent(m_pFace->Get()) * kPointsPerPixel;
}

} // namespace engine
