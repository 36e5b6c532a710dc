// The pages of the chapter map. Islands, road and bridges follow the button places in GamePos.xml.

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "kit/Isle.h"
#include "kit/Kit.h"
#include "kit/MapPlan.h"

namespace art {
namespace {

constexpr double kWidth = 640;
constexpr double kHeight = 1138;
/// Every page begins and ends in this colour and with the road in the middle, so that any may follow any other.
constexpr Color kOpenSky{0x6cc4ff};
/// Buttons further apart than this stand on different islands.
constexpr double kLongestWalk = 180;

using Names = std::vector<std::string>;

// One page's look. The lists are read round and round with a remainder, so they may have different
// lengths, but none may be empty: that would divide by zero. Naming an entry twice makes it turn
// up more often.
struct Theme {
    // Gives the page its file name, which is also the key for finding its button places: Meadow
    // becomes Bg_Meadow.png.
    std::string name;
    Color sky;
    // Empty braces, as in Meadow, take Terrain's own defaults.
    Terrain terrain;
    Names landmarks; ///< One for each large island.
    Names trees;
    Names creatures;
    Names flowers;
};

// The order counts: Pages derives each theme's seed from its position, so a theme put in the
// middle changes the scattered details of all pages after it. New ones at the end leave the others
// as they are.
const std::vector<Theme> kThemes{
    {"Meadow",
     0xb8ecff,
     {},
     {"house-with-garden", "castle"},
     {"deciduous-tree", "evergreen-tree", "deciduous-tree"},
     {"ewe", "rabbit", "duck", "chipmunk"},
     {"tulip", "sunflower", "mushroom", "blossom"}},
    {"Lagoon",
     0x8ff4ec,
     {{0xfff2b8, 0xf5c765, 0xb07a28}, {0xf0a880, 0xc06a50, 0x70342c}, kTeal, 0xffffff},
     {"beach-with-umbrella", "hut"},
     {"palm-tree"},
     {"crab", "flamingo", "turtle", "parrot"},
     {"spiral-shell", "coral", "hibiscus", "coconut"}},
    {"Blossom",
     0xffd6ee,
     {{0xc8f582, 0x6cc850, 0x2f7a34}, {0xc8b4dc, 0x8870a8, 0x483866}, kBlue, 0xffe4ee},
     {"shinto-shrine", "japanese-castle"},
     {"blossom-tree", "blossom-tree", "tanabata-tree"},
     {"swan", "deer", "rabbit", "red-paper-lantern"},
     {"cherry-blossom", "lotus", "tulip"}},
    {"Dunes",
     0xffe2a0,
     {{0xffd580, 0xf09a40, 0xa05418}, {0xe8875a, 0xb04c30, 0x64241c}, kTeal, 0xfff3d0},
     {"tent", "classical-building"},
     {"cactus", "palm-tree", "cactus"},
     {"camel", "amphora", "lizard", "moai"},
     {"rock", "sheaf-of-rice", "cactus"}},
    {"Frost",
     0xc8d8ff,
     {{0xffffff, 0xc4e2fa, 0x5f8fd0}, {0x9fe0ff, 0x4f9be8, 0x24509c}, kBlue, 0xa8dcff},
     {"snowman-without-snow", "house"},
     {"evergreen-tree", "christmas-tree", "evergreen-tree"},
     {"penguin", "sled", "seal", "penguin"},
     {"snowflake", "ice"}},
    {"Candy",
     0xf4d0ff,
     {{0xffd0ea, 0xff8cc6, 0xb8407e}, {0xb8764c, 0x7c4428, 0x452010}, {0xd8905c, 0x8a4c28, 0x452010}, 0xfffaf0},
     {"birthday-cake", "carousel-horse"},
     {"lollipop", "soft-ice-cream", "cupcake"},
     {"doughnut", "teddy-bear", "shortcake", "custard"},
     {"candy", "strawberry", "cherries", "cookie"}},
    {"Autumn",
     0xffd8b4,
     {{0xe8dc60, 0xd89a28, 0x86540f}, kWood, kBlue, 0xfff0c8},
     {"circus-tent", "ferris-wheel"},
     {"autumn-tree", "evergreen-tree", "autumn-tree"},
     {"hedgehog", "jack-o-lantern", "owl", "chipmunk"},
     {"maple-leaf", "mushroom", "chestnut", "fallen-leaf"}},
    {"Jungle",
     0xbcf8d0,
     {{0x62dc6c, 0x189850, 0x0a5434}, {0xa8b498, 0x687860, 0x344034}, kTeal, 0xe8cc90},
     {"hut", "moai"},
     {"palm-tree", "deciduous-tree", "palm-tree"},
     {"elephant", "monkey", "parrot", "frog"},
     {"hibiscus", "herb", "pineapple"}},
    {"Ember",
     0xffa888,
     {{0xa08898, 0x68506c, 0x34243c}, {0x80586c, 0x503048, 0x281428}, {0xffc040, 0xf04a1a, 0x963308}, 0xffc890},
     {"sauropod", "volcano"},
     {"palm-tree", "rock", "autumn-tree"},
     {"t-rex", "nest-with-eggs", "dragon", "lizard"},
     {"fire", "gem-stone", "rock"}},
    {"Starlight",
     0x5a48d0,
     {{0xc0a4ff, 0x8058e8, 0x40249c}, {0x6c68c8, 0x3c3890, 0x1c1858}, kTeal, 0xfff2b8},
     {"crystal-ball", "castle"},
     {"crystals", "mushroom", "crystals"},
     {"unicorn", "telescope", "owl", "flying-saucer"},
     {"gem-stone", "star", "mushroom"}},
};

Drawing RoundTree(double size, const Tone& leaves)
{
    // Drawn in a box of 100 and scaled at the end, so the numbers here do not depend on size. The
    // trunk comes first and the last crown disc, 26 to 70 high, hides its top.
    Drawing tree = Path(100, 100, "M44 50L43 86Q42 92 36 94H64Q58 92 57 86L56 50Z", kWood);
    for (const auto& [x, y, width] : {std::array{30, 52, 44}, {70, 52, 44}, {50, 70, 54}, {50, 48, 44}})
        tree.Put(x, y, Disc(width, Spherical(leaves)));
    // x and y take different second arguments; with the same one they would rise together and the
    // specks would form a line.
    for (int i = 0; i < 9; ++i)
        tree.Put(22 + 56 * Scatter(i, 3), 42 + 38 * Scatter(i, 4), Disc(5, kWhite.Alpha(0.55)));
    return tree.Scaled(size / 100);
}

Drawing Crystals(double size)
{
    const auto crystal = [](const Tone& tone) {
        return Path(32, 84, "M16 1L31 20L26 83H6L1 20Z", tone, {tone.rim, 1.5})
            .With(Path(32, 84, "M16 1L17 24L15 83H6L1 20Z", kWhite.Alpha(0.4)));
    };
    // The two smaller crystals lean outwards and come first, so that the upright one stands in
    // front.
    return Drawing(100, 100)
        .At(30, 34, crystal(kPink).Scaled(0.7).Rotated(-24))
        .At(71, 32, crystal(kBlue).Scaled(0.66).Rotated(26))
        .At(50, 48, crystal(kTeal))
        .Scaled(size / 100);
}

Drawing Prop(const std::string& name, double size)
{
    // Three names are drawn here and all others go to Emoji, so a theme may mix both kinds in any
    // of its lists.
    if (name == "blossom-tree")
        return RoundTree(size, {0xffe0f0, 0xff8cc4, 0xd8589c});
    if (name == "autumn-tree")
        return RoundTree(size, {0xffc050, 0xf5681a, 0xc04410});
    return name == "crystals" ? Crystals(size) : Emoji(name, size);
}

Drawing PageSky(Color tint, int seed)
{
    // Naming the tint three times holds it through the middle and keeps the blend to the shared
    // sky colour near the two ends.
    Drawing sky = Box(kWidth, kHeight, 0, Vertical({kOpenSky, tint, tint, tint, kOpenSky}));
    // Mixes a tone towards the sky to make the small islands look far off. The rim is mixed most,
    // since a strong outline would bring them forward.
    const auto hazy = [tint](const Tone& tone) {
        return Tone{tone.light.Mixed(tint, 0.55), tone.dark.Mixed(tint, 0.6), tone.rim.Mixed(tint, 0.7)};
    };
    // Clouds take turns at the left and right edge and climb 90 each time, leaving the middle
    // clearer for the road. For i = 3 and a scatter of 0.5 the inset is 85, so the cloud stands at
    // x = 555, y = 340.
    for (int i = 0; i < 12; ++i) {
        const double inset = 20 + 130 * Scatter(i, seed);
        const double x = i % 2 == 0 ? inset : kWidth - inset;
        sky.Put(x, 70 + 90 * i, Cloud(130 + 90 * Scatter(i, seed + 1), i).Faded(0.45 + 0.4 * Scatter(i, seed + 2)));
    }
    for (int i = 0; i < 26; ++i)
        sky.Put(kWidth * Scatter(i, seed + 3), 40 + 1050 * Scatter(i, seed + 4), Sparkle(8 + 14 * Scatter(i, seed)));
    return sky.At(95, 610, Island(84, hazy(kGreen), hazy(kViolet)))
        .At(545, 80, Island(70, hazy(kGreen), hazy(kViolet)));
}

// Needs at least one stop. A single one gets a small island about itself; more share an island of
// fixed width whose height follows them. Stops at 300 and 420 give a centre of 368 and a radius of
// 128, so land runs from 240 to 496: 60 below the lowest stop and 76 above the highest.
Isle IsleAround(const std::vector<Point>& stops, int seed)
{
    if (stops.size() == 1)
        return {stops.front(), 84, 54, seed};
    const auto [left, right] = std::ranges::minmax(stops, {}, &Point::x);
    const auto [low, high] = std::ranges::minmax(stops, {}, &Point::y);
    return {{(left.x + right.x) / 2, (low.y + high.y) / 2 + 8}, 252, (high.y - low.y) / 2 + 68, seed};
}

// Cuts the row of stops wherever two neighbours are too far apart. With gaps of 120 and 200, three
// stops make one island for the first two and one for the third. No stops give no islands.
std::vector<Isle> IslesUnder(const std::vector<Point>& stops, int seed)
{
    std::vector<Isle> isles;
    std::vector<Point> group;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        group.push_back(stops[i]);
        // The test for the last stop must come first, as it keeps stops[i + 1] from being read
        // past the end. The exchange hands the group over and leaves it empty for the next island.
        if (i + 1 == stops.size() || Distance(stops[i], stops[i + 1]) > kLongestWalk)
            isles.push_back(IsleAround(std::exchange(group, {}), seed + 7 * static_cast<int>(i)));
    }
    return isles;
}

// Paints one page. The constructor lays out sky, islands and road and marks what must stay free;
// Finish then paints on that plan. Finish adds to the page, the props and the taken patches, so it
// is meant to run once per painter.
class PagePainter {
public:
    PagePainter(const Theme& theme, const std::vector<Point>& stops, int seed)
        : m_theme(theme), m_page(PageSky(theme.sky, seed)), m_isles(IslesUnder(stops, seed))
    {
        // It runs a little past both ends, straight, to meet the neighbouring pages.
        std::vector<Point> course{{kWidth / 2, -40}, {kWidth / 2, 0}};
        // The stops go between two points below the page and two above, so they must be listed in
        // the order of travel, from the bottom up. The paired end points share x = 320, which
        // brings the road in upright.
        course.insert(course.end(), stops.begin(), stops.end());
        course.insert(course.end(), {{kWidth / 2, kHeight - 10}, {kWidth / 2, kHeight + 40}});
        m_way = CurveThrough(course, 9);

        // Road and buttons are marked before a single prop is placed, because Place sees only what
        // is in this list. Buttons get the wider berth, 44 against 24.
        for (const Point& point : m_way)
            m_taken.push_back({point, 24});
        for (const Point& stop : stops)
            m_taken.push_back({stop, 44});
    }

