/*
 * Cuts a font from the picture's cells for each label and leaves the rest to Label.
 */
#include "engine/text/CharMapLabel.h"

#include "engine/text/BitmapFont.h"

namespace engine {

// The cast keeps characters above 127 from becoming negative where char is signed.
CharMapLabel::CharMapLabel(const Picture& picture, Size cell, char firstCharacter, std::string_view text)
    : Chainable(BitmapFont::FromCells(picture, cell, static_cast<unsigned char>(firstCharacter)), text)
{
}

} // namespace engine
