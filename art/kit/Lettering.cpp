/*
 * Turns typeset text into drawings with a gradient fill, an optional outline with a drop, and a
 * white border for headlines. Letter builds each picture at the fixed size kEm, and the public
 * functions scale it. They differ in how they choose that scale: it is given, fitted to a box, or
 * lowered step by step while the text is wrapped anew. Text that would end up too small becomes a
 * failure drawing.
 */
#include "kit/Lettering.h"

#include "kit/Digest.h"
#include "kit/SvgNode.h"
#include "kit/Typesetter.h"

#include <algorithm>

namespace art {
namespace {

// In hundredths of the lettering's size.
constexpr double kCapHeight = 70;
constexpr double kDescent = 23;
constexpr double kOutline = 20;
constexpr double kDrop = 6;
constexpr double kHeadlineBorder = 9;

constexpr double kSmallestReadable = 9;

bool IsOutlined(const TextStyle& style)
{
    return style.outline.alpha > 0;
}

Drawing Letter(const std::string& text, const Typeset& set, const TextStyle& style, double border = 0)
{
    if (set.hasUnknownLetters) {
        return Drawing::Failure("no face has all the letters of \"" + text + '"');
    }
    // An outlined line has 12 at each side and 36 above its capitals and below its baseline. Equal
    // room keeps the capitals centred, and further lines only add to the height.
    const double side = TextMargin(kEm, style) + border;
    const double above = kDescent + border + (IsOutlined(style) ? kOutline / 2 + kDrop / 2 : 0);
    // The letter shapes are defined once, and each layer refers to them by an id made from the
    // path data. Colours stay out of the id because the layers set them.
    const std::string id = "t" + Digest(set.pathData);
    const auto stroke = [&id](Color color, double width, double drop) {
        return fmt::format(R"(<use href="#{0}" y="{1}" fill="{2}" stroke="{2}" stroke-width="{3}"/>)", id, drop,
                           color.Css(), width);
    };

    // Moves the letters up by half the drop to balance it. In a canvas 142 high the capitals span
    // 33 to 103, and the outline with its drop 23 to 119, which leaves 23 on both sides.
    const double lift = IsOutlined(style) ? kDrop / 2 : 0;
    std::string svg = fmt::format("<g transform='translate({} {})'>", side, above + kCapHeight - lift);
    // Widest layer first, as each later one must leave the edge of the one before visible.
    if (border > 0) {
        svg += stroke(kWhite, kOutline + 2 * border, kDrop) + stroke(kWhite, kOutline + 2 * border, 0);
    }
    if (IsOutlined(style)) {
        svg += stroke(style.outline, kOutline, kDrop) + stroke(style.outline, kOutline, 0);
    }
    const Paint fill = Vertical({style.top, style.bottom});
    svg += fmt::format(R"(<use href="#{}" fill="{}"/></g>)", id, fill.css);
    const std::string letters = fmt::format(R"(<path id="{}" d="{}"/>)", id, set.pathData);
    return {set.width + 2 * side, kCapHeight + 2 * above + (set.lines - 1) * kLinePitch,
            SvgNode{.open = svg, .definitions = {fill.definition, letters}}};
}

Drawing Aligned(const Drawing& text, double width, double height, Align align)
{
    // Relies on the order of Align: less 1, it gives -1, 0 or 1. Text 120 wide on a canvas of 200
    // moves by -40, 0 or 40.
    return Drawing(width, height).With(text, (width - text.Width()) / 2 * (static_cast<int>(align) - 1));
}

Drawing DoesNotFit(const std::string& text, double width, double height)
{
    return Drawing::Failure(fmt::format("\"{}\" does not fit {:.0f} x {:.0f}", text, width, height));
}

} // namespace

double TextMargin(double size, const TextStyle& style)
{
    return size / kEm * (IsOutlined(style) ? kOutline / 2 + 2 : 2);
}

Drawing Text(const std::string& text, double size, const TextStyle& style)
{
    return Letter(text, SetType(text, 0, Align::Centre), style).Scaled(size / kEm);
}

Drawing Headline(const std::string& text, double size, const TextStyle& style)
{
    return Letter(text, SetType(text, 0, Align::Centre), style, kHeadlineBorder).Scaled(size / kEm);
}

Drawing FitText(const std::string& text, double width, double height, const TextStyle& style, Align align)
{
    const Drawing letters = Letter(text, SetType(text, 0, align), style);
    // The tighter side decides, and small text is enlarged too. Letters of 600 x 142 in a box of
    // 300 x 40 get about 0.28, a size of 28.
    const double scale = std::min(width / letters.Width(), height / letters.Height());
    if (scale * kEm < kSmallestReadable) {
        return DoesNotFit(text, width, height);
    }
    return Aligned(letters.Scaled(scale), width, height, align);
}

Drawing Paragraph(const std::string& text, double width, double height, double size, const TextStyle& style,
                  Align align)
{
    for (; size >= kSmallestReadable; size *= 0.92) {
        // The wrap width is in units of kEm, so it grows as the size shrinks and lines must be
        // broken again on each pass. A width of 300 at size 28 with a margin of 2 gives 1067. The
        // minimum of 1 keeps it from becoming 0, which the functions for unwrapped text pass.
        const int wrapWidth = static_cast<int>(width * kEm / size - 2 * TextMargin(kEm, style));
        const Drawing letters = Letter(text, SetType(text, std::max(wrapWidth, 1), align), style).Scaled(size / kEm);
        // The extra 1 allows for rounding.
        if (letters.Width() <= width + 1 && letters.Height() <= height + 1) {
            return Aligned(letters, width, height, align);
        }
    }
    return DoesNotFit(text, width, height);
}

} // namespace art
