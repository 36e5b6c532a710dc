// The animations that tutorials play on their "How to play" board.

#include "kit/Kit.h"

namespace art {
namespace {

constexpr double kPitch = 56;
constexpr double kPieceSize = 54;
constexpr int kReach = 2; ///< Cells from the middle of the little board to its edge.

// When the two specials slide together, go off, and when the gems are back.
constexpr double kSlide = 0.8;
constexpr double kBlast = 1.3;
constexpr double kRefill = 2.6;
constexpr double kLength = 3.4;

/// The gems around the pair; those on the middle row and column break, the nearest first.
std::vector<Track> GemsUnderCross()
{
    std::vector<Track> gems;
    for (int row = -kReach; row <= kReach; ++row) {
        for (int col = -kReach; col <= kReach; ++col) {
            if (row == 0 && (col == 0 || col == -1))
                continue;
            const int color = 1 + (2 * (row + kReach) + col + kReach) % 5;
            const Track gem = Track(Gem(color, kPieceSize)).At(col * kPitch, row * kPitch);
            const double hit = kBlast + 0.08 * std::abs(row + col);
            const Keys size{{hit, 1}, {hit + 0.2, 0, Ease::Anticipate}, {kRefill, 0}, {kRefill + 0.3, 1, Ease::Back}};
            gems.push_back(row == 0 || col == 0 ? gem.Scale(size) : gem);
        }
    }
    return gems;
}

Movement TwoRocketsMakeACross()
{
    constexpr double kSide = (2 * kReach + 1) * kPitch + 20;
    constexpr double kFlight = 0.4;
    std::vector<Track> tracks = GemsUnderCross();
    tracks.insert(tracks.begin(), Box(kSide, kSide, 20, Color(0x3b2d7e), {0xffd98a, 6}));

    const Keys untilBlast{{0, 1}, {kBlast, 0, Ease::Step}, {kRefill, 0}, {kRefill + 0.3, 1, Ease::Back}};
    const Keys slide{{0, -kPitch}, {kSlide, -kPitch}, {kBlast, 0, Ease::InOut}, {kRefill, -kPitch, Ease::Step}};
    const Track rocket = Track(Charged(LineRocket(kPieceSize))).Scale(untilBlast);
    tracks.push_back(rocket);
    tracks.push_back(rocket.Turned(90).X(slide));
    for (const double degrees : {0, 90, 180, 270}) {
        const Track flying = Track(Rocket(kPieceSize)).Fly(0, 0, 0, kSide / 2, 0, kFlight, Ease::In).FadeOut(0.3, 0.1);
        tracks.push_back(Group({flying}).Turned(degrees).Delayed(kBlast));
    }
    tracks.push_back(Explosion(150).Delayed(kBlast));

    const Track caption = Track(Text("Swap two specials\nfor a mightier blast!", 30, kBrownText)).At(0, -155);
    return Loop(kLength, {Group(tracks).At(0, 40), caption});
}

void Shows(Book& out)
{
    out.Animation("Guide/actions/TutorialAnimation.ExportJson", 440, 400, {TwoRocketsMakeACross()});
}

const Recipes kRecipes{Shows};

} // namespace
} // namespace art
