/*
 * Keeps the path and style of a label's font, and fetches a matching font whenever a setter
 * changes one of them.
 */
#include "engine/text/TtfLabel.h"

#include "engine/text/TtfFont.h"

namespace engine {

TtfLabel::TtfLabel(std::string_view fontPath, float size, std::string_view text)
    : Chainable(TtfFont::Get(fontPath, {size}), text), m_strFontPath(fontPath), m_fSize(size)
{
}

TtfLabel& TtfLabel::SetFontSize(float size)
{
    m_fSize = size;
    return ReloadFont();
}

TtfLabel& TtfLabel::SetBold(bool bold)
{
    m_bBold = bold;
    return ReloadFont();
}

TtfLabel& TtfLabel::SetOutline(Color color, int width)
{
    m_outlineColor = color;
    m_nOutlineWidth = width;
    return ReloadFont();
}

TtfLabel& TtfLabel::ReloadFont()
{
    // The style is passed whole, so changing one setting keeps the others.
    SetFont(TtfFont::Get(m_strFontPath, {m_fSize, m_bBold, m_nOutlineWidth}));
    return *this;
}

void TtfLabel::Draw(Painter& painter)
{
    if (m_nOutlineWidth > 0) {
        // The outline takes the label's opacity, so both fade together. It is drawn first and lies
        // behind the letters.
        DrawOutline(painter, m_outlineColor * colors::kWhite.WithAlpha(Opacity()));
    }
    Label::Draw(painter);
}

} // namespace engine