    Drawing Finish()
    {
        // The islands follow the road upwards, so painting them in reverse puts the lower, nearer
        // ones over those behind.
        for (auto isle = m_isles.rbegin(); isle != m_isles.rend(); ++isle)
            PaintIsle(m_page, *isle, m_theme.terrain);
        // Counts only the large islands, so small ones do not use up a landmark.
        std::size_t landmark = 0;
        for (const Isle& isle : m_isles) {
            // Islands with several stops are 252 in radius and single ones 84, so the limit of 180
            // tells them apart. Changing kLongestWalk beyond either value would also change which
            // islands are furnished.
            if (isle.radiusX > kLongestWalk)
                Furnish(isle, m_theme.landmarks[landmark++ % m_theme.landmarks.size()]);
        }
        // Comes after Furnish, which paints waterfalls straight on to the page, and before the
        // props, so the road covers the first and passes behind the second.
        PaintWay();

        // Highest foot first, so that props lower on the page, which are nearer, overlap those
        // behind them.
        std::ranges::sort(m_props, std::greater{}, [](const Standing& prop) { return prop.foot.y; });
        for (const Standing& prop : m_props)
            PaintStanding(m_page, prop.foot, prop.picture, m_theme.terrain);
        // Trims off the road's overrun beyond the page, along with whatever else sticks out.
        return m_page.Cropped();
    }

private:
    struct Patch {
        Point centre;
        double radius;
    };

