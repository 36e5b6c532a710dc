/*
 * Draws button symbols and a large arrow from path data on a canvas of 100, scaling only the
 * finished picture so that outlines shrink and grow with it. Glyph takes a symbol's row from the
 * table and paints it in the rim colour, widened, and then again on top at its own weight.
 */
#include "kit/Shapes.h"
#include "kit/Widgets.h"

#include <array>

namespace art {
namespace {

/// Path data on a canvas of 100: what is filled, and what is drawn as a line of some weight.
struct Pictogram {
    const char* solid;
    const char* line;
    double weight;
};

// In the order of `Symbol`.
constexpr std::array<Pictogram, 18> kPictograms{{
    {"", "M24 24L76 76M76 24L24 76", 20},
    {"", "M18 52L41 75L83 26", 20},
    {"", "M50 18V82M18 50H82", 22},
    {"", "M18 50H82", 22},
    {"M30 16L84 50L30 84Z", "", 0},
    {"M24 18H38V82H24ZM62 18H76V82H62Z", "", 0},
    {"", "M63 18L31 50L63 82", 20},
    {"", "M37 18L69 50L37 82", 20},
    {"", "M18 63L50 31L82 63", 20},
    {"", "M18 37L50 69L82 37", 20},
    {"M84 16V42H58Z", "M70 30A30 30 0 1 0 77 65", 15},
    {"M50 14L88 50H76V84H62V60H38V84H24V50H12Z", "", 0},
    {"M68 32L89 50L68 68Z", "M48 16H17V84H48M42 50H68", 13},
    {"",
     "M50 26A24 24 0 1 0 50.1 26M50 14V24M50 76V86M14 50H24M76 50H86M25 25L31 31M69 69L75 75M25 75L31 69M69 31L75 25",
     17},
    {"M27 64A10 9 0 1 0 27.1 64M69 56A10 9 0 1 0 69.1 56M38 22L78 14V26L38 34Z", "M37 72V24M79 64V16", 9},
    {"M13 39H28L49 20V80L28 61H13Z", "M66 38Q73 50 66 62M78 25Q95 50 78 75", 8},
    {"M12 28H62V72H12ZM68 50L89 32V68Z", "", 0},
    {"", "M20 20L80 80", 12},
}};

} // namespace

Drawing Glyph(Symbol symbol, double size, const Tone& on)
{
    // The enum value is the index, so a new Symbol needs its row at the same place in the table.
    // at() throws if there is none.
    const Pictogram& shape = kPictograms.at(static_cast<std::size_t>(symbol));
    const auto layer = [&shape](Color color, double spread) {
        return Path(100, 100, shape.solid, color, {color, 8 + spread})
            .With(Path(100, 100, shape.line, kClear, {color, shape.weight + spread}));
    };
    // A spread of 11 shows as 5.5 on either side: a line of weight 20 lies on a rim of 31.
    const Drawing outline = layer(on.rim, 11);
    return outline.With(outline, 0, -3).With(layer(symbol == Symbol::Slash ? kRed.dark : kWhite, 0)).Fit(size);
}

Drawing Arrow(double size, const Tone& tone)
{
    // The second path runs just inside the left edge, from the tip down the shaft, as a highlight.
    return Path(100, 100, "M50 6L90 52H67V93H33V52H10Z", tone, {tone.rim, 6})
        .With(Path(100, 100, "M50 17L26 45H41V84", kClear, {kWhite.Alpha(0.6), 4}))
        .Fit(size);
}

} // namespace art
