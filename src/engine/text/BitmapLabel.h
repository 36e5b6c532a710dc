#pragma once

#include "engine/text/Label.h"

namespace engine {

/// Text in a `.fnt` font. A character that the font lacks is left out, with a warning.
class BitmapLabel : public Chainable<BitmapLabel, Label> {
public:
    explicit BitmapLabel(std::string_view fontPath, std::string_view text = {});

    BitmapLabel& SetFontFile(std::string_view fontPath);
};

} // namespace engine