    // A prop that has its place but is not painted yet; it waits here because the painting order
    // is known only once all islands are furnished.
    struct Standing {
        Point foot;
        Drawing picture;
    };

    /// Road on land, and a bridge that reaches a little way on to it at either end.
    void PaintWay()
    {
        // Dividing by radiusY turns a fixed margin into a share of the island: 20 is much on a
        // small one, so the limit is 0.63 for a radius of 54 but 0.84 for 128.
        for (const Isle& isle : m_isles) {
            for (const auto& road :
                 Stretches([&isle](Point point) { return isle.Share(point) < 1 - 20 / isle.radiusY; }))
                PaintRoad(m_page, road, m_theme.terrain);
        }
        // A point counts as aloft only if it is so for all islands; being outside one is not
        // enough, as it may lie on another.
        const auto isAloft = [this](Point point) {
            return std::ranges::all_of(m_isles,
                                       [point](const Isle& isle) { return isle.Share(point) > 1 - 18 / isle.radiusY; });
        };
        for (const auto& bridge : Stretches(isAloft))
            PaintBridge(m_page, bridge);
    }

    // Splits the road into unbroken runs of points that pass the test. The last run is the open
    // one, and a new one is begun only if that has points, so a row of misses adds no more than
    // one empty run. For yes, no, no, yes, yes the runs are one point and two points; the first is
    // then dropped, since a line needs two.
    std::vector<std::vector<Point>> Stretches(const std::function<bool(Point)>& belongs) const
    {
        std::vector<std::vector<Point>> stretches(1);
        for (const Point& point : m_way) {
            if (belongs(point))
                stretches.back().push_back(point);
            else if (!stretches.back().empty())
                stretches.emplace_back();
        }
        std::erase_if(stretches, [](const auto& stretch) { return stretch.size() < 2; });
        return stretches;
    }

