// The weekly turntable.

#include "kit/Goods.h"
#include "kit/Kit.h"

#include <fmt/core.h>

namespace art {
namespace {

// A full turn divided by the eight wedges of the wheel. The wedges and the prizes both use it, so
// it has to change together with the number of slots.
constexpr double kSlotDegrees = 45;

struct Prize {
    Drawing icon;
    std::string amount;
};

// Takes the good by value because it may rewrite the id for its own use; the caller's list stays
// as it is.
Prize PrizeOf(Good good, double size)
{
    constexpr int kLives = 3;
    constexpr int kCash = 5;
    if (good.type == kCash) {
        // The count is in hundredths, so 880 reads ¥8.80 and 50 reads ¥0.50. It returns early, so
        // cash never gets to GoodIcon or AmountText.
        return {RedEnvelope(size), fmt::format("¥{:.2f}", good.count / 100.0)};
    }
    if (good.type == kLives) {
        // The id that came with the good is replaced before the icon and the amount are made from
        // it: counts below 100 get id 1, others id 100. The gift table in PowerBar keeps to the
        // same split with {3, 1, 3} and {3, 100, 1800}.
        good.id = good.count < 100 ? 1 : 100;
    }
    // From 1000 coins on a bag stands in for the usual icon, so 999 still shows the usual one.
    return {good.IsCoins() && good.count >= 1000 ? CoinBag(size) : GoodIcon(good, size), AmountText(good)};
}

void Wheel(Book& out)
{
    Drawing wheel = Disc(520, kGold, {kGold.rim, 4}).With(Disc(474, kInk));
    for (int slot = 0; slot < 8; ++slot) {
        const double angle = slot * kSlotDegrees;
        // Slot 0 stands out in pink, and the rest alternate: violet for odd slots, blue for even
        // ones. With an even number of slots no two neighbours match, as slot 7 is violet beside
        // the pink.
        const Tone& tone = slot == 0 ? kPink : slot % 2 == 0 ? kBlue : kViolet;
        // Each wedge is centred on its angle, so slot 0 reaches from -22.5 to 22.5 and not from 0
        // to 45. That puts its middle under the prize, which is turned by the same angle.
        wheel =
            wheel.With(Wedge(466, angle - kSlotDegrees / 2, angle + kSlotDegrees / 2, tone, {kWhite.Alpha(0.8), 3}));
    }
    // Each prize is drawn upright at the top of a canvas as large as the wheel, the icon 170 and
    // the amount 110 above the centre, and then the whole canvas is turned about that centre. Slot
    // 0 stays at the top. A ninth prize would turn by 360 and land on the first.
    for (int slot = 0; const Good& good : WheelPrizes()) {
        const Prize prize = PrizeOf(good, 84);
        const Drawing face = Drawing(520, 520).AtHeight(430, prize.icon.Over(Halo(130, kWhite.Alpha(0.6))));
        wheel = wheel.With(face.AtHeight(370, Text(prize.amount, 26)).Rotated(slot++ * kSlotDegrees));
    }
    // 24 bulbs at 15 degrees close the circle, three to a slot. The offset of 7.5 puts every third
    // one on a border between wedges, such as 22.5. The radius 247 lies on the gold ring, between
    // 237 and 260.
    for (int bulb = 0; bulb < 24; ++bulb) {
        const Point at = Polar(247, bulb * 15 + 7.5);
        wheel = wheel.With(Disc(13, bulb % 2 == 0 ? kWhite : kPink.light, {kGold.rim, 1.5}), at.x, at.y);
    }
    out.Picture("PinkAward/Turntable_Background_3.png", wheel);
    // The path counts y downwards and At counts it upwards, so the star at 42 sits at 68 - 42 = 26
    // in the path, the middle of its round head.
    out.Picture("PinkAward/Turntable_Background_5.png",
                Path(56, 68, "M28 64 L8 35 A22 22 0 1 1 48 35 Z", kRed, {kWhite, 4}).At(28, 42, Star(24)));
    out.Picture("PinkAward/Turntable_Award_Tips_Box_5.png", Medallion(112, GiftBox(100).Closed(), "Prizes"));

    // The clicks come in runs that speed up and then slow down, with gaps of 0.16, 0.07, 0.2 and
    // 0.45 seconds. Each run starts after the last click of the one before: the first ends at 0.3
    // + 15 * 0.16 = 2.7 and the second starts at 2.9. Changing a count or a gap means moving the
    // later starts.
    out.Audio("sound/Turntable_Start.mp3", sfx::Whoosh(0.8) + sfx::Click(2).Repeated(16, 0.16).After(0.3) +
                                               sfx::Click(3).Repeated(22, 0.07).After(2.9) +
                                               sfx::Click(2).Repeated(6, 0.2).After(4.5) +
                                               sfx::Click(1).Repeated(3, 0.45).After(5.8));
    out.Audio("sound/Turntable_Adjustment.mp3", sfx::Click(0).Repeated(3, 0.18, 2));
    out.Audio("sound/Turntable_Over.mp3", sfx::Fanfare(1) + sfx::Shimmer().After(0.2));
}

void Prizes(Book& out)
{
    std::vector<Drawing> cells;
    // Numbers the pictures from 0 in the order of WheelPrizes, as Wheel numbers its slots, so
    // picture n belongs to slot n.
    for (int slot = 0; const Good& good : WheelPrizes()) {
        const Prize large = PrizeOf(good, 220);
        out.Picture(Numbered("PinkAward/Turntable_Prize_%d.png", slot++),
                    Drawing(440, 480)
                        .With(Rays(440))
                        .With(large.icon)
                        .AtHeight(420, Headline("You won!", 60))
                        .AtHeight(100, Text(large.amount, 64, kGoldText))
                        .AtHeight(26, Text("Tap to collect", 28)));
        const Prize small = PrizeOf(good, 76);
        cells.push_back(Slot(104, 124).AtHeight(76, small.icon).AtHeight(22, Text(small.amount, 24, kBrownText)));
    }
    // Four cells in a row take 4 * 104 + 3 * 10 = 446 of the board's 530.
    out.Picture("PinkAward/Turntable_Award_Tips_Background.png",
                Drawing(540, 420).With(Board(530, 420, "Prizes").AtHeight(178, Grid(cells, 4, 10))));
}

void PowerBar(Book& out)
{
    // Both follow a circle of radius 425 round (323, 395) of the design area.
    const auto track = [](Color color, double width) {
        // The colour is padded to six hex digits, since SVG would misread a shorter one: 0x00ff00
        // has to become 00ff00. The path is the upper, shorter arc between its two ends.
        return Svg(500, 120,
                   fmt::format(R"(<path d="M40.5 96.9 A425 425 0 0 1 442.6 84.6" fill="none" stroke-linecap="round" )"
                               R"(stroke="#{:06x}" stroke-width="{}"/>)",
                               color.rgb, width));
    };
    // The same arc drawn twice, 32 and then 24 wide, which leaves a border of 4 along the groove.
    out.Picture("PinkAward/Turntable_Progress_Bar_Background.png", track(kGold.dark, 32).With(track(kNight.dark, 24)));
    // A full circle whose stroke is centred on the track: 868 - 18 = 850, twice the radius of 425.
    // Its width of 18 fits into the groove of 24.
    out.Picture("PinkAward/Turntable_Progress_Bar_Energy_Circle.png",
                Ring(868, 18, kGreen.dark).With(Ring(864, 8, kGreen.light)));
    out.Picture(
        "PinkAward/Turntable_Progress_Bar_Label.png",
        Drawing(44, 58).At(22, 50, Polygon(18, 14, {{0, 0}, {18, 0}, {9, 14}}, kWhite)).At(22, 28, Badge(38, kGreen)));
    out.Font("PinkAward/Turntable_Progress_Bar_LabeFont.fnt", 22, TextOn(kGreen));

    // Each good is a type, an id and a count. The icons are taken from GoodIcon directly and not
    // through PrizeOf, so 1000 or 1500 coins do not turn into a bag here.
    const std::pair<Tone, std::vector<Good>> gifts[]{{kGreen, {{0, 1, 800}}},
                                                     {kBlue, {{0, 1, 1000}, {2, 1, 2}}},
                                                     {kViolet, {{0, 1, 1500}, {2, 3, 2}, {3, 1, 3}}},
                                                     {kRed, {{2, 1, 2}, {2, 2, 1}, {2, 3, 2}, {3, 100, 1800}}}};
    // Boxes count from 1 and grow by 4, from 60 to 72. The number goes up in the last use, the
    // name of the tip, so anything else that needs it belongs before that.
    for (int box = 1; const auto& [paper, goods] : gifts) {
        out.Picture(Numbered("PinkAward/Turntable_Progress_Bar_Box_%d.png", box),
                    GiftBox(56 + 4 * box, paper).Closed());
        // Row shrinks to fit 220 by 80, so a longer list of goods makes smaller icons. "Spin" and
        // "more times" are set apart to leave room for a number between them.
        std::vector<Drawing> icons;
        for (const Good& good : goods) {
            icons.push_back(Column({GoodIcon(good, 48), Text(AmountText(good), 18, kBrownText)}, 0));
        }
        // The tip is centred on its box, so the bubble hangs in the lower half.
        out.Picture(Numbered("PinkAward/Turntable_Progress_Bar_Box_Tips_%d.png", box++),
                    Drawing(250, 480)
                        .AtHeight(134, Bubble(250, 156, Side::Top))
                        .AtHeight(144, Row(icons, 6).Within(220, 80))
                        .At(48, 84, Text("Spin", 22, kBrownText))
                        .At(174, 84, Text("more times", 22, kBrownText)));
    }
    out.Font("PinkAward/Turntable_Progress_Bar_Box_Tips_Number.fnt", 28, kRedText);
}

void Controls(Book& out)
{
    out.Button("PinkAward/Turntable_Btn_Close_1.0.png", CloseButton(68));
    // The price of 300 is part of the picture, so another price needs a new picture.
    out.Button(
        "PinkAward/Turntable_Btn_Spin_1.0.png",
        Button(260, 68, kGold, Row({Text("Spin", 34, TextOn(kGold)), Coin(40), Text("300", 34, TextOn(kGold))})));
    out.Button("PinkAward/Turntable_Btn_Spin_3.0.png", Button(260, 68, kBlue, "Spin", VideoIcon(44)));
    out.Button("PinkAward/Turntable_Btn_Spin_4.0.png", Button(260, 68, kGreen, "Free spin"));
    out.Picture("PinkAward/Turntable_Btn_Loading.png", Button(260, 68, kGrey, "Loading"));
    out.Picture("PinkAward/Turntable_Btn_Spin_2.png", Button(380, 68, kGrey, "More spins tomorrow"));
    out.Picture("Guide/Skip.png", Button(120, 56, kViolet, "Skip"));

    out.Picture("SelectStage/Select_CoinShow_ClickArea.png", Drawing(460, 84));
    // The pill covers x 12 to 184 and the icon is centred at 26, so the icon overlaps its left end
    // and the rest stays free.
    const auto plate = [](const Drawing& icon) {
        return Drawing(184, 56).At(98, 28, Pill(172, 44, kViolet.dark)).At(26, 28, icon);
    };
    out.Picture("PinkAward/Turntable_CoinShow.png", plate(Coin(52)));
    out.Font("PinkAward/Turntable_CoinShowFont.fnt", 28);
    out.Picture("PinkAward/Turntable_Countdown_Backgroud.png", plate(Emoji("alarm-clock", 48)));
    out.Font("PinkAward/Turntable_Countdown_Number.fnt", 25);
    out.Picture("PinkAward/Turntable_Countdown_Days Left.png",
                Drawing(150, 36).At(44, 18, Text("Ends in", 21)).At(108, 18, Text("d", 24)));
}

void Weeks(Book& out)
{
    out.Picture("PinkAward/Turntable_Title_1.png",
                Board(500, 380, "Week Over")
                    .AtHeight(212, Emoji("hourglass-done", 120))
                    .AtHeight(94, Paragraph("Your power and the gift boxes start afresh.", 400, 80)));
    out.Audio("sound/New/TwilightWheel_Reset.mp3",
              sfx::Chime({5, 3, 2, 0}, 0.16) + sfx::Shimmer(0.8, false).After(0.3));
    out.Audio("sound/New/TwilightWheel_NewWeek.mp3", sfx::Fanfare(2));
}

// A recipe that is not listed here is not reached, as nothing else in the namespace calls it.
const Recipes kRecipes{Wheel, Prizes, PowerBar, Controls, Weeks};

} // namespace
} // namespace art
