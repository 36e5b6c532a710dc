// The curtains that close between two scenes.

#include "kit/Kit.h"

namespace art {
namespace {

// Larger than the 640 by 960 stage given to both animations: centred on it, the curtain overhangs
// by 130 at each side and by 270 above and below. Cover and Uncover must share the size, or the
// curtain would jump between closing and opening.
constexpr double kCurtainWidth = 900;
constexpr double kCurtainHeight = 1500;

/// A bank of six puffs: a cloud, or a hedge.
Drawing Billow(const Drawing& puff)
{
    // Sized for the puffs 196 wide that both callers pass: the centres run from 100 to 420 across
    // and from 100 to 240 up, so the puffs reach from 2 to 518 and from 2 to 338. A bigger puff
    // would overrun the canvas.
    Drawing bank(520, 340);
    for (const Point at : {Point{150, 215}, {370, 220}, {260, 240}, {100, 110}, {420, 115}, {260, 100}})
        bank.Put(at.x, at.y, puff);
    return bank;
}

struct Flight {
    Drawing gift;
    const char* tip;
};

/// The pixie, with what her tip is about.
Track Flyer(const Flight& flight)
{
    return Group({Track(Rainbow(600)).At(0, 90), Track(Halo(520, kWhite)),
                  Track(Pixie(300, Mood::Cheering).Outlined()).At(-40, 0).Turned(8),
                  Track(flight.gift).At(140, 70).Turned(12), Track(Sparkles(440, 340, 9, kSunlight))})
        .At(0, 130);
}

void ToLevelOrMap(Book& out)
{
    constexpr double kGift = 130;
    const std::vector<Flight> flights{
        {LineRocket(kGift), "Match four in a row to make a rocket."},
        {Bomb(kGift), "Match five in an L or a T to make a bomb."},
        {RainbowBall(kGift), "A rainbow ball clears every gem of one colour."},
        {Butterfly(kGift), "Butterflies fly to where they help the most."},
        {Charged(Rocket(kGift)), "Swap two specials for a much bigger blast."},
        {Star(kGift), "Moves left over turn into bonus points."},
        {Gem(1, kGift), "Matches near the bottom start longer cascades."},
        {Heart(kGift), "Win a level and you keep your life."},
        {Booster(4, kGift), "Specials fill the orb. A full orb sends you a gift."},
    };
    const Drawing cloud = Billow(Disc(196, Vertical({0xf6ecff, 0xd9c4ff, 0xb79bff})));
    const Color sky = 0xcdb8ff;

    std::vector<Movement> movements;
    // Flight k adds its closing movement at 2k and its opening one at 2k + 1, so the bomb, at
    // index 1, has 2 and 3. They carry no names, so a flight put in the middle shifts the places
    // of all after it.
    for (const Flight& flight : flights) {
        const Track tip = Track(Board(540, 170).With(Paragraph(flight.tip, 460, 104, 32))).At(0, -160);
        movements.push_back(Once(0.9, {Cover(cloud, sky, 0.7, kCurtainWidth, kCurtainHeight),
                                       Flyer(flight).Fly(-760, -260, 0, 0, 0.2, 0.7, Ease::Back), tip.Pop(0.5, 0.35)}));
        // Pixie and tip begin where the closing movement left them, so the two movements join
        // without a jump.
        movements.push_back(Once(0.9, {Uncover(cloud, sky, 0.9, kCurtainWidth, kCurtainHeight),
                                       Flyer(flight).Fly(0, 0, 860, 420, 0, 0.6, Ease::Anticipate), tip.Vanish(0)}));
    }
    out.Animation("Loading/GirlFlying.ExportJson", 640, 960, movements);
}

void BetweenGardens(Book& out)
{
    const Drawing hedge =
        Billow(Disc(196, Spherical(kGreen), {kGreen.rim.Alpha(0.5), 3}).With(Emoji("cherry-blossom", 44), 16, 44));
    // The bear starts at 0.3 and travels for 0.6, so the hop at 0.9 begins as it arrives. A
    // negative fromX brings it in from the left, a positive one from the right.
    const auto trip = [&](const std::string& words, double fromX) {
        return Once(1.3, {Cover(hedge, 0x4fae3a, 0.7, kCurtainWidth, kCurtainHeight),
                          Track(Bear(280, Mood::Cheering).Outlined())
                              .At(0, 90)
                              .Fly(fromX, 0, 0, 0, 0.3, 0.6, Ease::Out)
                              .Hop(0.9, 0.35, 30),
                          Track(Ribbon(440, 84, words)).At(0, -120).Pop(0.6)});
    };
    out.Animation("GreenHouse/actions/GreenHouseLoading.ExportJson", 640, 960,
                  {trip("Off to a friend!", -700), trip("Heading home!", 700)});
}

const Recipes kRecipes{ToLevelOrMap, BetweenGardens};

} // namespace
} // namespace art