    /// How far a point is from all that is there already.
    double Room(Point point) const
    {
        // The page width is the upper limit, returned when nothing is near. Inside a patch the
        // result is negative: 30 from the centre of a button's 44 gives -14.
        double room = kWidth;
        for (const Patch& patch : m_taken)
            room = std::min(room, Distance(point, patch.centre) - patch.radius);
        return room;
    }

    /// Stands a prop on the roomiest spot of the island, unless even that is cramped. Tall ones prefer the far side.
    void Place(const Isle& isle, const std::string& name, double size)
    {
        Point best;
        // Stands for "nothing found". Accepted spots have positive room and only a small addition
        // for height, so no real score comes near -640.
        double bestScore = -kWidth;
        for (int i = 0; i < 300; ++i) {
            // Turning by 137.5 degrees while the distance grows with the square root spreads the
            // 300 trials evenly over the island. Larger props keep further from the shore: size
            // 150 stays within a share of about 0.75, size 36 within about 0.92.
            const Point foot = isle.At(137.5 * i, (0.98 - size / 650) * std::sqrt((i + 1) / 300.0));
            // Room is measured at the foot and again nearly halfway up, so that the body of a prop
            // does not hide a button behind it.
            const double room = std::min(Room(foot), Room({foot.x, foot.y + size * 0.45}));
            // Room beyond 0.55 of the size earns nothing more, which lets height decide between
            // spots that are free enough. For a landmark of 150 that is 82.5, and standing 100
            // further up then adds 6. Creatures and flowers are under 60 and get no such pull.
            const double score = std::min(room, size * 0.55) + (size > 60 ? 0.06 : 0.0) * (foot.y - isle.centre.y);
            // The top must stay below the page's upper edge. Of equal scores the first wins, which
            // is the one nearer the middle.
            if (room > size * 0.24 && foot.y + size < kHeight && score > bestScore) {
                best = foot;
                bestScore = score;
            }
        }
        if (bestScore == -kWidth)
            return;
        m_props.push_back({best, Prop(name, size)});
        // The patch is centred on the lower part of the prop, not on its foot: for 150 it lies
        // 37.5 up with a radius of 54. Later props keep clear of it.
        m_taken.push_back({{best.x, best.y + size * 0.25}, size * 0.36});
    }

