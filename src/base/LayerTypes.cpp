/*
 * Turns layer types, kinds and colours into picture names and offsets, next to two small helpers
 * for integer lists.
 */
#include "base/LayerTypes.h"

#include "base/Random.h"

#include <fmt/core.h>

#include <algorithm>

bool CheckIntInArray(int value, std::span<const int> list)
{
    return std::ranges::find(list, value) != list.end();
}

void CheckAndEraseIntInArray(int value, std::vector<int>& list)
{
    // Only the first match goes; further duplicates stay in the list.
    if (const auto found = std::ranges::find(list, value); found != list.end())
        list.erase(found);
}

std::string BlockPicture(int type, int color)
{
    // The pattern comes from a table at run time, so fmt cannot check it while compiling; one
    // without a placeholder simply ignores the colour.
    return fmt::format(fmt::runtime(TraitsOf(type).picture), color);
}

std::string ElementFrame(int kind, int color, int direction)
{
    switch (kind) {
    case SpecialKind::ColorBall: return "Element_Rainbow.png";
    case SpecialKind::DoubleBomb:
    case SpecialKind::SquareBomb: return "Element_square_1.png";
    case SpecialKind::TriangleBomb: return "Element_triggle_1.png";
    case SpecialKind::Line: return direction == LineDirection::Column ? "Element_line_1_0.png" : "Element_line_1_1.png";
    case SpecialKind::Butterfly: return "Element_butterfly_1.png";
    default: return fmt::format("Element_{}.png", color);
    }
}

int ElementOffsetY(int color)
{
    constexpr std::array kOffsets{0, -6, -3, 0, -2, 0, 0};
    // The colour check must come first, as it guards the index into the seven offsets.
    return IsMatchColor(color) ? kOffsets[color - ElementColor::First] : 0;
}

int UnmatchableColor()
{
    constexpr int kSpread = 1'000'000'000;
    // The wide spread makes it unlikely that two such colours are equal and match each other.
    return ElementColor::None + Random().Below(kSpread);
}
