/*
 * Draws the figures, their faces and the logo from path data and simple shapes, layer by layer,
 * and scales the result to the size asked for. Later layers cover earlier ones, so the order of
 * calls decides what is in front. Path data counts y from the top but At counts it from the
 * bottom: on the canvas of 200, path height 78 is At height 122. Pixie and Bear share Face, which
 * puts together Eye and Mouth, and the mood also sets their arms.
 */
#include "kit/Characters.h"

#include "kit/Gems.h"
#include "kit/Lettering.h"
#include "kit/Shapes.h"
#include "kit/Treasure.h"

#include <array>
#include <cmath>

// Figures are drawn on a canvas of 200 and then fitted.

namespace art {
namespace {

constexpr Color kFeatures{0x3a1c46};
constexpr Tone kSkin{0xffe9d6, 0xffcfae, 0xb8704c};

Drawing Piece(const std::string& data, const Tone& tone)
{
    return Path(200, 200, data, tone, {tone.rim, 2.5});
}

// Strokes the line twice, first 5 wider in the rim colour, so 2.5 of rim shows on either side. A
// filled shape would need its own outline instead.
Drawing Limb(const std::string& data, const Tone& tone, double width)
{
    return Path(200, 200, data, kClear, {tone.rim, width + 5})
        .With(Path(200, 200, data, kClear, {tone.light.Mixed(tone.dark, 0.5), width}));
}

// The half must be on the full canvas, as the flip is about its middle: on a width of 200, x 70
// lands on 130.
Drawing Mirrored(const Drawing& half)
{
    return half.With(half.Flipped());
}

Drawing Eye(Mood mood)
{
    // Cheering eyes are closed to an arch; the other moods share the open eye with its two
    // highlights.
    if (mood == Mood::Cheering) {
        return Path(22, 26, "M2 17Q11 3 20 17", kClear, {kFeatures, 4.5});
    }
    return Oval(20, 26, Vertical({kFeatures, kFeatures, 0x7a48c8}))
        .With(Disc(9, kWhite), -3, 5)
        .With(Disc(4, kWhite), 4, -5);
}

Drawing Mouth(Mood mood)
{
    // Happy and Cheering leave the switch for the open smile below and differ just in its size.
    // With no default, a compiler can warn when a new mood is not handled.
    switch (mood) {
    case Mood::Sad: return Path(24, 18, "M4 12Q12 3 20 12", kClear, {kFeatures, 3});
    case Mood::Surprised: return Oval(13, 16, Color(0x9c2440), {kFeatures, 2});
    case Mood::Happy:
    case Mood::Cheering: break;
    }
    return Path(24, 18, "M2 3Q12 6 22 3Q20 17 12 17Q4 17 2 3Z", Color(0x9c2440), {kFeatures, 1.8})
        .With(Oval(11, 6, Color(0xff8a9a)), 0, -4)
        .Scaled(mood == Mood::Cheering ? 1.2 : 0.9);
}

} // namespace

Drawing Face(double size, Mood mood)
{
    const Drawing cheek = Oval(26, 17, Radial({{0xff6f8f, 0.7}, {0xff6f8f, 0.45}, {0xff6f8f, 0}}));
    // The cheeks are mirrored, but the eyes are placed one by one, so that their highlights fall
    // on the same side in both.
    Drawing face = Mirrored(Drawing(100, 100).At(15, 41, cheek))
                       .At(27, 58, Eye(mood))
                       .At(73, 58, Eye(mood))
                       .At(50, 34, Mouth(mood));
    // Brows with raised inner ends and a tear under one eye.
    if (mood == Mood::Sad) {
        face = face.With(Path(100, 100, "M16 27L34 21M84 27L66 21", kClear, {kFeatures, 2.5}))
                   .With(Path(100, 100, "M82 54Q92 70 82 72Q72 70 82 54Z", kBlue, {kWhite, 1.2}));
    }
    return face.Fit(size);
}

Drawing Pixie(double size, Mood mood, const Tone& hair, const Tone& dress)
{
    constexpr Tone kWing{{0xf0fdff, 0.95}, {0x9fe2ff, 0.9}, 0x4aa0e0};
    const Drawing wings =
        Mirrored(Stack({Piece("M90 138Q44 132 36 162Q40 184 66 172Q84 162 90 138Z", kWing),
                        Piece("M90 134Q56 78 16 88Q2 104 24 128Q50 148 90 134Z", kWing),
                        Path(200, 200, "M80 130Q48 112 26 100M80 146Q62 152 50 164", kClear, {kWhite, 2.5})}));
    // Affects the arm on the left; the other one depends on whether the wand is held.
    const bool armsUp = mood == Mood::Cheering || mood == Mood::Surprised;
    const Drawing body = Stack({
        Mirrored(
            Limb("M92 166L90 186", kSkin, 8).With(Piece("M96 186Q97 196 86 196Q76 195 80 189Q86 183 96 186Z", dress))),
        Limb(armsUp ? "M86 130L58 116" : "M86 130Q74 138 70 150", kSkin, 8),
        Piece("M86 120H114Q118 140 134 166Q122 166 117 174Q106 170 100 178Q94 170 83 174Q78 166 66 166Q82 140 86 120Z",
              dress),
        Path(200, 200, "M83 141Q100 147 117 141", kClear, {kGold.light, 4}),
    });
    // A sad pixie lets the arm hang and has no wand. Otherwise the star and its halo sit at the
    // tip of the stick, which ends at 168, 84 in path data, so they must move together with it.
    const Drawing wandArm = mood == Mood::Sad
                                ? Limb("M114 130Q126 138 130 150", kSkin, 8)
                                : Stack({Limb("M146 134L168 84", kGold, 2), Limb("M114 130Q132 136 149 124", kSkin, 8)})
                                      .At(170, 122, Halo(58))
                                      .At(170, 122, Star(34).Rotated(18));
    // Back hair, ears, head, face and fringe go on in that order. Over then slips the bun behind
    // them all, and the gem comes last, on top.
    const Drawing head =
        Stack({Piece("M100 22C150 20 160 66 152 96Q156 112 146 120Q134 124 126 114H74Q66 124 54 120Q44 112 48 96C40 66 "
                     "50 20 100 22Z",
                     {hair.dark, hair.dark.Mixed(hair.rim, 0.35), hair.rim}),
               Mirrored(Piece("M60 80L36 70Q40 94 62 98Z", kSkin))})
            .At(100, 118, Oval(88, 80, kSkin, {kSkin.rim, 2.2}))
            .At(100, 109, Face(76, mood))
            .With(Piece(
                "M100 22C140 22 152 54 147 82Q128 74 118 54Q104 72 82 70Q88 62 88 56Q74 76 53 82C48 54 60 22 100 22Z",
                hair))
            .With(Path(200, 200, "M68 48Q76 36 90 33", kClear, {kWhite.Alpha(0.65), 4.5}))
            .Over(Drawing(200, 200).At(100, 182, Disc(32, Spherical(hair), {hair.rim, 2.5})))
            .At(132, 160, Gem(1, 26));
    // The body covers the shoulder ends of the wings and the wand arm, and the head covers the
    // neck.
    return Stack({wings, wandArm, body, head}).Fit(size);
}

Drawing Bear(double size, Mood mood, const Tone& fur)
{
    const Stroke rim{fur.rim, 2.8};
    const bool armsUp = mood == Mood::Cheering || mood == Mood::Surprised;
    const Drawing arm = Limb(armsUp ? "M70 130L36 108" : "M70 128Q52 138 48 156", fur, 20);
    const Drawing foot = Oval(38, 26, fur, rim).With(Oval(18, 13, kCream.dark));
    const Drawing ear = Disc(40, fur, rim).With(Disc(21, Color(0xffc9a8)));
    // A sad bear lets both arms hang, a happy one raises the right one, and the other moods raise
    // both. The raised arm is the mirror image of the one above: 70 and 36 become 130 and 164.
    // Arms come first so that the body hides their ends.
    return arm.With(mood == Mood::Sad ? arm.Flipped() : Limb("M130 130L164 108", fur, 20))
        .At(100, 52, Oval(88, 86, fur, rim))
        .At(100, 44, Oval(54, 52, kCream))
        .With(Mirrored(Drawing(200, 200).At(72, 16, foot).At(56, 170, ear)))
        .With(Piece("M64 112H136Q132 128 112 132L122 152L104 148L98 133Q70 132 64 112Z", kRed))
        .At(100, 128, Oval(118, 100, Spherical(fur), rim))
        .At(100, 110, Oval(48, 40, kCream))
        .At(100, 123, Face(98, mood))
        .At(100, 121, Oval(17, 12, kFeatures).With(Oval(6, 3, kWhite.Alpha(0.7)), -2, 2))
        .Fit(size);
}

Drawing Hand(double size, bool pressing)
{
    constexpr Tone kGlove{kWhite, 0xdcdcf6, kInk};
    const Drawing hand =
        Path(200, 200,
             "M68 22Q68 6 83 6Q98 6 98 22V70Q116 60 124 78Q142 70 149 90Q170 86 170 110Q172 146 150 166H84"
             "Q60 150 36 116Q28 100 42 95Q54 92 68 112Z",
             kGlove, {kInk, 6})
            .With(Path(200, 200, "M98 70V96M124 78V100M149 90V106", kClear, {kInk, 4.5}))
            .At(117, 26, Box(88, 30, 13, kGold, {kInk, 6}));
    const Drawing canvas(200, 200);
    // The finger is drawn pointing up and is turned to the upper left here.
    const Drawing pointing = hand.Rotated(-32);
    // Pressing makes the hand smaller and moves it left, which brings the fingertip to about 39,
    // 161, the middle of the ring at 40, 160. Change the angle, scale or shift and the ring has to
    // follow.
    return pressing ? canvas.At(40, 160, Ring(76, 7, kSunlight)).With(pointing.Scaled(0.86), -6, 0).Fit(size)
                    : canvas.With(pointing.Scaled(0.96), 2, 2).Fit(size);
}

Drawing Logo(double width)
{
    const std::string name = "Glimmix";
    // Needs a colour for each letter of the name.
    constexpr std::array kLetterColors{3, 6, 4, 2, 1, 5, 7};
    std::vector<Drawing> letters;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const Tone tone = GemTone(kLetterColors[i]);
        // Runs from -1 at the first of seven letters through 0 at the fourth to 1 at the last. It
        // tilts them from -8 to 8 degrees and lowers the ends by 26, which bends the word into an
        // arch.
        const double along = static_cast<double>(i) / 3 - 1;
        const Drawing letter = Text(name.substr(i, 1), i == 0 ? 176 : 148, {tone.light.Lighter(0.45), tone.dark, kInk});
        // The equal canvas height of 260 keeps the arch, as Row would otherwise centre each letter
        // by its own height.
        letters.push_back(
            Drawing(letter.Width(), 260).With(letter.Rotated(along * 8), 0, (i == 0 ? 22 : 14) - 26 * along * along));
    }
    // The negative gap makes the letters overlap. Each outline goes around what is there already,
    // so white lies inside violet, and the shadow falls from both.
    const Drawing word = Row(letters, -21).Within(560, 300).Outlined(kWhite, 7).Outlined(kViolet.dark, 5).Shadow(7);
    // The ball and gems come before the word and peek out from behind it; the sparkles come after.
    return Drawing(620, 310)
        .At(310, 238, RainbowBall(112))
        .At(212, 232, Gem(1, 80).Rotated(-16))
        .At(408, 232, Gem(3, 80).Rotated(16))
        .At(138, 222, Gem(4, 58).Rotated(-26))
        .At(482, 212, Gem(2, 58).Rotated(26))
        .AtHeight(112, word)
        .At(66, 186, Sparkle(56))
        .At(566, 150, Sparkle(44))
        .At(372, 282, Sparkle(34))
        .Scaled(width / 620);
}

} // namespace art
