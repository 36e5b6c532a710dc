// The title screen, its unused backdrops and drawer, the intro cartoon and the picture story.

#include <cmath>

#include "kit/Isle.h"
#include "kit/Kit.h"

namespace art {
namespace {

/// Wide enough for any window that the title is laid out in.
constexpr double kWide = 960;

// The rays are wider than the backdrop and the outer islands stand close to its sides, at x 60 and
// 905, so the final Cropped trims what sticks out and keeps the picture at 960 by 1440.
Drawing TitleSky()
{
    return Box(kWide, 1440, 0, Vertical({0x3a70f0, 0x48a8ff, 0x92dcff, 0xffe6f4, 0xfff4dc}))
        .AtHeight(860, Rays(1300, kWhite.Alpha(0.55), 18))
        .AtHeight(860, Halo(700, kSunlight.Alpha(0.7)))
        .AtHeight(760, Rainbow(760).Faded(0.75))
        .At(215, 770, Island(130, {"deciduous-tree", "house-with-garden"}))
        .At(755, 730, Island(110, {"palm-tree", "hut"}, kGold))
        .At(60, 560, Island(170, {"evergreen-tree", "snowman-without-snow"}, kTeal))
        .At(905, 920, Island(150, {"lollipop", "cupcake"}, kPink))
        .AtHeight(1000, Sparkles(kWide, 640, 26))
        .Cropped();
}

Drawing TitleIsland()
{
    // Its middle comes to rest 110 above the bottom of the design area.
    Drawing land(kWide, 1000);
    // One terrain serves the isle, the road and everything standing on them, so that they are all
    // painted to the same settings.
    const Terrain terrain;
    // The centre, x 480, is half of kWide. Each foot in the list below keeps within 272 sideways
    // and 72 up or down of this point; move the isle and the road and props have to move with it.
    const Isle isle{{480, 765}, 272, 72, 3};
    PaintIsle(land, isle, terrain);
    // The road begins at (480, 792), the very point where the castle stands, and winds down
    // towards the front. It is painted after the isle, to lie on it, and before the props, so that
    // they cover it.
    PaintRoad(land, CurveThrough({{480, 792}, {462, 760}, {484, 722}}, 9), terrain);

    // Sorted from the highest foot to the lowest, 812 down to 716. The loop paints in this order,
    // so things further forward cover those behind; put a new prop in at its height and not at the
    // end.
    const std::pair<Point, Drawing> props[]{
        {{375, 812}, Emoji("evergreen-tree", 96)},
        {{590, 812}, Emoji("deciduous-tree", 96)},
        {{480, 792}, Emoji("castle", 180)},
        {{275, 785}, Emoji("deciduous-tree", 110)},
        {{690, 785}, Emoji("evergreen-tree", 112)},
        {{235, 750}, Gem(1, 48)},
        {{728, 750}, Gem(3, 48)},
        {{345, 728}, Pixie(150, Mood::Cheering)},
        {{618, 728}, Bear(150, Mood::Cheering)},
        {{272, 726}, Emoji("tulip", 36)},
        {{692, 724}, Emoji("mushroom", 34)},
        {{418, 716}, Gem(4, 40)},
        {{545, 716}, Gem(5, 38)},
    };
    for (const auto& [foot, thing] : props)
        PaintStanding(land, foot, thing, terrain);
    // The 1000 high land is centred in 1060, which leaves 30 below it, and is then raised by 24. A
    // point at height y in the land thus ends up at y + 54, and the isle's centre goes from 765 to
    // 819. The width is unchanged, so x stays as it was.
    return Drawing(kWide, 1060).With(land, 0, 24);
}

/// Light enough for the black player number, and deep enough for the tallest window.
Drawing CloudSea()
{
    Drawing sea(kWide, 640);
    // Rows run from the top down, so each lower row is painted over the one above it.
    for (int row = 0; row < 5; ++row) {
        // Dividing by 4.0 keeps the fraction, which whole numbers would drop, and takes the shade
        // from the first colour at row 0 fully to the second at row 4. Tie it to the number of
        // rows if that changes.
        const Color shade = Color(0xe2d4fa).Mixed(0xd4dcff, row / 4.0);
        for (int i = 0; i < 8; ++i) {
            // A number of its own for each puff, 0 to 39, to scatter by. The second argument of
            // Scatter differs for x, y and size, so that the three do not vary in step.
            const int puff = row * 8 + i;
            // Odd rows move 70 to the left, half of the 140 between puffs, so their puffs sit
            // below the gaps of the row above.
            const double x = 140 * i - (row % 2) * 70 + 30 * Scatter(puff, 4);
            // The sea dips in the middle, under the island.
            const double y = 350 - 95 * row + std::abs(x - kWide / 2) * 0.2 + 24 * Scatter(puff, 5);
            sea.Put(x, y,
                    Disc(210 + 40 * Scatter(puff, 6), Vertical({kWhite, kWhite.Mixed(shade, 0.6), shade, shade})));
        }
    }
    // The last row is centred around 350 - 95 * 4 = -30, below the picture's edge, and the end
    // puffs hang over the sides, so the overhang is cut off here.
    return sea.Cropped();
}

Drawing HighClouds()
{
    Drawing clouds(kWide, 240);
    // Spaced 192 apart, the six clouds run from x 0 to exactly kWide, with the outer ones centred
    // on the edges. Heights fall away from the middle: 214 for clouds 2 and 3, 170 for clouds 0
    // and 5. The scale of -1 turns them upside down, so they hang from the top.
    for (int i = 0; i < 6; ++i)
        clouds.Put(192 * i, 225 - 22 * std::abs(i - 2.5), Cloud(260, i).Scaled(1, -1).Faded(0.55));
    return clouds.Cropped();
}

// Startup.cpp has a function of the same name and parameters with other sizes and another colour.
// The unnamed namespaces keep the two apart, so they would clash if both files were compiled as
// one.
Drawing Link(const std::string& text)
{
    constexpr Color kLinkInk{0x5a3bb8};
    return Drawing(130, 40).With(FitText(text, 126, 22, Flat(kLinkInk))).With(Box(116, 2, 1, kLinkInk), 0, -12);
}

void Title(Book& out)
{
    out.Picture("MainMenuLayer/Main_Bg_Color.png", TitleSky());
    out.Picture("MainMenuLayer/Main_Cloud1.png", HighClouds());
    out.Picture("MainMenuLayer/Main_Land1.png", CloudSea());
    out.Picture("MainMenuLayer/Main_Land2.png", TitleIsland());
    out.Picture("MainMenuLayer/AgeShow.png", Box(60, 70, 12, kGreen, {kWhite, 3})
                                                 .AtHeight(44, Text("8+", 30, TextOn(kGreen)))
                                                 .AtHeight(17, Text("AGES", 15, kPlainText)));
    out.Picture("MainMenuLayer/Main_GameAdvice.png",
                Paragraph("Play for fun, and rest your eyes now and then.", 520, 30, 20, Flat(0x5f5698)));
    out.Picture("MainMenuLayer/Main_FirstScreenTxt1.png", Text("Polishing the gems...", 32));
    // The full bar is 430 by 32, so centred in this one it leaves 5 on each side and the 4 wide
    // border stays visible.
    out.Picture("MainMenuLayer/Main_FirstScreen_ProgressEmpty.png", Box(440, 42, 21, kCream, {kViolet.dark, 4}));
    out.Picture("MainMenuLayer/Main_FirstScreen_ProgressFull.png", BarFill(430, 32));
    out.Font("MainMenuLayer/Main_FirstScreen_ProgressFont.fnt", 28, Flat(kInk));
    out.Button("MainMenuLayer/Main_StartGame_0.png", Button(300, 100, kGold, "Start"));
    // Nothing is drawn on this canvas, so the picture is an empty area of 512 by 40.
    out.Picture("MainMenuLayer/Protocol_word.png", Drawing(512, 40));
    out.Picture("MainMenuLayer/Protocol_Btn1.png", Link("User Agreement"));
    out.Picture("MainMenuLayer/Protocol_Btn2.png", Link("Privacy Policy"));
}

void Drawer(Book& out)
{
    // Adds the folder, the prefix and the ending to the name, so the short names below are parts
    // of file names and cannot be changed freely.
    const auto item = [&out](const std::string& name, const Tone& tone, const Drawing& icon) {
        out.Picture("MainMenuLayer/Drawer_" + name + ".png", RoundButton(70, tone, icon));
    };
    // The radius 43 is half of the width 86, which makes both ends half circles. A button of 70
    // leaves 8 free on either side.
    out.Picture("MainMenuLayer/Drawer_Panel.png", Box(86, 530, 43, kNight.dark.Alpha(0.85)));
    item("Open", kViolet, Glyph(Symbol::Gear));
    item("Close", kViolet, Glyph(Symbol::Down));
    item("MusicOn", kBlue, Glyph(Symbol::Music, 64, kBlue));
    // The off state is the same symbol in grey with a red slash laid over it, so it keeps the
    // place and size of the on state.
    item("MusicOff", kGrey, Glyph(Symbol::Music, 64, kGrey).With(Glyph(Symbol::Slash, 64, kRed)));
    item("SoundOn", kBlue, Glyph(Symbol::Speaker, 64, kBlue));
    item("SoundOff", kGrey, Glyph(Symbol::Speaker, 64, kGrey).With(Glyph(Symbol::Slash, 64, kRed)));
    item("Community", kBlue, Emoji("speech-balloon", 64));
    item("Feedback", kBlue, Emoji("love-letter", 64));
    item("Rate", kBlue, Star(64));
    item("MoreGames", kBlue, Emoji("video-game", 64));
}

void Backdrops(Book& out)
{
    out.Picture("MainMenuLayer/ui_MainMenua_Bg.png",
                Skyscape(640, 1400, Daytime::Sunset)
                    .AtHeight(560, Island(500, {"deciduous-tree", "castle", "evergreen-tree"})));
    out.Picture("MainMenuLayer/Main_Mid_Island1.png", Island(340, {"evergreen-tree", "snowman-without-snow"}, kTeal));
    out.Picture("MainMenuLayer/Main_Mid_Island2.png", Island(320, {"palm-tree", "hut", "palm-tree"}, kGold));
    out.Picture("MainMenuLayer/Main_Mid_Island3.png", Island(300, {"lollipop", "birthday-cake"}, kPink));
    out.Picture("MainMenuLayer/Main_Mid_Island4.png", Island(420, {"deciduous-tree", "castle", "evergreen-tree"}));
    out.Picture("MainMenuLayer/Main_Fore_Clound1.png", Row({Cloud(300), Cloud(240, 1), Cloud(220, 2)}, -60));

    const Track flare = Group({Track(Halo(260, kWhite)).Additive(), Track(Beam(620, 26)).Additive(),
                               Track(Sparkle(150)).Spin(0.25).Additive()});
    // The flare crosses in 1.5, brightening until 0.3 and fading from 1.1. It is invisible from
    // 1.5 until the loop ends at 1.6, so its jump back to the left does not show.
    out.Animation(
        "MainMenuLayer/Flare_Test.ExportJson", 620, 260,
        {Loop(1.6, {flare.Fly(-300, 170, 300, 230, 0, 1.5).Opacity({{0, 0}, {0.3, 1}, {1.1, 1}, {1.5, 0}})})});
}

/// The pixie flies in, and her spell scatters gems over the island.
void Cartoon(Book& out)
{
    // The steps follow one another: the sky pops up at 0, the island rises from 0.2 to 1.0, the
    // pixie flies in from 0.9 to 1.7, and the explosion comes at 1.8. The pixie bobs inside a
    // group and the group does the flying, so that the two movements add up.
    std::vector<Track> tracks{
        Track(Disc(560, Vertical({0x86d2ff, 0xdcf6ff}))).Pop(0, 0.5),
        Track(Island(420, {"deciduous-tree", "castle", "evergreen-tree"})).Fly(0, -700, 0, -70, 0.2, 0.8, Ease::Back),
        Group({Track(Pixie(170, Mood::Cheering)).Bob()}).Fly(-460, 380, -130, 130, 0.9, 0.8, Ease::Out),
        Explosion(300, kPink).At(0, 170).Delayed(1.8)};
    for (int color = 1; color <= kGemColors; ++color) {
        // Colours fan out 30 degrees apart: 1 goes to -90, 4 to 0 and 7 to 90. The 4 is the middle
        // of seven colours, so the fan is lopsided with any other number.
        const Point to = Polar(300, 30 * (color - 4));
        // The flight is written from time 0 and then delayed as a whole. It leaves the explosion's
        // centre, (0, 170), just after the blast and ends at 1.85 + 0.6 = 2.45, right before the
        // logo pops up at 2.5.
        tracks.push_back(Track(Gem(color, 66)).Fly(0, 170, to.x, to.y, 0, 0.6, Ease::Back).Delayed(1.85));
    }
    tracks.push_back(Track(Logo(380)).At(0, -340).Pop(2.5));
    out.Animation("StartLayer/Cartoon.ExportJson", 640, 960, {Once(4, tracks)});
    out.Picture("StartLayer/ui_StartLayer_White.png", Box(64, 96, 0, kWhite));
}

/// One panel of the story: a scene under its line of text.
Drawing StoryFrame(double width, double height, Daytime time, const Drawing& scene, const std::string& text)
{
    // The strip of text covers height - 65 to height - 11, and the scene is fitted between 12 and
    // height - 72, so they never touch. At a height of 280 that is 215 to 269 for the strip and 12
    // to 208 for the scene. The mask rounds the corners before the border goes on; the other way
    // round it would trim the border.
    return Skyscape(width, height, time)
        .With(scene.Within(width - 24, height - 84), 0, -30)
        .AtHeight(height - 38, Box(width - 20, 54, 10, kCream).With(Paragraph(text, width - 34, 48, 22)))
        .Masked(Box(width, height, 14, kWhite))
        .With(Box(width, height, 14, kClear, {kWhite, 5}));
}

void PictureStory(Book& out)
{
    const Drawing home = Island(220, {"deciduous-tree", "castle", "evergreen-tree"});
    const Drawing gems = Grid({Gem(1), Gem(3), Gem(2), Gem(4), Gem(5), Gem(7)}, 3);
    const Drawing storm = Emoji("cloud-with-lightning", 190);
    // Writes a picture and its sound under the same page number, so that neither can be added
    // without the other.
    const auto frame = [&out](const std::string& number, const Drawing& picture, const Sound& sound) {
        out.Picture("Story/ZumboStory_Page" + number + ".png", picture);
        out.Audio("sound/New/StorySound_Page" + number + ".mp3", sound);
    };
    frame("1_1",
          StoryFrame(600, 280, Daytime::Day, Row({Island(150, {"hut"}), home, Island(150, {"tent"})}, 20),
                     "High above the clouds lay the islands of Glimmix."),
          sfx::Chime({0, 2, 4, 5}, 0.16));
    frame("1_2",
          StoryFrame(600, 258, Daytime::Sunset, Row({Pixie(180), gems, Bear(180)}),
                     "Their gems kept them aloft, and everyone merry."),
          sfx::Shimmer(0.9));
    // This frame and the next share the height 354, as 2_1 and 2_2 share 310 and 2_3 and 2_4 share
    // 266. Change such a height in both frames of a pair to keep them level.
    frame("1_3", StoryFrame(254, 354, Daytime::Night, storm, "Then one night a storm came..."), sfx::Boom(1.6));
    frame("1_4",
          StoryFrame(298, 354, Daytime::Night, Stack({Emoji("tornado", 230), gems.Scaled(0.8).Rotated(-20)}),
                     "...and blew every gem away."),
          sfx::Whoosh(0.9, false));
    frame("2_1",
          StoryFrame(390, 310, Daytime::Twilight, Row({home.Grey().Rotated(12), Bear(150, Mood::Sad)}),
                     "The islands paled and began to sink."),
          sfx::Sad());
    frame("2_2", StoryFrame(180, 310, Daytime::Twilight, Pixie(170, Mood::Surprised), "But Glim saw a glint!"),
          sfx::Ding(7));
    // Three gems and three pops: the first argument of Repeated goes with the number of gems in
    // the row.
    frame("2_3",
          StoryFrame(280, 266, Daytime::Sunset, Row({Gem(3), Gem(3), Gem(3)}, 0), "Three alike, side by side..."),
          sfx::Pop().Repeated(3, 0.15, 2));
    frame("2_4", StoryFrame(262, 266, Daytime::Sunset, Stack({Rays(200), RainbowBall(120)}), "...woke their magic!"),
          sfx::Shimmer() + sfx::Chime().After(0.2));
    frame("2_5",
          StoryFrame(600, 314, Daytime::Day,
                     Row({Pixie(190, Mood::Cheering), Stack({Halo(200), RainbowBall(100)}), Bear(190, Mood::Cheering)}),
                     "Will you help bring them all home?"),
          sfx::Fanfare(2));
    out.Picture("Story/ZumboStory_TapToContinue.png", Text("Tap to continue", 26));
    out.Button("Story/ZumboStory_Start_0.png", Button(220, 76, kGreen, "Start"));
}

// These functions are reached through this list alone, so a new one has to be added here.
const Recipes kRecipes{Title, Drawer, Backdrops, Cartoon, PictureStory};

} // namespace
} // namespace art
