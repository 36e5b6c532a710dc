// What moves and sounds in the garden: the plants, weeds and pests, and the tools used on them.

#include "GardenProps.h"

namespace art::garden {
namespace {

using namespace sfx;

// Builds the garden's animations and sounds and hands them to a Book. A Track is one drawing with
// its motion, a Movement is a set of tracks played once or in a loop, and an animation is a list
// of movements told apart only by their place in it, so inserting or reordering one shifts the
// rest. Plants makes one such list for each kind through LifeOf, and Items makes one for the
// tools, weeds, pests and visitors. Sounds repeats the timing of these movements in its own
// numbers, so the two have to be changed together.
Track Rooted(const Drawing& plant)
{
    // The anchor is a share of the picture's height, so the fixed distance kRoot is divided by it:
    // 6 / 124 for a plant, 6 / 84 for a weed. Scaling and wobbling then turn about the point where
    // the stem leaves the soil, and the foot stays put.
    return Track(plant).Anchor(0.5, kRoot / plant.Height());
}

Track Clods()
{
    return Shatter(Disc(11, kWood.rim), 7, 46, 0.55);
}

/// Each stage idles and then grows; the last one's growing is its harvest. The ninth movement is the digging out.
std::vector<Movement> LifeOf(const PlantKind& kind)
{
    // The wobble's period equals the length of the loop, so the end meets the start without a
    // jump.
    const auto idle = [&](int stage) { return Rooted(Plant(kind, stage)).Wobble(3, 2.4); };
    std::vector<Movement> movements;
    // Stops at 3 because each round also draws stage + 1, and Plant has just four stems to choose
    // from. Counted from 0, stage 2 idles at place 2 and grows at place 3.
    for (int stage = 1; stage < 4; ++stage) {
        movements.push_back(Loop(2.4, {idle(stage)}));
        // The old stage sinks to 0.7 of its height and is gone at 0.25, the moment the next one
        // springs up from 0.6 amid sparks. It is full size at 0.25 + 0.55 = 0.8, within the 0.9 of
        // the movement.
        movements.push_back(
            Once(0.9, {Rooted(Plant(kind, stage)).ScaleY({{0, 1}, {0.25, 0.7, Ease::Out}}).ShowBetween(0, 0.25),
                       Rooted(Plant(kind, stage + 1)).Scale({{0, 0.6}, {0.55, 1, Ease::Back}}).Delayed(0.25),
                       Burst(Sparkle(22, kSunlight), 8, 62).At(0, 44).Delayed(0.25)}));
    }
    movements.push_back(
        Loop(2.4, {Track(Halo(140)).At(0, 68).Blink(0.5, 1.2), idle(4), Twinkles(100, 90, 4).At(0, 66)}));
    movements.push_back(Once(0.7, {Rooted(Plant(kind, 4)).Shake(0, 0.3, 10).Vanish(0.3),
                                   Burst(Leaf(22, kind.petals), 10, 76, 0.4).At(0, 66).Delayed(0.3)}));
    // Shows no plant, only the pieces, and uses nothing of the kind, so it suits a plant dug out
    // at any stage.
    movements.push_back(Once(0.6, {Shatter(Leaf(30), 8, 60).At(0, 30), Smoke(90).At(0, 26), Clods()}));
    return movements;
}

void Plants(Book& out)
{
    out.Animation("GreenHouse/actions/GreenHouseCoinPlant.ExportJson", kPlantWidth, kPlantHeight, LifeOf(kCoinPlant));
    out.Animation("GreenHouse/actions/GreenHouseBoosterPlant.ExportJson", kPlantWidth, kPlantHeight,
                  LifeOf(kBoosterPlant));
    out.Animation("GreenHouse/actions/GreenHouseLifePlant.ExportJson", kPlantWidth, kPlantHeight, LifeOf(kLifePlant));
}

Movement Watering()
{
    std::vector<Track> tracks;
    for (int drop = 0; drop < 12; ++drop) {
        // The drops leave one after another from 0.35 to 0.845, while the can below is tilted.
        // Each has faded 0.36 after it leaves, so the last is gone at 1.205, before the movement
        // ends at 1.3.
        tracks.push_back(Track(Emoji("droplet", 17))
                             .Fly(22, 36, -26 + 44 * Scatter(drop), -28, 0, 0.34, Ease::In)
                             .FadeOut(0.28, 0.08)
                             .Delayed(0.35 + drop * 0.045));
    }
    tracks.push_back(Track(WateringCan(96))
                         .At(58, 56)
                         .Rotation({{0.1, 0}, {0.4, -42, Ease::Back}, {1, -46}, {1.2, 0}})
                         .Pop(0, 0.2)
                         .FadeOut(1.1));
    return Once(1.3, tracks);
}

Movement Digging()
{
    const Track shovel = Track(Shovel(96))
                             .At(26, 24)
                             .Y({{0, 30}, {0.2, 40}, {0.32, 0, Ease::In}, {0.5, 26}, {0.62, -4, Ease::In}, {0.9, 14}})
                             .Rotation({{0, 16}, {0.62, 16}, {0.9, 58, Ease::Out}});
    // The shovel strikes at 0.32 and again at 0.62, then levers round to 58 degrees. The clods fly
    // at the first strike, so their delay must follow that key.
    return Once(1, {shovel.FadeIn().FadeOut(0.85, 0.15), Clods().At(10, -18).Delayed(0.32)});
}

/// A hand that comes in from the side, tugs twice and pulls away upwards.
Track Tugging(const Drawing& hand)
{
    return Track(hand)
        .X({{0, 70}, {0.25, 16, Ease::Out}})
        .Y({{0, 60}, {0.25, 14, Ease::Out}, {0.4, 26}, {0.5, 12}, {0.8, 70, Ease::Anticipate}})
        .FadeIn()
        .FadeOut(0.7, 0.1);
}

Movement Spraying()
{
    // The bottle is squeezed at 0.3 and 0.6, and the puffs below start at 0.3 and 0.55, one for
    // each squeeze.
    std::vector<Track> tracks{
        Track(Sprayer(84)).At(62, 14).Pop(0, 0.2).Squash(0.3, 0.25).Squash(0.6, 0.25).FadeOut(0.85, 0.15)};
    for (const double start : {0.3, 0.55}) {
        tracks.push_back(Smoke(70, 0xd6ffc4, 0.45).Fly(34, 34, 6, 6, 0, 0.3, Ease::Out).Delayed(start));
    }
    return Once(1, tracks);
}

void Items(Book& out)
{
    // Weed and pest are shared by their idle loop and the movement that removes them, so the
    // second starts where the first stood. Being constant, they are left as they are by the calls
    // chained to them below.
    const Track weed = Rooted(Weed()).At(0, -10);
    const Track pest = Track(Emoji("bug", 54).Outlined(kWhite, 2)).At(-16, 14);
    const Track basket = Track(Emoji("basket", 76)).At(52, -10).Pop(0, 0.3).Shake(0.3, 0.3, 12).FadeOut(0.55, 0.15);
    // The thief stands at 40 from 0.3 to 0.7. The coin sets off at 0.4 and needs 0.3, so it
    // arrives at 40 just as he turns to leave.
    const Track thief = Track(Emoji("raccoon", 72))
                            .X({{0, 90}, {0.3, 40, Ease::Out}, {0.7, 40}, {1, 110, Ease::Anticipate}})
                            .Shake(0.3, 0.4)
                            .FadeIn()
                            .FadeOut(0.85, 0.15);
    out.Animation(
        "GreenHouse/actions/GreenHouseItem.ExportJson", 120, 120,
        {
            Watering(),
            Digging(),
            Once(0.8, {Tugging(Emoji("gloves", 72))}),
            Spraying(),
            Loop(1.8, {weed.Wobble(5, 1.8)}),
            Once(0.6, {weed.Fly(0, 0, 14, 70, 0, 0.4, Ease::Out).FadeOut(0.25, 0.25), Clods().At(0, -8)}),
            Loop(2.4, {pest.Wobble(10, 0.6).Bob(5, 1.2)}),
            Once(0.7, {pest.Rotation({{0, 0}, {0.3, 180}}).Fly(0, 0, -20, -70, 0.2, 0.5, Ease::In).FadeOut(0.5),
                       Burst(Star(16), 5, 44).At(-16, 14)}),
            Once(0.7, {basket}),
            Once(1, {thief, Track(Coin(34)).Fly(0, 26, 40, -10, 0, 0.3).FadeOut(0.25, 0.1).Delayed(0.4)}),
        });
}

void Sounds(Book& out)
{
    out.Audio("sound/New/GreenHouse_OperatingPanel.mp3", (Pop(2) + Pop(4).After(0.06)).Level(0.5));
    out.Audio("sound/New/GreenHouse_PlantAni.mp3", (Thud().Gain(0.5) + Pop(3).After(0.1)).Level(0.7));
    out.Audio("sound/New/GreenHouse_WateringAni.mp3",
              (Splash(0.9) + Pop(6).Gain(0.3).Repeated(5, 0.13, -1)).After(0.25).Level(0.6));
    out.Audio("sound/New/GreenHouse_GrowingAni.mp3", Notes(Instrument::Harp, "C5 E5 G5 C6 -", 0.08).Level(0.7));
    out.Audio("sound/New/GreenHouse_GrownAni.mp3", (Fanfare(1) + Shimmer().Gain(0.5)).Level(0.8));
    // The blows fall at 0.3 and 0.6, with the strikes in Digging.
    out.Audio("sound/New/GreenHouse_ShovelAni.mp3", (Crack(0.4) + Thud()).Repeated(2, 0.3).After(0.3).Level(0.6));
    out.Audio("sound/New/GreenHouse_RemoveGrassAni.mp3", (Rustle(0.5).After(0.2) + Pop(1).After(0.75)).Level(0.6));
    // The two hisses start at 0.3 and 0.55, exactly as the puffs in Spraying do.
    out.Audio("sound/New/GreenHouse_RemoveBugAni.mp3",
              (Sweep(Wave::Noise, 6000, 4500, 0.2).Repeated(2, 0.25).After(0.3) + Boing().After(0.9)).Level(0.55));
    out.Audio("sound/New/GreenHouse_StealAni.mp3",
              (Rustle().Gain(0.6) + Notes(Instrument::Pizzicato, "C4 E4 G4 A4", 0.14)).Level(0.7));
    // Held back until about 0.3, when the ripe plant vanishes and its petals burst.
    out.Audio("sound/New/GreenHouse_HarvestAni.mp3", (Pop(2) + Chime({3, 5, 7, 10})).After(0.28).Level(0.8));
}

const Recipes kRecipes{Plants, Items, Sounds};

} // namespace
} // namespace art::garden
