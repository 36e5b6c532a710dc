/*
 * Builds the game's interface pieces by stacking simple shapes from back to front and returning
 * the result as a new Drawing. Raised pieces share Glossy, which draws a button body with a lip
 * along its bottom, and LipOf, which tells callers how far to lift content so that it sits centred
 * on the visible face. The overloads with text or an icon prepare that content and pass it to a
 * plainer overload. Sizes are mostly shares of the width or height with upper limits, so that
 * borders stay in proportion on small pieces and don't grow heavy on large ones. Offsets are
 * measured from the centre and heights from the bottom, with y running up.
 */
#include "kit/Widgets.h"

#include "kit/Shapes.h"

#include <fmt/format.h>

#include <algorithm>

namespace art {
namespace {

constexpr double kTail = 18;
constexpr Color kShade{0x1a1040, 0.28};

// Glossy and whatever is laid on it must agree on this value for the same height. It grows to 7 at
// a height of about 78; a height of 50 gives 4.5.
double LipOf(double height)
{
    return std::min(7.0, height * 0.09);
}

/// The body of every button: a dark lip, a gradient face and a gloss on its upper third.
Drawing Glossy(double width, double height, double radius, const Tone& tone)
{
    // At 100 by 100 the lip is 7, the rim 3, the face 93 and the inner face 87. Raised by 3.5, the
    // inner face spans 10 to 97, which leaves 3 of rim above it and 10 of rim and lip below.
    const double lip = LipOf(height);
    const double rim = std::clamp(height * 0.04, 1.5, 3.0);
    const double face = height - lip;
    const double inner = face - 2 * rim;
    const double gloss = std::min(inner * 0.4, 46.0);
    // Compares with the width alone, so a wide capsule still gets a box-shaped gloss. The slack of
    // 1 tolerates a radius just short of half the width.
    const bool isRound = radius * 2 >= width - 1;
    const Paint sheen = Vertical({kWhite.Alpha(0.7), kWhite.Alpha(0.1)});
    const Drawing highlight =
        isRound ? Oval(width * 0.62, gloss, sheen) : Box(width - 2 * rim - radius * 0.7, gloss, radius * 0.7, sheen);
    return Box(width, height, radius, tone.rim)
        .With(Box(width - 2 * rim, height - 2 * rim, radius - rim, tone.dark.Mixed(tone.rim, 0.55)))
        .With(Box(width - 2 * rim, inner, radius - rim, tone, {tone.light.Lighter(0.3).Alpha(0.55), rim * 0.6}), 0,
              lip / 2)
        .AtHeight(height - rim * 2.2 - gloss / 2, highlight);
}

Drawing Stud()
{
    return Disc(11, Spherical(kGold), {kGold.rim, 1.2});
}

} // namespace

Drawing Board(double width, double height, const Tone& frame)
{
    // A board of 600 by 400 gets radius 48 and border 24. The extra 6 taken from the face's
    // height, with the lift of 3, puts the face 24 from the top and 30 from the bottom, as the
    // frame is thicker below.
    const double radius = std::min(48.0, std::min(width, height) * 0.24);
    const double border = std::min(24.0, std::min(width, height) * 0.1);
    const double faceWidth = width - 2 * border;
    const double faceHeight = height - 2 * border - 6;
    const double faceRadius = radius - border * 0.65;
    Drawing board = Box(width, height, radius, frame.rim)
                        .With(Box(width - 8, height - 8, radius - 4, frame.dark.Mixed(frame.rim, 0.5)))
                        .With(Box(width - 8, height - 16, radius - 4, frame, {kWhite.Alpha(0.3), 2.5}), 0, 4)
                        .With(Box(faceWidth + 7, faceHeight + 7, faceRadius + 3, frame.rim.Alpha(0.55)), 0, 3)
                        .With(Box(faceWidth, faceHeight, faceRadius, 0xecc98e), 0, 3)
                        .With(Box(faceWidth, faceHeight - 6, faceRadius, kCream));
    // Studs need a frame wide enough to hold them: the border passes 20 only when the shorter side
    // is over 200. The lower pair sits 30 up rather than 22, to suit the thicker bottom.
    if (border > 20) {
        for (const double x : {22.0, width - 22}) {
            board = board.At(x, 30, Stud()).At(x, height - 22, Stud());
        }
    }
    return board;
}

// The plain board is 36 shorter than the canvas and moved down by 18, so their bottom edges meet
// and the ribbon can rise above the frame. The ribbon, 98 high and centred 50 down, ends 1 short
// of the canvas top.
Drawing Board(double width, double height, const std::string& title, const Tone& frame, const Tone& ribbon)
{
    constexpr double kOverhang = 36;
    return Drawing(width, height)
        .With(Board(width, height - kOverhang, frame), 0, -kOverhang / 2)
        .AtHeight(height - 50, Ribbon(std::min(width * 0.8, 450.0), 98, title, ribbon));
}

Drawing Ribbon(double width, double height, const std::string& title, const Tone& tone)
{
    // For 450 by 98 each tail is 78.4 wide and the band 359.84, so the band starts at about 45 and
    // covers the inner 33 of each tail. That overlap hides the tails' square ends.
    const double tailWidth = std::min(height * 0.8, width * 0.2);
    const double tailHeight = height * 0.62;
    const double rim = std::clamp(height * 0.035, 1.5, 3.0);
    // The fifth point cuts the notch into the outer end. Only the left tail is drawn; the right
    // one is its mirror image.
    const Drawing tail = Polygon(
        tailWidth, tailHeight,
        {{rim, rim}, {tailWidth, rim}, {tailWidth, tailHeight}, {rim, tailHeight}, {tailWidth * 0.3, tailHeight / 2}},
        Vertical({tone.dark, tone.dark.Mixed(tone.rim, 0.45)}), {tone.rim, rim});
    const double bandWidth = width - tailWidth * 1.15;
    const double bandHeight = height * 0.86;
    Drawing band = Glossy(bandWidth, bandHeight, height * 0.24, tone);
    // The lift uses the lip of `bandHeight`, the height that Glossy was given, not that of the
    // whole ribbon.
    if (!title.empty()) {
        band = band.With(FitText(title, bandWidth - height * 0.35, bandHeight * 0.76, TextOn(tone)), 0,
                         LipOf(bandHeight) / 2);
    }
    // Tails stand on the canvas bottom and the band hangs from its top, so the tails show below
    // it. The shade is the band's shape, 4 lower.
    return Drawing(width, height)
        .At(tailWidth / 2, tailHeight / 2, tail)
        .At(width - tailWidth / 2, tailHeight / 2, tail.Flipped())
        .AtHeight(height - bandHeight / 2 - 4, Box(bandWidth, bandHeight, height * 0.24, kShade))
        .AtHeight(height - bandHeight / 2, band);
}

// The tile is 10 shorter than its rim and raised by 2, which leaves 3 of rim above and 7 below, so
// it looks raised.
Drawing Card(double width, double height, const Tone& tone)
{
    const double radius = std::min(24.0, std::min(width, height) * 0.24);
    return Box(width, height, radius, tone.rim)
        .With(Box(width - 6, height - 10, radius - 3, tone, {kWhite.Alpha(0.5), 2}), 0, 2);
}

// The reverse of a card: the face is lowered so that 4 of the darker box shows along the top, like
// a shadow cast into a hole. The brown takes the alpha of `color`, so a translucent slot is mixed
// from two equally translucent colours.
Drawing Slot(double width, double height, Color color)
{
    const double radius = std::min(24.0, std::min(width, height) * 0.28);
    return Box(width, height, radius, color.Mixed({0x6a3a10, color.alpha}, 0.2))
        .With(Box(width - 2, height - 4, radius - 1, color), 0, -2);
}

Drawing Pill(double width, double height, Color color)
{
    return Box(width, height, height / 2, color, {color.Lighter(0.35), std::min(2.5, height * 0.06)});
}

// The other labelled and icon forms end here. At 200 by 80 the lip is 7 and the radius 33.6, which
// leaves the content 166.4 by about 62.8. Limiting the radius to 0.34 of the width keeps narrow
// buttons from turning round.
Drawing Button(double width, double height, const Tone& tone, const Drawing& content)
{
    const double lip = LipOf(height);
    const double radius = std::min({height * 0.42, width * 0.34, 44.0});
    return Glossy(width, height, radius, tone).With(content.Within(width - radius, (height - lip) * 0.86), 0, lip / 2);
}

Drawing Button(double width, double height, const Tone& tone, const std::string& label)
{
    if (label.empty()) {
        // The explicit empty Drawing selects the overload that takes content; an empty string
        // would come back here.
        return Button(width, height, tone, Drawing());
    }
    // A label with a line break shares its height between lines, so it may use more of the button.
    const double share = label.find('\n') == std::string::npos ? 0.68 : 0.8;
    return Button(width, height, tone,
                  FitText(label, width - std::min(height * 0.45, width * 0.2), height * share, TextOn(tone)));
}

// Icon and label have sizes tied to the height, not the width. A row that is too long is shrunk as
// a whole by the content overload, which keeps the two in proportion.
Drawing Button(double width, double height, const Tone& tone, const std::string& label, const Drawing& icon)
{
    return Button(width, height, tone,
                  Row({icon.Fit(height * 0.62), Text(label, height * 0.45, TextOn(tone))}, height * 0.08));
}

// Half the size as radius is what makes Glossy choose an oval gloss; the 0.3 of SquareButton gives
// the box-shaped one.
Drawing RoundButton(double size, const Tone& tone, const Drawing& icon)
{
    return Glossy(size, size, size / 2, tone).With(icon.Fit(size * 0.62), 0, LipOf(size) / 2);
}

Drawing SquareButton(double size, const Tone& tone, const Drawing& icon)
{
    return Glossy(size, size, size * 0.3, tone).With(icon.Fit(size * 0.7), 0, LipOf(size) / 2);
}

Drawing CloseButton(double size)
{
    return RoundButton(size, kRed, Glyph(Symbol::Cross, size, kRed));
}

Drawing Medallion(double size, const Drawing& icon, const std::string& caption)
{
    const Drawing medallion =
        Disc(size, kGold, {kGold.rim, size * 0.025})
            .With(Disc(size * 0.84, Radial({kWhite, kCream.light, 0xffdfa6}), {kGold.rim.Alpha(0.5), size * 0.015}));
    // A caption covers the lowest 0.28 of the disc, so the icon then becomes a little smaller and
    // moves up by 0.06 of the size.
    if (caption.empty()) {
        return medallion.With(icon.Fit(size * 0.7));
    }
    return medallion.With(icon.Fit(size * 0.66), 0, size * 0.06)
        .AtHeight(size * 0.14, Tag(size, size * 0.28, caption, kViolet));
}

Drawing Toggle(double width, double height, bool on)
{
    // Moves the knob until it touches an end of the canvas: at 140 by 60 its centre goes 40 to the
    // right when on and 40 to the left when off. The label moves the other way, by 25.2, into the
    // space that the knob leaves.
    const double travel = (width - height) / 2 * (on ? 1 : -1);
    const Tone& tone = on ? kGreen : kGrey;
    return Box(width, height * 0.86, height, Vertical({tone.dark, tone.light}), {tone.rim, 3})
        .On(width, height)
        .With(FitText(on ? "ON" : "OFF", width - height * 1.25, height * 0.6, TextOn(tone)),
              height * (on ? -0.42 : 0.42))
        .With(RoundButton(height, kCream), travel);
}

// The canvas keeps its size, so the two states can be swapped without a shift in layout. Shrinking
// to 0.96 frees 2% of the height below, and lowering by the same 2% keeps the bottom edge in place
// while the top sinks.
Drawing Pressed(const Drawing& normal)
{
    return Drawing(normal.Width(), normal.Height()).With(normal.Dimmed(0.84).Scaled(0.96), 0, -normal.Height() * 0.02);
}

Drawing Disabled(const Drawing& normal)
{
    return normal.Recolored({0xc9ccdb, 0x9298b0, 0x60657e});
}

Drawing Badge(double size, const Tone& tone, const std::string& text)
{
    const Drawing dot = Disc(size, tone.rim).With(Disc(size * 0.95, tone, {kWhite, size * 0.08}));
    // The text size is fixed, so a single character looks the same on every badge of a size, and
    // only wider text is shrunk to 0.78 of the dot.
    return text.empty() ? dot : dot.With(Text(text, size * 0.58, TextOn(tone)).Within(size * 0.78, size));
}

Drawing Tag(double width, double height, const std::string& text, const Tone& tone)
{
    const Drawing tag = Box(width, height, height / 2, tone.rim)
                            .With(Box(width - 2, height - 2, height / 2, tone, {kWhite, height * 0.07}));
    return text.empty() ? tag : tag.With(FitText(text, width - height * 0.5, height * 0.84, TextOn(tone)));
}

Drawing Seal(double size, const std::string& text, const Tone& tone)
{
    const Drawing seal = StarShape(size, 14, 0.84, tone, {tone.rim, size * 0.03})
                             .With(Ring(size * 0.74, size * 0.018, kWhite.Alpha(0.6)));
    return text.empty() ? seal : seal.With(FitText(text, size * 0.68, size * 0.64, TextOn(tone)).Rotated(-10));
}

Drawing BarTrack(double width, double height)
{
    return Box(width, height, height / 2, Vertical({kNight.rim, kNight.light}), {kInk, std::min(3.0, height * 0.12)});
}

// The gloss is a strip 0.28 of the height, its centre 0.22 above the middle. On a bar 40 high that
// is 11.2 thick, from 3.2 to 14.4 above the middle.
Drawing BarFill(double width, double height, const Tone& tone)
{
    return Box(width, height, height / 2, tone)
        .With(Box(width - height * 0.6, height * 0.28, height, kWhite.Alpha(0.55)), 0, height * 0.22);
}

// The body gives up 18 on the tail's side. Positions count from the lower left, so only a left or
// bottom tail moves it: 200 by 100 with a bottom tail gives a body of 200 by 82 centred at 100,
// 59.
Drawing Bubble(double width, double height, Side tail, double along)
{
    const double left = tail == Side::Left ? kTail : 0;
    const double bottom = tail == Side::Bottom ? kTail : 0;
    const double bodyWidth = width - (tail == Side::Left || tail == Side::Right ? kTail : 0);
    const double bodyHeight = height - (tail == Side::Top || tail == Side::Bottom ? kTail : 0);
    const double radius = std::min(28.0, std::min(bodyWidth, bodyHeight) * 0.32);
    const Drawing bubble = Drawing(width, height)
                               .At(left + bodyWidth / 2, bottom + bodyHeight / 2,
                                   Box(bodyWidth, bodyHeight, radius, kCream.light, {kViolet.dark, 4}));
    // Drawn pointing down, with a patch that opens the body's rim.
    const Drawing point = Path(40, 40, "M4 17H36V20L20 37L4 20Z", kCream.light)
                              .With(Path(40, 40, "M3 20L20 37L37 20", kClear, {kViolet.dark, 4}));
    // Centres the 40-wide point 20 from the edge. Its tip then lies 3 inside the canvas, which
    // leaves room for the stroke of 4.
    constexpr double kInset = kTail + 2;
    switch (tail) {
    case Side::Bottom: return bubble.At(width * along, kInset, point);
    case Side::Top: return bubble.At(width * along, height - kInset, point.Rotated(180));
    case Side::Left: return bubble.At(kInset, height * along, point.Rotated(90));
    case Side::Right: return bubble.At(width - kInset, height * along, point.Rotated(-90));
    case Side::None: break;
    }
    return bubble;
}

Drawing Bubble(double width, double height, const std::string& text, Side tail, double along)
{
    // Subtracting the comparisons gives 1, -1 or 0, so the text follows the body's centre, which
    // lies half a tail away from the canvas centre. A 300 by 120 bubble with a left tail gets dx 9
    // and a paragraph of 250 by 102.
    const double dx = kTail / 2 * ((tail == Side::Left) - (tail == Side::Right));
    const double dy = kTail / 2 * ((tail == Side::Bottom) - (tail == Side::Top));
    return Bubble(width, height, tail, along)
        .With(Paragraph(text, width - 32 - 2 * std::abs(dx), height - 18 - 2 * std::abs(dy)), dx, dy);
}

Drawing Tip(const std::string& text, double width, double height)
{
    const double radius = std::min(30.0, height * 0.4);
    return Box(width, height, radius, Vertical({kNight.light.Alpha(0.97), kNight.dark.Alpha(0.97)}), {kInk, 2})
        .With(Box(width - 4, height - 4, radius - 2, kClear, {0xffd86a, 3}))
        .With(Paragraph(text, width - 48, height - 20, 30, kPlainText));
}

} // namespace art