    void Furnish(const Isle& isle, const std::string& landmark)
    {
        const auto roomAbove = [&](double degrees) { return Room({isle.At(degrees).x, isle.At(degrees).y + 62}); };
        // Tries the two sides that mirror each other about 180 degrees and takes the one with more
        // room above it; a tie goes to 220.
        const double spill = roomAbove(140) > roomAbove(220) ? 140 : 220;
        const Point splash{isle.At(spill).x, isle.At(spill).y - 150};
        // The water needs open air below: a point 150 under the spill must be well outside all
        // islands, this one included, with 1.2 leaving a margin beyond the shore.
        const bool fallsFree =
            std::ranges::none_of(m_isles, [splash](const Isle& other) { return other.Share(splash) < 1.2; });
        if (fallsFree && roomAbove(spill) > 42) {
            // The fall is painted at once, and its pool and its lip are marked as taken before any
            // prop of this island looks for a place.
            m_taken.push_back({PaintWaterfall(m_page, isle, spill, m_theme.terrain), 50});
            m_taken.push_back({isle.At(spill), 30});
        }

        // From large to small, since each prop takes room from those after it: landmark 150, trees
        // 98 down to 70, creatures 56, flowers 36 down to 29.
        Place(isle, landmark, 150);
        for (std::size_t i = 0; i < 5; ++i)
            Place(isle, m_theme.trees[i % m_theme.trees.size()], 98 - 7.0 * static_cast<double>(i));
        // This count runs on from island to island, so with four creatures the first island tries
        // the first two and the next island the others. Trees and flowers start afresh each time.
        for (int i = 0; i < 2; ++i)
            Place(isle, m_theme.creatures[m_nCreatures++ % m_theme.creatures.size()], 56);
        for (std::size_t i = 0; i < 8; ++i)
            Place(isle, m_theme.flowers[i % m_theme.flowers.size()], 36 - static_cast<double>(i));
    }

