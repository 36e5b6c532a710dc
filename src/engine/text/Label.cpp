/*
 * Lays text out through one TextLayout and keeps the node's content size, and its scale where a
 * fit is set, in step with it. The setters store a value and end in Relayout, which either fits
 * the text in the box or arranges it once and then applies the width fit. Both ways go through
 * Arrange, which refills the same layout, so what is drawn is whatever the last Arrange call put
 * there.
 */
#include "engine/text/Label.h"

#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Halvings of the span between the full scale and the floor: finer than a pixel on any label.
constexpr int kFitSteps = 12;

} // namespace

// SetFont lays out at once, so the layout and the text must be set before it. A subclass's
// ShownText isn't reached from here, as virtual calls in a constructor stop at this class; a
// subclass that overrides it must lay out again itself.
Label::Label(std::shared_ptr<Font> font, std::string_view text)
    : m_pLayout(std::make_unique<TextLayout>()), m_strText(text)
{
    SetAnchor(anchors::kCenter);
    SetFont(std::move(font));
}

// Defined here because unique_ptr needs the whole TextLayout type to delete it, and the header
// only declares it.
Label::~Label() = default;

void Label::SetFont(std::shared_ptr<Font> font)
{
    m_pFont = std::move(font);
    Relayout();
}

Label& Label::SetText(std::string_view text)
{
    if (text != m_strText) {
        m_strText = text;
        Relayout();
    }
    return *this;
}

Label& Label::SetKerning(float points)
{
    m_fKerning = points;
    return Relayout();
}

Label& Label::SetLineSpacing(float points)
{
    m_fLineSpacing = points;
    return Relayout();
}

Label& Label::SetWrapWidth(float width)
{
    m_fWrapWidth = width;
    return Relayout();
}

Label& Label::SetAlign(Align align)
{
    m_align = align;
    return Relayout();
}

Label& Label::FitWidth(float width)
{
    // Remembers the scale from before any fit, so that a second call starts from it and not from
    // an already shrunken one, and a width of 0 brings it back. The exchange stands first because
    // `&&` may skip its right side.
    if (std::exchange(m_fFitWidth, width) == 0 && m_fitBox.width == 0) {
        m_fFitScale = Scale();
    }
    SetScale(m_fFitScale);
    return Relayout();
}

Label& Label::FitBox(Size box, float floor)
{
    if (std::exchange(m_fitBox, box).width == 0 && m_fFitWidth == 0) {
        m_fFitScale = Scale();
    }
    m_fFitFloor = floor;
    return Relayout();
}

float Label::LineHeight() const
{
    return m_pFont ? m_pFont->LineHeight() : 0;
}

Label& Label::Relayout()
{
    const std::string text(ShownText());
    if (m_fitBox.width > 0 && m_fitBox.height > 0) {
        FitInBox(text);
        return *this;
    }
    SetContentSize(Arrange(text, m_fWrapWidth));
    // Text without width would divide by zero. For a fit of 100 and a fit scale of 1, a width of
    // 250 gives 0.4, while a width of 80 gives min(1, 1.25) = 1: short text isn't enlarged.
    if (m_fFitWidth > 0 && Width() > 0) {
        SetScale(std::min(m_fFitScale, m_fFitWidth / Width()));
    }
    return *this;
}

Size Label::Arrange(std::string_view text, float wrapWidth)
{
    m_strDrawn = text;
    m_pLayout->Clear();
    m_pLayout->AddText(m_pFont, text);
    return m_pLayout->Arrange({wrapWidth, m_fKerning, m_fLineSpacing, m_align});
}

void Label::FitInBox(const std::string& text)
{
    // Wrapping happens before scaling, so the box's width is divided by the scale: a box 200 wide
    // at 0.5 breaks lines at 400, and a height of 150 then counts as 75.
    const auto fits = [this](const std::string& drawn, float scale) {
        return Arrange(drawn, m_fitBox.width / scale).height * scale <= m_fitBox.height;
    };
    // Narrower text never takes more lines, so the largest scale that fits lies between one that does and one that
    // does not.
    const float floor = m_fFitScale * std::min(m_fFitFloor, 1.0f);
    float scale = m_fFitScale;
    std::string drawn = text;
    if (!fits(text, scale)) {
        if (fits(text, floor)) {
            // From here `scale` is known to fit and `tooLarge` known not to, and each step keeps
            // that. Between 0.5 and 1, twelve halvings leave a gap of about 0.0001, and the side
            // that fits is used.
            float tooLarge = scale;
            scale = floor;
            for (int step = 0; step < kFitSteps; ++step) {
                const float middle = (scale + tooLarge) / 2;
                (fits(text, middle) ? scale : tooLarge) = middle;
            }
        } else {
            scale = floor;
            drawn = CutToFit(text, floor);
        }
    }
    // The last trial may have been one that failed, so the chosen text is arranged once more.
    SetContentSize(Arrange(drawn, m_fitBox.width / scale));
    SetScale(scale);
}

/// The longest beginning of the text that fits with an ellipsis after it, at that scale.
std::string Label::CutToFit(const std::string& text, float scale)
{
    // Cutting by characters, not bytes, keeps a UTF-8 sequence from being split.
    const std::u32string characters = DecodeUtf8(text);
    const char* const ellipsis = m_pFont && m_pFont->Find(U'\u2026') ? "\u2026" : "...";
    const auto cut = [&](std::size_t kept) {
        std::string drawn;
        for (std::size_t i = 0; i < kept; ++i) {
            drawn += EncodeUtf8(characters[i]);
        }
        // Drops blanks before the ellipsis. If nothing else is left, npos + 1 wraps to 0 and the
        // ellipsis stands alone.
        drawn.erase(drawn.find_last_not_of(" \n") + 1);
        return drawn + ellipsis;
    };
    const auto fits = [&](std::size_t kept) {
        return Arrange(cut(kept), m_fitBox.width / scale).height * scale <= m_fitBox.height;
    };
    // Searches between a count taken to fit and one that doesn't: the whole text has just failed
    // in FitInBox. The count 0 isn't tried, so a bare ellipsis comes back even where it is too
    // tall. Of 8 characters, 4 fitting, 6 failing and 5 fitting gives 5.
    std::size_t kept = 0;
    std::size_t tooMany = characters.size();
    while (tooMany - kept > 1) {
        const std::size_t middle = (kept + tooMany) / 2;
        (fits(middle) ? kept : tooMany) = middle;
    }
    return cut(kept);
}

void Label::DrawText(Painter& painter, Color color) const
{
    m_pLayout->Draw(painter, color);
}

void Label::DrawOutline(Painter& painter, Color color) const
{
    m_pLayout->DrawOutlines(painter, color);
}

} // namespace engine
