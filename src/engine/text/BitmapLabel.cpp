/*
 * Gets its font by path from BitmapFont, at construction and on each change, and leaves layout and
 * drawing to Label.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/text/BitmapFont.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string_view fontPath, std::string_view text) : Chainable(BitmapFont::Get(fontPath), text)
{
}

BitmapLabel& BitmapLabel::SetFontFile(std::string_view fontPath)
{
    SetFont(BitmapFont::Get(fontPath));
    return *this;
}

} // namespace engine
