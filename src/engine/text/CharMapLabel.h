#pragma once

#include "engine/text/Label.h"

namespace engine {

/// Text from a picture of equal cells that hold consecutive characters, row by row.
class CharMapLabel : public Chainable<CharMapLabel, Label> {
public:
    CharMapLabel(const Picture& picture, Size cell, char firstCharacter, std::string_view text = {});
};

} // namespace engine