    // Only a reference, so the theme must outlive the painter; those in kThemes do.
    const Theme& m_theme;
    Drawing m_page;
    std::vector<Isle> m_isles;
    std::vector<Point> m_way;
    std::vector<Patch> m_taken;
    std::vector<Standing> m_props;
    std::size_t m_nCreatures = 0;
};

void Pages(Book& out)
{
    int seed = 0;
    for (const Theme& theme : kThemes) {
        const std::string picture = "Bg_" + theme.name + ".png";
        const std::vector<Point> stops = StagePlaces(picture);
        // Raised before the check for stops, so a theme without places still uses up its number
        // and the pages after it keep their look.
        seed += 100;
        if (!stops.empty())
            out.Picture("SelectStage/" + picture, PagePainter(theme, stops, seed).Finish());
    }
}

void Clouds(Book& out)
{
    // Rows of cloud from the top down, each in front of the last, and puffy at both ends of the page.
    Drawing bank = Drawing(kWidth, kHeight).With(Box(kWidth, kHeight - 160, 0, 0xdfeeff));
    // Odd rows shift 70 to the left so that the gaps between clouds do not line up: in row 1 the
    // third cloud starts from 426 - 70 = 356.
    for (int row = 0; row < 9; ++row) {
        for (int i = 0; i < 4; ++i) {
            const int puff = row * 4 + i;
            bank.Put(213 * i - (row % 2) * 70 + 60 * Scatter(puff, 1), 1030 - 113 * row + 20 * Scatter(puff, 2),
                     Cloud(320, puff));
        }
    }
    // A lower fringe of ovals 150 wide set 107 apart, so they overlap and cover the page's width
    // from 0 to 642.
    for (int i = 0; i < 7; ++i)
        bank.Put(107 * i, 62, Oval(150, 96 + 26 * Scatter(i, 3), Vertical({kWhite, kWhite, 0xdbe3fa})));
    out.Picture("SelectStage/Bg_Cloud_0.png", bank.Cropped());

    // These drift over the buttons, which must stay readable.
    for (int i = 1; i <= 3; ++i)
        out.Picture(Numbered("SelectStage/Bg_Cloud_%d.png", i), Cloud(130 + 30 * i, i).Blurred(2).Faded(0.6));

    out.Picture("SelectStage/Select_Bg_1.png", PageSky(0xb8ecff, 1).With(bank).Cropped());
    out.Picture("SelectStage/Select_ComingSoon_Word.png", Drawing(460, 400)
                                                              .AtHeight(280, Rainbow(440))
                                                              .AtHeight(240, Pixie(210, Mood::Cheering))
                                                              .AtHeight(100, Ribbon(440, 92, "Coming Soon"))
                                                              .AtHeight(28, Text("New islands are on their way!", 28))
                                                              .Scaled(0.72));
}

/// Pieces that fall, or rise, across a page for ever.
Movement Weather(const Drawing& piece, double travel)
{
    constexpr double kSeconds = 8;
    constexpr int kPieces = 10;
    std::vector<Track> pieces;
    for (int i = 0; i < kPieces; ++i) {
        // Even pieces take 8 seconds and odd ones 4. These, the sway of 4 and the wobble of 2 all
        // divide the loop of 8, so it repeats without a jerk. Each piece is clear at both ends of
        // its path, which hides its leap back to the start.
        const double period = kSeconds / (1 + i % 2);
        pieces.push_back(Track(piece)
                             .At(480 * Scatter(i, 1) - 240, 90.0 * i - 340 - travel / 2)
                             .Cycle(Track::kY, {{0, 0}, {1, travel}}, period)
                             .Cycle(Track::kX, {{0, 0}, {0.5, 36, Ease::InOut}, {1, 0, Ease::InOut}}, 4)
                             .Cycle(Track::kOpacity, {{0, 0}, {0.2, 1}, {0.8, 1}, {1, 0}}, period)
                             .Wobble(30, 2));
    }
    return Loop(kSeconds, pieces);
}

/// What GamePos.xml's Action elements play.
void Life(Book& out)
{
    // The wings flap on the inner track and the group does the travelling, so the two motions stay
    // apart. A negative reach sends it to the left first.
    const auto flutter = [](const Tone& tone, double x, double y, double reach) {
        return Group({Track(Butterfly(30, tone)).Flap()})
            .At(x, y)
            .Cycle(Track::kX, {{0, 0}, {0.5, reach, Ease::InOut}, {1, 0, Ease::InOut}}, 8)
            .Bob(22, 2);
    };
    // Three ovals of one height and shrinking width, laid on each other, read as the curved
    // stripes of a round balloon.
    const Drawing balloon = Drawing(70, 100)
                                .AtHeight(26, Path(30, 24, "M1 1L8 23M29 1L22 23", kClear, {kWood.rim, 1.5}))
                                .AtHeight(64, Oval(66, 70, Spherical(kRed)))
                                .AtHeight(64, Oval(40, 70, kCream))
                                .AtHeight(64, Oval(16, 70, kGold))
                                .AtHeight(10, Box(20, 15, 4, kWood, {kWood.rim, 1.5}));
    const Track gull = Track(Path(36, 14, "M2 8Q10 -2 18 11Q26 -2 34 8", kClear, {kWhite, 3.5}))
                           .Cycle(Track::kScaleY, {{0, 1}, {0.5, 0.3, Ease::InOut}, {1, 1, Ease::InOut}}, 0.8);
    // Each loop lasts a whole number of its parts' periods, as with the gulls: 4 seconds hold five
    // wing beats of 0.8. Keep to that when changing a time, or the loop will jump. Negative travel
    // falls and positive rises, which is why only the embers have 180.
    out.Animation(
        "SelectStage/actions/MapLife.ExportJson", 120, 120,
        {Loop(8, {flutter(kPink, -190, 40, 90), flutter(kGold, 200, 470, -110)}).Named("butterflies"),
         Loop(5, {Track(balloon).Bob(14, 5).Wobble(4, 2.5)}).Named("balloon"),
         Loop(4, {gull.Bob(8, 4), gull.At(38, 24).Sized(0.8).Bob(6, 2), gull.At(-26, 36).Sized(0.6).Bob(5, 4)})
             .Named("gulls"),
         Loop(3, {Twinkles(460, 420, 8)}).Named("glints"), Weather(Oval(13, 8, 0xffb8dc), -200).Named("petals"),
         Weather(Disc(10, kWhite, {0xb8d4f8, 1}), -220).Named("snow"),
         Weather(Emoji("maple-leaf", 20), -200).Named("leaves"), Weather(Halo(22, 0xffb030), 180).Named("embers")});
}

const Recipes kRecipes{Pages, Clouds, Life};

} // namespace
} // namespace art
