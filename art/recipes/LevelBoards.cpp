// The level-start and failure panels: their boards, booster slots, buttons, offer and reminder.

#include "LevelBoardShape.h"

namespace art {
namespace {

// Paints the panels around a level's start and its failure, along with the reminder, the gift
// pieces and the clouds. The start boards are layered: LevelBoard gives the frame and the booster
// recess, this function adds the recess for the targets, and each caller then adds its own ribbon
// and emblem. Both recesses stand at fixed heights, so pieces made for one start board fit the
// others. Numbers, boosters and gifts are separate pictures and fonts, to be laid over the blank
// places.
Drawing WithTargetRecess(const Drawing& board)
{
    return board.At(kFaceX, 530, Text("Collect", 32, kBrownText)).At(kFaceX, 446, Slot(320, 116));
}

void MainBoard(Book& out)
{
    // Later pieces cover earlier ones, so the ribbon comes before the star and the word. "Level"
    // stands left of the ribbon's middle, leaving its right end to the number, whose font below
    // has the same size and colour.
    const Drawing board = WithTargetRecess(LevelBoard(kViolet))
                              .At(kFaceX, 632, Ribbon(430, 104))
                              .At(196, 640, Star(54))
                              .At(292, 639, Text("Level", 52, TextOn(kGold)))
                              .At(62, 592, Pixie(128).Outlined());
    out.Picture("ChooseItemLayer/Game_Open_Board.png", board);
    out.Font("ChooseItemLayer/Game_Open_LevelFont.fnt", 52, TextOn(kGold));
    out.Button("ChooseItemLayer/Game_Open_Play_0.png", Button(232, 98, kGreen, "Play"));
    // Slightly smaller than the 458 by 140 booster recess, by 4 at each side and 3 above and
    // below, so it fits inside.
    out.Picture("ChooseItemLayer/Newbie_Tutorial_Shade_1.png", Box(450, 134, 56, kWhite));
}

// Shared by the button's socket and the sword that flies to it, so the two cannot come to show
// different pictures.
Drawing Sword(double size)
{
    return Emoji("dagger", size);
}

void EventBoards(Book& out)
{
    // The frame is 32 taller than the default of 636. Only its upper edge moves, so the recesses
    // stay where the main board has them.
    constexpr double kTop = 668;
    out.Picture("Star/StarryNight__Openl_Board.png", WithTargetRecess(LevelBoard(kNight, kTop))
                                                         .At(280, 656, Ribbon(350, 96, "", kViolet))
                                                         .At(70, 640, Emoji("crescent-moon", 110)));
    out.Picture("Star/StarryNight_ChooseItem_StarTitle.png", Text("Star", 46, kGoldText).On(124, 60));
    out.Font("Star/StarryNight_ChooseItem_LevelFont.fnt", 46, kGoldText);
    out.Picture("GameFailure/StarryNight_LostStarWand.png", Emoji("magic-wand", 64));

    out.Picture("SkyArena/SkyArena_Open_Board.png", WithTargetRecess(LevelBoard(kBlue, kTop))
                                                        .At(280, 661, Ribbon(360, 96, "", kRed))
                                                        .At(218, 668, Text("Battle", 40, TextOn(kRed)))
                                                        .At(66, 636, Emoji("shield", 100)));
    out.Font("SkyArena/SkyArena_Open_LvNoFont.fnt", 40, TextOn(kRed));
    // The sword lands in the socket on the right.
    const auto battleButton = [](const std::string& label) {
        // The label may take 120 around a point 32 left of the middle, which is 24 to 144 of the
        // button's 232. The socket covers 151 to 207, so a long label shrinks before it reaches
        // it. The faded sword in the socket marks where the bright one will lie.
        return Button(232, 98, kGreen)
            .With(FitText(label, 120, 50, TextOn(kGreen)), -32, 3)
            .With(Disc(56, kGreen.rim.Alpha(0.5)).With(Sword(40).Faded(0.6)), 63, 2);
    };
    out.Button("SkyArena/SkyArena_Open_Start_0.png", battleButton("Fight"));
    out.Button("SkyArena/SkyArena_Open_ReStart_0.png", battleButton("Retry"));
    out.Picture("SkyArena/SkyArena_Open_FlySword.png", Sword(52).Outlined());
    out.Picture("SkyArena/SkyArena_ShowBattle.png",
                Drawing(170, 96).With(Pill(130, 48), 16, -20).With(Emoji("crossed-swords", 84), -42, -4));
    out.Font("SkyArena/SkyArena_ShowBattleFont.fnt", 30);
    out.Audio("sound/New/SkyArena_SwordMove.mp3", sfx::Whoosh(0.25) + sfx::Ding(7).After(0.2));
    out.Audio("sound/New/SubLevelComplete.mp3", sfx::Pop(0) + sfx::Shimmer(0.4).After(0.05));
}

void BoosterSlots(Book& out)
{
    constexpr double kSize = 118;
    struct SlotArt {
        // The number of the booster shown, which is not the slot's position: the second slot holds
        // booster 3 and the third holds booster 2.
        int booster;
        // Only printed on the locked picture. Nothing here unlocks a slot.
        int opensAt;
    };
    constexpr SlotArt kSlots[] = {{1, 11}, {3, 16}, {2, 22}};
    int position = 0;
    for (const SlotArt& slot : kSlots) {
        // Paths are numbered by position, so the open and the locked picture of one slot get the
        // same number whichever booster it shows.
        ++position;
        out.Picture(Numbered("ChooseItemLayer/Game_Open_OpenBooster%d.png", position),
                    SquareButton(kSize, kBlue).With(Booster(slot.booster, 88), -2, 5));
        out.Picture(Numbered("ChooseItemLayer/Game_Open_LockBooster%d.png", position),
                    SquareButton(kSize, kGrey)
                        .With(Padlock(60), 0, 18)
                        .With(FitText(Numbered("Level %d", slot.opensAt), 94, 28, TextOn(kGrey)), 0, -28));
    }
    out.Font("ChooseItemLayer/Game_Open_BoosterNumFont.fnt", 40, kGoldText);
    out.Picture("ChooseItemLayer/Game_Open_Free.png", Tag(92, 38, "FREE"));

    const auto endless = [](double size) {
        // Measures are given for a badge of 48 and scaled from there. At 48, two rings 19 across
        // stand 14.6 apart and overlap into a lying eight. At 384 the scale is 8, so the rings are
        // 152 across and 116.8 apart, and the shape is the same.
        const double scale = size / 48;
        const Drawing loop = Ring(19 * scale, 4.5 * scale);
        return Badge(size, kRed).With(loop, -7.3 * scale, 0).With(loop, 7.3 * scale, 0);
    };
    out.Picture("ChooseItemLayer/Game_Open_Infinite.png", endless(48));
    out.Picture("ChooseItemLayer/Game_Open_BigInfinite.png", endless(384));
    out.Picture("ChooseItemLayer/Game_Open_BoosterLockTip.png", Tip("Win more levels to unlock this booster!"));
    out.Picture("Health/AddLives_FullTips.png", Tip("Your lives are full!"));
}

void Failure(Book& out)
{
    out.Button("GameFailure/End_replay_0.png", Button(232, 98, kGreen, "Retry"));
    out.Picture("GameFailure/End_LoseHeart.png", Heart(72).With(Text("-1", 32), 0, 3));

    // Rays and halo share one centre, left of the board's middle, which leaves the right side
    // clear.
    out.Picture("BuyItem/ShowBooster_Board.png",
                Board(640, 396, "Need a hand?").At(210, 233, Rays(190)).At(210, 233, Halo(150)));
    out.Picture("BuyItem/ShowBooster_Txt_TooHard.png", Text("Too hard? This booster will help!", 26, kBrownText));
    // The button is 68 high and centred at 42, so it fills 8 to 76 and the lowest 8 of the canvas
    // stay empty.
    out.Button("BuyItem/ShowBooster_Btn_Use_0.png", Drawing(220, 76).AtHeight(42, Button(220, 68, kGreen, "Use")));
}

void Reminder(Book& out)
{
    out.Picture("SelectStage/Game_Push_Board.png", Card(620, 116));
    out.Button("SelectStage/Game_Push_Go_0.png", Button(136, 76, kGreen, "Go"));

    // The order gives the number used for both the icon and its text. The line breaks are set by
    // hand to suit the 310 wide text.
    const std::pair<Drawing, const char*> features[] = {
        {VideoIcon(84), "Free lives and coins\nare waiting for you!"},
        {GiftBox(92).Closed(), "The Sky Express has\nbrought you a gift!"},
        {Emoji("ferris-wheel", 88), "Spin the wheel\nand win a prize!"},
        {Emoji("potted-plant", 88), "Your garden needs\nsome care!"},
    };
    int number = 0;
    for (const auto& [icon, text] : features) {
        ++number;
        // The icons differ in size, from 84 to 92, so they are set on one common canvas and line
        // up at the same point.
        out.Picture(Numbered("SelectStage/Game_Push_Icon_%d.png", number), icon.On(104, 96));
        out.Picture(Numbered("SelectStage/Game_Push_Txt%d.png", number), Paragraph(text, 310, 84, 30));
    }
}

void Gifts(Book& out)
{
    // The gift stands between the targets and the booster slots, in the height that their rows leave free.
    constexpr double kSize = 40;
    // One set of three pieces for each gem colour, numbered from 1. The rainbow ball belongs to no
    // colour and is painted once, after the loop.
    for (int color = 1; color <= kGemColors; ++color) {
        const Tone tone = GemTone(color);
        out.Picture(Numbered("ChooseItemLayer/Gift_Element_line_%d_0.png", color), Charged(LineRocket(kSize, tone)));
        out.Picture(Numbered("ChooseItemLayer/Gift_Element_square_%d.png", color), Charged(Bomb(kSize, tone)));
        out.Picture(Numbered("ChooseItemLayer/Gift_Element_triggle_%d.png", color), Charged(ThornBall(kSize, tone)));
    }
    out.Picture("ChooseItemLayer/Gift_Element_Rainbow.png", Charged(RainbowBall(kSize)));
    out.Picture("ChooseItemLayer/Gift_AddFiveMoves.png", Tag(3 * kSize, kSize, "+5 Moves", kGreen));
    // The burst lasts as long as the movement, 0.7, so it is not cut short.
    out.Animation("ChooseItemLayer/PrizeFX.ExportJson", 240, 240,
                  {Once(0.7, {Flash(240), Burst(Star(30), 10, 130, 0.7)})});
}

/// A bank of clouds along the bottom of the screen, which rises if `rising`.
Track CloudBank(Color color, bool rising)
{
    std::vector<Track> clouds;
    for (int index = 0; index < 5; ++index) {
        // The five clouds stand 160 apart from -320 to 320, edge to edge on a screen 640 wide, and
        // at 330 wide they overlap. Odd ones sit 50 lower and the three shapes take turns, which
        // keeps the bank uneven.
        const Track cloud = Track(Cloud(330, index % 3, color)).At(-320 + 160 * index, index % 2 ? -550 : -500);
        // A rising cloud starts 300 below its place and ends on it, each 0.05 after the one
        // before. The last starts at 0.2 and needs 0.5, which fills the 0.7 of the movement, so a
        // sixth cloud would need a longer one. The others bob with a period of 3, the length of
        // their loop, so the repeat shows no jump.
        clouds.push_back(rising ? cloud.Fly(0, -300, 0, 0, 0.05 * index, 0.5, Ease::Out) : cloud.Bob(5 + index, 3));
    }
    return Group(clouds);
}

void Clouds(Book& out)
{
    constexpr Color kPortalMist = 0xd9c4ff;
    const Movement puff = Once(0.45, {Shockwave(80, kSunlight), Burst(Sparkle(22, kSunlight), 7, 46, 0.45)});
    // The movements are given by number because the numbers have gaps. Each bank has a pair: 0
    // rises and 1 drifts in white, 8 and 9 do the same in the portal's colour. The rise ends where
    // the drift has its resting place, so the second can follow the first.
    out.Animation("ChooseItemLayer/actions/GameOpenShowCloud.ExportJson", 640, 960,
                  ByNumber({{0, Once(0.7, {CloudBank(kWhite, true)})},
                            {1, Loop(3, {CloudBank(kWhite, false)})},
                            {6, puff},
                            {8, Once(0.7, {CloudBank(kPortalMist, true)})},
                            {9, Loop(3, {CloudBank(kPortalMist, false)})}}));
}

// Lists the recipe functions only. Helpers such as Sword and CloudBank are called by them and do
// not belong here.
const Recipes kRecipes{MainBoard, EventBoards, BoosterSlots, Failure, Reminder, Gifts, Clouds};

} // namespace
} // namespace art
