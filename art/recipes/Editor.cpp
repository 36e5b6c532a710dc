// The level editor: its backdrop with every caption, its buttons, and the marks that only it puts on a board.

#include "kit/Kit.h"

namespace art {
namespace {

// Paints the level editor's screen and makes its buttons, cell marks and target icons. The layout
// lives in tables of areas and captions, which Backdrop draws into one large picture, from the
// back to the front: panels, trays, stands and then words. Controls and marks are separate
// pictures laid over it, so moving an area or a caption here moves only the painted part, not the
// control that belongs to it. PointMark gives the marks for points one common look.
constexpr double kCell = kElementSize;

/// Edges in the editor's design space.
struct Area {
    double left;
    // Heights count upwards, so bottom is the smaller number: the first panel runs from 850 up to
    // 956.
    double bottom;
    double right;
    double top;
};

// A text centred on x and y. The members' order matters twice: the table fills them by position,
// and Backdrop unpacks them by position.
struct Caption {
    double x;
    double y;
    const char* text;
    // The default lets a row of the table stop after its text.
    double size = 18;
};

constexpr double kHeading = 22;

// Three panels on the left, then four on the right. Neighbours in a column are 6 apart, such as
// 850 and 844, and the columns 10 apart, 1268 and 1278.
constexpr Area kPanels[] = {
    {644, 850, 1268, 956},  {644, 570, 1268, 844},  {644, 2, 1268, 564},    {1278, 842, 1918, 956},
    {1278, 602, 1918, 836}, {1278, 374, 1918, 596}, {1278, 104, 1918, 368},
};

// Sunken fields within the panels. They must be drawn after the panels, which would otherwise
// cover them.
constexpr Area kTrays[] = {{688, 732, 1222, 806}, {690, 578, 1004, 668}, {668, 8, 1252, 503}, {1334, 122, 1868, 220}};

constexpr Caption kCaptions[] = {
    {682, 906, "Level", kHeading},
    {975, 868, "Moves or seconds"},
    {1102, 906, "Open or\nclose a\ncell"},
    {956, 825, "Targets: tap a kind to add it, or its icon below to remove it", 20},
    {750, 691, "Star scores", kHeading},
    {890, 721, "3 stars", 16},
    {1010, 721, "2 stars", 16},
    {1130, 721, "1 star", 16},
    {1067, 591, "Energy", 16},
    {1187, 591, "Its award", 16},
    {770, 530, "Gems and obstacles", kHeading},
    {996, 527, "Scroll"},
    {1332, 905, "Points", kHeading},
    {1426, 855, "Pot", 16},
    {1510, 855, "Out", 16},
    {1594, 855, "In", 16},
    {1714, 866, "Drop method", 16},
    {1846, 866, "Key method", 16},
    {1390, 818, "Ice"},
    {1516, 818, "Bees"},
    {1726, 818, "Chocolate"},
    {1408, 620, "Magic drops"},
    {1552, 620, "Lock"},
    {1663, 620, "Transport in, out", 16},
    {1808, 620, "Hidden in, out", 16},
    {1598, 580, "Time bombs", kHeading},
    {1523, 394, "Bomb count", 16},
    {1643, 394, "Random fill", 16},
    {1763, 394, "Board shape", 16},
    {1598, 463, "A new shape saves all levels, then clears this one", 16},
    {1598, 351, "Lucky sacks", kHeading},
    {1598, 236, "What a sack turns into, by weight"},
};

// Turns an area's edges into a size and a middle, and has `shape` draw to that size. The first
// panel becomes 624 by 106, centred on 956, 903. `shape` is a plain function pointer, so a lambda
// passed here cannot capture anything.
void Cover(Drawing& screen, const Area& area, Drawing (*shape)(double, double))
{
    const Drawing drawing = shape(area.right - area.left, area.top - area.bottom);
    screen.Put((area.left + area.right) / 2, (area.bottom + area.top) / 2, drawing);
}

void Backdrop(Book& out)
{
    // With a corner radius of 0 the box fills the picture to its corners, which matters because it
    // is saved as a JPEG, a format without transparency.
    Drawing screen = Box(1920, 960, 0, Vertical({kViolet.dark, kNight.dark}));
    // The middle stays bare: it shows through the preview's energy window.
    screen.Put(128, 880, Headline("Level\neditor", 52));
    screen.Put(518, 880, Paragraph("Pick a tool and tap cells. A second tap takes it away.", 220, 110, 24, kWhiteText));
    // Covers 6 to 634 across, so it stops 10 short of the panels that begin at 644.
    screen.Put(320, 450, Box(628, 696, 18, kNight.rim, {kViolet.light, 3}));
    screen.Put(70, 53, Text("Preview\nboosters", 22));
    screen.Put(522, 41, Text("Stage\ntype", 18));
    for (const Area& panel : kPanels)
        Cover(screen, panel, [](double width, double height) {
            return Box(width, height, 14, kCream, {kCream.rim, 2});
        });
    for (const Area& tray : kTrays)
        Cover(screen, tray, [](double width, double height) { return Slot(width, height); });
    // The ends of a transport are thin, so each gets a cell to stand on.
    for (const double x : {1636, 1690, 1768, 1846})
        screen.Put(x, 671, Box(52, 62, 8, kNight).With(Arrow(26, kGrey).Rotated(180)));
    screen.Put(791, 907, Pill(84, 42));
    // Last, so that no panel, tray or stand covers the words.
    for (const auto& [x, y, text, size] : kCaptions)
        screen.Put(x, y, Text(text, size, kBrownText));
    out.Picture("GameEditor/ui_Editor_Bg.jpg", screen);
}

void Controls(Book& out)
{
    // The glyph is raised 3 above the button's middle.
    const auto arrow = [](double width, Symbol way) {
        return Button(width, 44, kBlue).With(Glyph(way, 26, kBlue), 0, 3);
    };
    out.Button("GameEditor/ui_Editor_Btn_1.png", arrow(40, Symbol::Left));
    out.Button("GameEditor/ui_Editor_Btn_3.png", arrow(40, Symbol::Right));
    out.Button("GameEditor/ui_Editor_Btn_5.png", arrow(26, Symbol::Left));
    out.Button("GameEditor/ui_Editor_Btn_7.png", arrow(26, Symbol::Right));

    // Builds the path from the middle part of its name, so "Save_as" gives
    // GameEditor/ui_Editor_Save_as_1.png. The capitals differ from name to name and are part of
    // the path.
    const auto command = [&out](const std::string& name, const Tone& tone, const char* label) {
        out.Button("GameEditor/ui_Editor_" + name + "_1.png", Button(148, 68, tone, label));
    };
    command("PreView", kGreen, "Preview");
    command("Close", kRed, "Close");
    command("clear", kOrange, "Clear");
    command("Save", kBlue, "Save all");
    command("Save_as", kBlue, "Save as");
    command("Ensure", kGreen, "OK");
    command("Cancel", kRed, "Cancel");

    out.Button("GameEditor/ui_Editor_LevelTypeButton_0.png", SquareButton(64, kBlue));
    out.Font("GameEditor/ui_Editor_LevelTypeButtonFont.fnt", 32, TextOn(kBlue));
    out.CharMap("GameEditor/ui_Editor_Num.png", 23, 31, kPlainText);
    out.Picture("GameEditor/ui_Editor_SelectBooster.png", CheckMark(52));
    // The white field is centred at 174 of 260 and ends at 144, which leaves the lower half of the
    // box free.
    out.Picture("GameEditor/ui_Editor_Enter_Bg.png",
                Box(515, 260, 28, kCream, {kViolet.dark, 8}).At(257, 174, Box(400, 60, 12, kWhite, {kViolet.dark, 2})));
    out.Picture("GameEditor/game_words_save_all.png", Text("All levels saved", 46, kGreenText));
}

/// A point lies under the cell's element, so it shows as a frame with an arrow in two corners.
Drawing PointMark(const Tone& tone, double arrowsAt, const Drawing& middle)
{
    // Turned half round from the way Arrow draws it. The same arrow is used in both corners, 28
    // either side of the middle; an arrowsAt of 28 puts the pair in the upper corners and -28 in
    // the lower ones.
    const Drawing arrow = Arrow(26, tone).Rotated(180);
    return Box(kCell, kCell, 10, tone.light.Alpha(0.3), {tone.dark, 5})
        .With(middle)
        .With(arrow, -28, arrowsAt)
        .With(arrow, 28, arrowsAt);
}

void BoardMarks(Book& out)
{
    out.Picture("GameEditor/ui_Editor_Gezi.png", Box(66, 66, 8, kNight.dark, {kNight.light, 1.5}));
    out.Picture("GameEditor/ui_Game_Blank.png", Box(kCell, kCell, 10, Vertical({0x8574d6, 0x6a58bd}), {0xb5a6f5, 2}));

    Drawing belt = Box(kCell, kCell, 10, 0x0f5468, {kTeal.light, 4});
    for (const double x : {-24, 0, 24})
        belt = belt.With(Path(20, 60, "M4 4L16 30L4 56", kClear, {kTeal.dark, 6}), x);
    out.Picture("GameEditor/Editor_Conveyor.png", belt);

    const Drawing bolt = Disc(7, kGold.light, {kGold.rim, 1});
    const Drawing wall = Box(kCell, 14, 5, kWood, {kWood.rim, 2}).With(bolt, -31).With(bolt, 31);
    // A wall 14 high centred at 7 covers 0 to 14, flush with the cell's lower edge. The canvas
    // stays a whole cell, so the picture can be placed like any other mark.
    out.Picture("GameEditor/Game_Grid_1.png", Drawing(kCell, kCell).AtHeight(7, wall));

    out.Picture("GameEditor/ui_Editor_In_Space.png", PointMark(kGreen, 28, Text("IN", 28, kGreenText)));
    out.Picture("GameEditor/ui_Editor_Out_Space.png", PointMark(kRed, -28, Text("OUT", 26, kRedText)));
    out.Picture("GameLayer/ui_SpecialPlay_Key_Point.png", PointMark(kBlue, -28, Emoji("potted-plant", 46)));
}

void TargetKinds(Book& out)
{
    out.Picture("GameEditor/ui_Editor_Score.png", Star(72).On(kCell, kCell).AtHeight(30, Text("Score", 24)));
    for (int color = 1; color <= kGemColors; ++color)
        out.Picture(Numbered("GameEditor/qiu%d.png", color), Gem(color));
    // Numbered from 0, unlike the gems, and in the order of the list: RainbowBall is
    // Special_0_1.png and Butterfly Special_4_1.png. A new kind belongs at the end, or the later
    // ones change their names.
    int number = 0;
    for (const Drawing& special : {RainbowBall(), Bomb(), ThornBall(), LineRocket(), Butterfly()})
        out.Picture(Numbered("GameEditor/Special_%d_1.png", number++), special);
}

/// The editor loads these sheets with the elements' own, though it shows none of their frames.
void EffectAtlases(Book& out)
{
    // One small frame apiece is enough to make these sheets loadable.
    out.Atlas("Debris_Fog.plist", {{"Debris_Fog_1.png", Halo(48, kWhite)}});
    out.Atlas("IceEffect.plist", {{"IceEffect_1.png", Shard(32, kBlue)}});
    out.Atlas("SpecialEffect_1.plist", {{"SpecialEffect_Spark.png", Sparkle(32)}});
    out.Atlas("SpecialEffect_2.plist", {{"SpecialEffect_Ring.png", Ring(48, 4)}});
}

const Recipes kRecipes{Backdrop, Controls, BoardMarks, TargetKinds, EffectAtlases};

} // namespace
} // namespace art
