/*
 * Shows parsed markup by feeding its runs, as text or pictures, to a TextLayout. SetMarkup refills
 * the layout, while the box and line spacing only arrange the same content again.
 */
#include "engine/text/RichText.h"

#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TtfFont.h"

namespace engine {

RichText::RichText(std::string_view markup, TextStyle style)
    : m_style(std::move(style)), m_pLayout(std::make_unique<TextLayout>())
{
    // The markup is parsed against m_style and put in m_pLayout, so both are ready first.
    SetAnchor(anchors::kCenter);
    SetMarkup(markup);
}

RichText::~RichText() = default;

RichText& RichText::SetMarkup(std::string_view markup)
{
    m_pLayout->Clear();
    m_strPlainText.clear();
    for (const MarkupRun& run : ParseMarkup(markup, m_style)) {
        if (!run.picture.empty()) {
            m_pLayout->AddPicture(run.picture);
        } else {
            m_pLayout->AddText(TtfFont::Get(run.style.face, {run.style.size, run.style.bold}), run.text,
                               run.style.color);
            // A `<br/>` arrives as a text run and leaves its newline here; pictures leave nothing.
            m_strPlainText += run.text;
        }
    }
    return Relayout();
}

RichText& RichText::SetBox(Size box)
{
    m_box = box;
    return Relayout();
}

RichText& RichText::SetLineSpacing(float points)
{
    m_fLineSpacing = points;
    return Relayout();
}

Size RichText::TextSize() const
{
    return m_pLayout->GetSize();
}

RichText& RichText::Relayout()
{
    const Size text = m_pLayout->Arrange({.wrapWidth = m_box.width, .lineSpacing = m_fLineSpacing});
    // Each side is fixed on its own: a box of 300 by 0 has a fixed width and the text's height.
    SetContentSize({m_box.width > 0 ? m_box.width : text.width, m_box.height > 0 ? m_box.height : text.height});
    return *this;
}

void RichText::Draw(Painter& painter)
{
    // With y up, this lifts the text to the top of its box: a height of 200 and text of 50 give
    // 150. Without a box it is 0.
    m_pLayout->Draw(painter, GetColor(), {0, Height() - TextSize().height});
}

} // namespace engine
