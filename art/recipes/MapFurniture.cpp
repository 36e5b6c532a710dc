// What stands on and over the chapter map: stage buttons, top bar and chests.

#include "kit/Kit.h"

namespace art {
namespace {

/// A round plinth seen from above and in front; its face is centred 10 above the middle, where the number goes.
Drawing Plinth(const Tone& tone)
{
    // Painted from the ground up, each layer over the last. The rim oval has the outline of the
    // face but sits 7 lower, at 47 instead of 54, and what shows of it beneath the face gives the
    // plinth its thickness. Marks that belong on the face go in at a height of about 54, not at
    // the middle, 44.
    return Drawing(88, 88)
        .AtHeight(34, Oval(88, 60, kInk.Alpha(0.22)))
        .AtHeight(42, Oval(84, 68, Vertical({0xfff6dc, 0xe8c48c}), {0x9a6a34, 2}))
        .AtHeight(47, Oval(72, 60, tone.rim))
        .AtHeight(54, Oval(72, 60, tone, {tone.rim, 2.5}))
        .AtHeight(69, Oval(46, 20, Vertical({kWhite.Alpha(0.65), kWhite.Alpha(0.05)})));
}

Drawing Portal(const Tone& tone)
{
    Drawing swirl = Disc(60, Radial({kWhite, tone.light, tone.dark, tone.rim}));
    // One arm drawn through the middle and turned by 0, 120 and 240 degrees makes an even swirl.
    for (int arm = 0; arm < 3; ++arm)
        swirl = swirl.With(Path(60, 60, "M30 30Q44 24 40 8", kClear, {kWhite.Alpha(0.8), 3.5}).Rotated(120 * arm));
    Drawing portal = Drawing(104, 104)
                         .With(Halo(104, tone.light))
                         .AtHeight(24, Oval(88, 38, Vertical({0xfff6dc, 0xe8c48c}), {0x9a6a34, 2}))
                         .AtHeight(58, Disc(80, kGold, {kGold.rim, 2.5}))
                         .AtHeight(58, swirl);
    // With counts from the middle of the canvas, which is at 52, while the disc is centred at 58;
    // the 6 makes up the difference. At radius 36 a gem of 22 reaches from 25 to 47 and so
    // straddles the disc's edge at 40.
    for (int i = 0; i < 3; ++i)
        portal = portal.With(Gem(i + 1, 22), Polar(36, 55 * (i - 1)).x, 6 + Polar(36, 55 * (i - 1)).y);
    return portal;
}

Drawing StarRow(int stars)
{
    // Places count from the left and fill in that order: with two stars the left and middle ones
    // are gold and the right one is empty.
    const auto star = [stars](int place, double size) { return place <= stars ? Star(size) : EmptyStar(size); };
    // No stars gives a blank picture, not three empty stars. It keeps the size of the others, so
    // the four can be exchanged without anything moving.
    if (stars == 0)
        return Drawing(88, 44);
    // The middle star comes last because it overlaps its neighbours: the left one ends at 32 and
    // the middle one, 35 wide about 44, begins at 26.5.
    return Drawing(88, 44)
        .At(17, 28, star(1, 30).Rotated(-16))
        .At(71, 28, star(3, 30).Rotated(16))
        .At(44, 22, star(2, 35));
}

void StageButtons(Book& out)
{
    out.Picture("SelectStage/Select_LevelButton_Passed.png", Plinth(kBlue));
    // The canvas is widened to 104 before the halo goes behind, or the halo would be cut off at
    // the sides. Flattened by 0.84, it is about 87 high and fits the 88.
    out.Picture("SelectStage/Select_LevelButton_Now_0.png", Plinth(kPink).On(104, 88).Over(Halo(104).Scaled(1, 0.84)));
    out.Picture("SelectStage/Select_LevelButton_Lock.png", Plinth(kGrey).AtHeight(55, Padlock(34, kCream)));
    out.Picture("SelectStage/Select_LevelZumboLockBtn_0.png", Portal(kPink));
    out.Picture("SelectStage/Select_LevelZumboUnlockBtn_0.png", Portal(kBlue));
    out.Font("SelectStage/Select_LevelButtonFont.fnt", 31);
    for (int stars = 0; stars <= 3; ++stars)
        out.Picture(Numbered("SelectStage/Select_Level_%d.png", stars), StarRow(stars));

    // Tall, so that the pixie looks out over an envelope's bubble.
    const Drawing portrait = Box(60, 60, 0, kBlue).With(Pixie(104), 0, -17).Masked(Disc(60, kWhite));
    // The portrait goes to the centre of the pin's arc. With radius 35 and ends 26 either side of
    // x = 38, that centre lies about 23.4 above the ends, 38.6 from the top of the path; heights
    // count from the bottom, so 112 - 38.6 gives about 73.5.
    out.Picture("SelectStage/Select_LevelButton_arrow.png",
                Path(76, 112, "M38 100L12 62A35 35 0 1 1 64 62Z", kGold, {kGold.rim, 3}).At(38, 73.5, portrait));
    // Placed by the same reckoning: radius 26 and ends 9 either side of 29 put the centre 29.6
    // from the top, which is about 38 from the bottom of 68.
    out.Picture("SelectStage/Select_SelectBubble.png",
                Path(58, 68, "M29 66L20 54A26 26 0 1 1 38 54Z", kCream, {kRed.dark, 3}).At(29, 38, RedEnvelope(40)));
    out.Picture("SelectStage/RedEnvelope_ClaimFailTip.png", Tip("Reach this level to open its red envelope!"));
    out.Audio("sound/LevelOutShow.mp3", sfx::Whoosh(0.25) + sfx::Chime({2, 5}).After(0.12));
    out.Audio("sound/StripeErase0.mp3", sfx::Whoosh(0.35) + sfx::Zap(0.3).Gain(0.6));
}

void TopBar(Book& out)
{
    // The bar is taller than its canvas on purpose. Centred at 68 it spans 10 to 126, so its upper
    // corners, which start to round at 100, fall outside the 92 that Cropped keeps, and the top
    // edge runs straight across.
    out.Picture("SelectStage/Select_TopBoard.png",
                Drawing(700, 92)
                    .AtHeight(62, Box(700, 116, 26, kViolet.rim.Alpha(0.35)))
                    .AtHeight(68, Box(700, 116, 26, Vertical({kViolet.light, kViolet.dark}), {kViolet.rim, 3}))
                    .Cropped());
    out.Button("SelectStage/Select_Back_0.png", Drawing(40, 64).With(Glyph(Symbol::Left, 40), 0, 2));
    out.Button("SelectStage/Select_ShowProfile_Btn_0.png",
               Drawing(72, 64)
                   .At(27, 33, RedEnvelope(58))
                   .At(52, 20, RoundButton(30, kGreen, Glyph(Symbol::Right, 64, kGreen))));

    // A plus button is centred on its display, so all of the display presses it.
    const auto plus = [](double width) {
        // The button is 40 wide and centred 20 from the right edge, so it ends flush with the
        // canvas whatever the width: for 196 it covers 156 to 196. The rest stays clear but
        // belongs to the button.
        return Drawing(width, 60).At(width - 20, 32, RoundButton(40, kGreen, Glyph(Symbol::Plus, 64, kGreen)));
    };
    out.Button("SelectStage/Select_GetCoin_0.png", plus(196));
    out.Button("SelectStage/Select_GetHeart_0.png", plus(216));
    // The pill is moved 12 to the right and covers 24 to 210, which lets the heart, 2 to 64, lie
    // over its left end.
    out.Picture("SelectStage/Select_HeartShow.png", Drawing(210, 60).With(Pill(186, 48), 12, 2).At(33, 31, Heart(62)));
    out.Picture("SelectStage/Select_HeartShow_Infinite.png",
                Path(44, 24, "M22 12C12 -2 5 6 5 12S12 26 22 12S39 6 39 12S32 26 22 12", kClear, {kWhite, 4.5}));
    out.Picture("SelectStage/Select_HeartShow_Full.png", Text("Full", 28));
    out.Font("SelectStage/Select_HeartShow_TimeCount.fnt", 25);
    out.Font("SelectStage/Select_HeartShow_HeartNum.fnt", 28, TextOn(kRed));
    out.Button("SelectStage/Select_QuickLevel_0.png",
               Drawing(112, 122)
                   .AtHeight(68, RoundButton(106, kGreen, Glyph(Symbol::Play, 64, kGreen)))
                   .AtHeight(18, Tag(88, 34, "Play", kOrange)));

    out.Picture("SelectStage/Select_ShowProfile_DefaultPic.png", Disc(61, kWhite));
    out.Picture("RedEnvelope/Select_ShowProfile_DefaultPicFrame.png", Ring(65, 5, kGold.light));
}

/// A plaque with a chest at one end.
Drawing Plaque(const Tone& tone, double chestX, const Drawing& chest)
{
    // The corner radius of 31 is half the plate's height, so the ends are full half circles. The
    // plate is centred at 40 and the chest at 52, which makes the chest stand up above it.
    return Drawing(280, 100).AtHeight(40, Box(272, 62, 31, tone, {tone.rim, 3})).At(chestX, 52, chest);
}

void Chests(Book& out)
{
    // Each chest is made once and asked for both its closed and its open picture, so the two
    // states match in size and colour.
    const Container levelChest = Chest(92, kViolet);
    const Container starChest = Chest(92, kBlue);
    // The word may take up to 100 about 148, so it ends by 198, clear of the white field that
    // starts at 207. The field is left blank here.
    out.Picture("Home/Home_PixieChest.png", Plaque(kViolet, 48, levelChest.Closed())
                                                .At(148, 41, FitText("Reach", 100, 32))
                                                .At(238, 39, Box(62, 44, 22, kWhite, {kViolet.rim, 2})));
    out.Picture("Home/Home_StarChest.png", Plaque(kViolet, 226, starChest.Closed()));
    out.Picture("Home/Home_PixieChest_Open.png",
                Plaque(kGold, 52, levelChest.Opened()).At(176, 41, Text("Open!", 36, TextOn(kGold))));
    out.Picture("Home/Home_StarChest_Open.png",
                Plaque(kGold, 206, starChest.Opened()).At(88, 41, Text("Open!", 36, TextOn(kGold))));
    out.Font("Home/Home_PixieChest_LevelFont.fnt", 29, kPlainText);
    out.Picture("Home/Home_Chest_RedDot.png", Badge(38));
    out.Font("Home/Home_Chest_RedDotFont.fnt", 22, TextOn(kRed));
    out.Picture("Home/Home_StarChest_Progress_0.png", BarTrack(146, 34));
    // The fill is put on a canvas of the track's size, 146 by 34. Laid over the track at the same
    // place it then sits evenly inside, 3 from the ends and 4 from top and bottom.
    out.Picture("Home/Home_StarChest_Progress_1.png", BarFill(140, 26).On(146, 34));
    out.Picture("Home/Home_StarChest_StarPic.png", Star(54));
    out.Font("Home/Home_StarChest_ProgressFont.fnt", 24);
    out.Picture("Home/Home_FlyingStar.png", Stack({Halo(170), Star(124)}));
}

void ChestBoard(Book& out)
{
    out.Picture("Home/Home_Chest_Board.png", Board(500, 600).AtHeight(340, Rays(300, kGold.light)));
    out.Picture("Home/Home_Chest_PixieChest_Title.png", Ribbon(380, 84, "Pixie Chest"));
    out.Picture("Home/Home_Chest_StarChest_Title.png", Ribbon(380, 84, "Star Chest"));

    // Each caption leaves a gap for its number.
    const auto caption = [](const std::string& before, double gapX, const std::string& after) {
        // gapX is where the middle of the gap lies, counted from the middle of the slot. The gap
        // is 72 wide and each text is pushed out by half its own width, so with -73 the first ends
        // at -109 and the second begins at -37. Text is not shrunk to fit here, so longer words
        // need another gapX to stay within the slot's 215 on either side.
        const Drawing first = Text(before, 26, kBrownText);
        const Drawing second = Text(after, 26, kBrownText);
        return Slot(430, 60).With(first, gapX - 36 - first.Width() / 2).With(second, gapX + 36 + second.Width() / 2);
    };
    out.Picture("Home/Home_Chest_PixieChest_Word.png", caption("Reach stage", 0, "to open it!"));
    out.Picture("Home/Home_Chest_StarChest_Word.png", caption("Collect", -73, "stars to open it!"));
    out.Font("Home/Home_Chest_PixieChest_Word_LevelFont.fnt", 32, kGreenText);
    out.Font("Home/Home_Chest_StarChest_Word_StarFont.fnt", 32, kGoldText);
    out.Button("Home/Home_Chest_OK_0.png", Button(240, 88, kGreen, "OK"));
    out.Button("Home/Home_Chest_Close_0.png", CloseButton());
}

/// For the parts of the map that the game never starts.
void Dormant(Book& out)
{
    out.Button("SelectStage/Select_PageLeft_0.png", RoundButton(68, kBlue, Glyph(Symbol::Left, 64, kBlue)));
    out.Button("SelectStage/Select_PageRight_0.png", RoundButton(68, kBlue, Glyph(Symbol::Right, 64, kBlue)));
    out.Picture("SelectStage/ui_SelectStage_Point_1.png", Badge(30, kViolet));
    out.Font("SelectStage/Select_PageNumFont.fnt", 40);

    out.Picture("GameVictory/ui_Victory_Star.png", Star(120));
    out.Picture("SelectStage/ui_SelectStage_Thilen.png", Plinth(kWood));
    out.Picture("SelectStage/ui_SelectStage_Shilen.png", Plinth(kGrey));
    out.Picture("SelectStage/ui_SelectStage_Golden.png", Plinth(kGold));
    // Raised before use, so the four tones give files 1 to 4 in the order listed; number 5 is
    // written separately below, with its own cell size and an added x.
    int number = 0;
    for (const Tone& tone : {kBlue, kWood, kGrey, kGold})
        out.CharMap(Numbered("SelectStage/ui_SelectStage_Number_%d.png", ++number), 20, 30, TextOn(tone));
    out.CharMap("SelectStage/ui_SelectStage_Number_5.png", 13, 20, kBrownText, "0123456789x");
    out.Picture("SelectStage/ui_SelectStage_Pao.png", Bubble(96, 104, Side::Bottom, 0.3));

    out.Picture("SelectStage/ui_SelectStage_UnLock.png", Plinth(kGreen).AtHeight(55, Glyph(Symbol::Tick, 40, kGreen)));
    // The ice shakes until 0.4 and fades from 0.35 to 0.5. Shards and flash start at 0.45, before
    // it has quite gone, so that no empty moment shows between the whole block and the pieces.
    out.Animation("SelectStage/actions/iceUnlock.ExportJson", 120, 120,
                  {Once(1.1, {Track(Emoji("ice", 110)).Shake(0, 0.4).Vanish(0.35, 0.15),
                              Shatter(Shard(34, kBlue), 10, 110).Delayed(0.45), Flash(200, kWhite).Delayed(0.45)})});

    out.Picture("SelectStage/SuperBonus_Box.png", GiftBox(92, kPink).Closed());
    out.Picture("gift/SuperBonus_BoxLight.png", Rays(160));

    // Pre-loaded by the cloud foreground: a run up the scale.
    for (int step = 0; step <= 20; ++step)
        out.Audio(Numbered("sound/line%d.mp3", step), sfx::Ding(step - 8, 0.2).Level(0.5));
}

// The functions above are local to this file and nothing else here calls them, so one left out of
// this list would not be drawn.
const Recipes kRecipes{StageButtons, TopBar, Chests, ChestBoard, Dormant};

} // namespace
} // namespace art
