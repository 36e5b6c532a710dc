#pragma once

#include "engine/text/Label.h"

namespace engine {

/// Text in a TrueType font, white until tinted. A name without an extension ("Arial") is the fallback face.
class TtfLabel : public Chainable<TtfLabel, Label> {
public:
    TtfLabel(std::string_view fontPath, float size, std::string_view text = {});

    TtfLabel& SetFontSize(float size);
    TtfLabel& SetBold(bool bold = true);
    /// The tint does not colour the outline.
    TtfLabel& SetOutline(Color color, int width);

protected:
    void Draw(Painter& painter) override;

private:
    TtfLabel& ReloadFont();

    std::string m_strFontPath;
    float m_fSize;
    bool m_bBold = false;
    int m_nOutlineWidth = 0;
    Color m_outlineColor;
};

} // namespace engine
