// The toolbar of the dialogue test mode.

#include "kit/Kit.h"

namespace art {
namespace {

void DialogueToolbar(Book& out)
{
    // The first is centred 10 from the screen's edge, at half size.
    out.Picture("left.png", Drawing(100, 76).At(66, 38, RoundButton(68, kBlue, Glyph(Symbol::Left, 64, kBlue))));
    out.Picture("right.png", Drawing(100, 76).At(38, 38, RoundButton(68, kBlue, Glyph(Symbol::Right, 64, kBlue))));
    out.Picture("T_labelBoard.png", Box(340, 130, 24, kCream, {kCream.rim, 6}));
    out.Picture("targetLeverButton.png", SquareButton(44, kGreen, Emoji("straight-ruler", 64)));
    out.Picture("interfaceClose_1.png", CloseButton(44));
}

const Recipes kRecipes{DialogueToolbar};

} // namespace
} // namespace art
