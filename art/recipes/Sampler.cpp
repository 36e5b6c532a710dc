// One of everything in the kit, to copy from and to judge a change of style by: bake --sheet Sampler/

#include "kit/Kit.h"

namespace art {
namespace {

void Widgets(Book& out)
{
    // Heights are measured from the bottom of the board, so the parts read from top to bottom as
    // the numbers fall from 385 to 100. The close button, at 444 and 462 on a board of 480 by 520,
    // therefore sits in the top right corner.
    out.Picture("Sampler/Board.png",
                Board(480, 520, "Level 5")
                    .AtHeight(385, Text("Collect", 30, kBrownText))
                    .AtHeight(305, Slot(320, 110).With(Row({Counted(Gem(1), "30"), Counted(Gem(4), "12")}, 40)))
                    .AtHeight(200, Paragraph("Match four gems in a row to make a rocket.", 380, 80))
                    .AtHeight(100, Button(260, 92, kGreen, "Play"))
                    .At(444, 462, CloseButton()));
    out.ButtonTriple("Sampler/Button_0.png", Button(200, 80, kBlue, "Free", VideoIcon(60)));
    // In the bar, the fill is moved 36 left of the track's middle: half of 220, less 36, less half
    // of 140 leaves its left end 4 inside the track. A different fill width needs a different
    // shift.
    out.Picture(
        "Sampler/Widgets.png",
        Column({Row({Button(170, 70, kGold, "900", Coin(50)), RoundButton(80, kViolet, Glyph(Symbol::Gear)),
                     SquareButton(90, kBlue, Booster(4, 90)), Medallion(110, Emoji("trophy", 80), "Honours")}),
                Row({Badge(40, kRed, "3"), Tag(90, 36, "NEW"), Seal(90, "50%\nOFF"), Toggle(120, 52, true), Arrow(70)}),
                Row({BarTrack(220, 30).With(BarFill(140, 22), -36), Pill(170, 48).At(24, 24, Heart(56))}),
                Row({Bubble(240, 110, "Tap to open! 你好"), Card(110, 110), Card(110, 110, kViolet)}),
                Tip("No connection. Please try again later.", 480, 90), Headline("Excellent!", 60)}));

    std::vector<Drawing> glyphs;
    // This walks the enum by number, so it relies on the symbols running from 0 without gaps and
    // on Slash being the last. A symbol added after Slash would not appear on the sheet.
    for (int symbol = 0; symbol <= static_cast<int>(Symbol::Slash); ++symbol) {
        glyphs.push_back(RoundButton(64, kBlue, Glyph(static_cast<Symbol>(symbol), 64, kBlue)));
    }
    out.Picture("Sampler/Glyphs.png", Grid(glyphs, 6));
}

void Things(Book& out)
{
    // Sixteen icons fill the grid of four columns exactly; one more starts a fifth row.
    std::vector<Drawing> icons{Coin(96),
                               CoinPile(96),
                               CoinBag(96),
                               Diamond(96),
                               Heart(96),
                               EndlessHeart(96),
                               Star(96),
                               EmptyStar(96),
                               RedEnvelope(96),
                               Cash(96),
                               Padlock(96),
                               CheckMark(96),
                               Chest(96).Closed(),
                               Chest(96, kViolet).Opened(),
                               GiftBox(96).Closed(),
                               GiftBox(96, kBlue, kPink).Opened()};
    out.Picture("Sampler/Treasure.png", Grid(icons, 4));
    // The list is used again for the boosters, and without this the treasure would show up on
    // their sheet too.
    icons.clear();
    for (int id = 1; id <= 11; ++id) {
        icons.push_back(Booster(id, 110));
    }
    out.Picture("Sampler/Boosters.png", Grid(icons, 4));
    out.Picture("Sampler/Characters.png",
                Grid({Pixie(240), Pixie(240, Mood::Cheering, kBlue, kViolet), Bear(240), Bear(240, Mood::Sad)}, 2));
    out.Picture("Sampler/Scenery.png", Skyscape(480, 520)
                                           .AtHeight(190, Island(320, {"deciduous-tree", "castle", "evergreen-tree"}))
                                           .AtHeight(430, Logo(340)));
}

void MotionAndSound(Book& out)
{
    out.Font("Sampler/Count.fnt", 28);
    // The characters are an unbroken run in ASCII, 48 to 58, as the colon comes straight after the
    // 9. Keep that order if the map is to be read by counting on from the 0.
    out.CharMap("Sampler/Digits.png", 20, 30, kGoldText, "0123456789:");
    out.Particles("Sampler/Trail.plist", Sparkle(32, kSunlight), kTrail);
    out.Audio("Sampler/Reward.mp3", sfx::Whoosh() + sfx::Chime().After(0.2));

    // One box serves the waiting, opening and open movements, so that its size and colours cannot
    // differ between them.
    const Container box = GiftBox(160);
    // States that last are loops and events that end play once. In the fourth movement the
    // explosion is delayed by 0.2, the moment at which the bomb's shaking ends.
    out.Animation("Sampler/Gift.ExportJson", 160, 160,
                  {Loop(1.6, {Waiting(box)}), Once(1.2, {Opening(box)}), Loop(3, {StandingOpen(box)}),
                   Once(0.8, {Track(Bomb()).Shake(0, 0.2).Vanish(0.1, 0.15), Explosion(240).Delayed(0.2)}),
                   Once(0.7, {Cover(Cloud(420), kWhite)})});
}

const Recipes kRecipes{Widgets, Things, MotionAndSound};

} // namespace
} // namespace art
