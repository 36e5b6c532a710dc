#pragma once

#include "engine/scene/Node.h"

namespace engine {

class TextLayout;

/// How rich text looks outside any tag.
struct TextStyle {
    std::string face{}; ///< A TrueType file; empty is the fallback face.
    float size = 24;
    Color color{};
    bool bold = false;
};

/// Text from markup, anchored at its centre: `<font face="" size="" color="#rrggbb">`, `<b>`, `<br/>`, `<img src=""/>`
/// and the XML entities. Other tags are skipped, so faulty markup still shows its words.
class RichText : public Chainable<RichText, Node> {
public:
    explicit RichText(std::string_view markup, TextStyle style = {});
    ~RichText() override;

    RichText& SetMarkup(std::string_view markup);
    /// Fixes the content size: the text starts at its top left and wraps at its width. Otherwise the size follows the
    /// text.
    RichText& SetBox(Size box);
    /// Extra points between lines.
    RichText& SetLineSpacing(float points);
    /// The size of the text itself, whatever the box.
    Size TextSize() const;

    /// The text without its tags.
    std::string Describe() const override { return m_strPlainText; }

protected:
    void Draw(Painter& painter) override;

private:
    RichText& Relayout();

    std::string m_strPlainText;
    TextStyle m_style;
    Size m_box;
    float m_fLineSpacing = 0;
    std::unique_ptr<TextLayout> m_pLayout;
};

} // namespace engine
