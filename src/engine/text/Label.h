#pragma once

#include "engine/resources/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class Font;
class TextLayout;

enum class Align { Left, Center, Right };

/// UTF-8 text, anchored at its centre. The content size follows the text at once.
/// Make a BitmapLabel, a CharMapLabel or a TtfLabel; keep any of them as a Label.
class Label : public Chainable<Label, Node> {
public:
    ~Label() override;

    const std::string& Text() const { return m_strText; }
    Label& SetText(std::string_view text);
    /// Extra points between characters.
    Label& SetKerning(float points);
    /// Extra points between lines.
    Label& SetLineSpacing(float points);
    /// Lines longer than this are broken; 0 is no limit.
    Label& SetWrapWidth(float width);
    /// Of the lines among themselves.
    Label& SetAlign(Align align);
    /// Scales the label down, now and after each change of text, so that it is no wider than this. 0 ends that.
    Label& FitWidth(float width);
    /// Keeps the label inside the box, now and after each change of text: its lines break at the box's width, and it
    /// scales down till they are no taller than the box, though never below `floor` of its scale, so that it stays
    /// readable; what still does not fit is cut and ends in an ellipsis. It takes the place of the wrap width.
    Label& FitBox(Size box, float floor);
    /// The text as it is drawn: cut where the box is too small.
    const std::string& DrawnText() const { return m_strDrawn; }
    /// The height of one line, before scaling.
    float LineHeight() const;

    std::string Describe() const override { return m_strText; }

protected:
    Label(std::shared_ptr<Font> font, std::string_view text);

    void SetFont(std::shared_ptr<Font> font);
    virtual std::string_view ShownText() const { return m_strText; }
    Label& Relayout();
    Size Arrange(std::string_view text, float wrapWidth);
    void FitInBox(const std::string& text);
    std::string CutToFit(const std::string& text, float scale);
    void DrawText(Painter& painter, Color color) const;
    void DrawOutline(Painter& painter, Color color) const;
    void Draw(Painter& painter) override { DrawText(painter, GetColor()); }

private:
    std::shared_ptr<Font> m_pFont;
    std::unique_ptr<TextLayout> m_pLayout;
    std::string m_strText;
    std::string m_strDrawn;
    float m_fKerning = 0;
    float m_fLineSpacing = 0;
    float m_fWrapWidth = 0;
    float m_fFitWidth = 0;
    float m_fFitScale = 1;
    Size m_fitBox;
    float m_fFitFloor = 1;
    Align m_align = Align::Left;
};

} // namespace engine
