#include "engine/text/Label.h"

#include "engine/text/TextLayout.h"

namespace engine {

Label::Label(std::shared_ptr<Font> font, std::string_view text)
    : m_pLayout(std::make_unique<TextLayout>()), m_strText(text)
{
    SetAnchor(anchors::kCenter);
    SetFont(std::move(font));
}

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
    if (std::exchange(m_fFitWidth, width) == 0) {
        m_fFitScale = Scale();
    }
    SetScale(m_fFitScale);
    return Relayout();
}

float Label::LineHeight() const
{
    return m_pFont ? m_pFont->LineHeight() : 0;
}

Label& Label::Relayout()
{
    m_pLayout->Clear();
    m_pLayout->AddText(m_pFont, ShownText());
    SetContentSize(m_pLayout->Arrange({m_fWrapWidth, m_fKerning, m_fLineSpacing, m_align}));
    if (m_fFitWidth > 0 && Width() > 0) {
        SetScale(std::min(m_fFitScale, m_fFitWidth / Width()));
    }
    return *this;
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
