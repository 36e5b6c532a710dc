#pragma once

#include "kit/Drawing.h"

namespace art {

/// The colours of lettering. With an outline it also has a drop.
struct TextStyle {
    Color top = kWhite;
    Color bottom = kWhite;
    Color outline = kClear;
};

inline constexpr TextStyle kWhiteText{kWhite, 0xf1e9ff, kInk};
inline constexpr TextStyle kGoldText{0xfff9b0, 0xffb81f, 0x7a3a06};
inline constexpr TextStyle kRedText{0xffb0a0, 0xff4058, 0x6e0f26};
inline constexpr TextStyle kGreenText{0xe2ff9a, 0x6fd82a, 0x1a5a10};
inline constexpr TextStyle kBlueText{0xdcf6ff, 0x55bdff, 0x143a86};
inline constexpr TextStyle kPinkText{0xffe0f4, 0xff70c4, 0x741252};
/// For cream.
inline constexpr TextStyle kBrownText{0x8a5a2b, 0x8a5a2b};
/// Bare white: for dark ground, or to be tinted by the game.
inline constexpr TextStyle kPlainText{};

constexpr TextStyle Flat(Color color)
{
    return {color, color};
}

/// White, outlined to suit a surface of that tone.
constexpr TextStyle TextOn(const Tone& tone)
{
    return tone.light.rgb == kCream.light.rgb ? kBrownText : TextStyle{kWhite, kWhite, tone.rim};
}

enum class Align { Left, Centre, Right };

/// Lettering on a canvas just large enough, its capitals centred in height. "\n" starts a new line.
Drawing Text(const std::string& text, double size, const TextStyle& style = kWhiteText);
/// As large as fits a canvas of that size. Fails if it would be too small to read.
Drawing FitText(const std::string& text, double width, double height, const TextStyle& style = kWhiteText,
                Align align = Align::Centre);
/// Wrapped to a canvas of that size, at `size` or as much smaller as it takes. Fails if too small to read.
Drawing Paragraph(const std::string& text, double width, double height, double size = 28,
                  const TextStyle& style = kBrownText, Align align = Align::Centre);
/// Heavy display lettering with a second, white outline, for "Great!" and the like.
Drawing Headline(const std::string& text, double size, const TextStyle& style = kGoldText);

/// The room that `Text` leaves on either side of the letters for their outline.
double TextMargin(double size, const TextStyle& style);

} // namespace art
