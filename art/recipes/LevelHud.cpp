// What stands round the board during play: the top bar, the target board, the pause button and its row.

#include "kit/Kit.h"

namespace art {
namespace {

// The outlines in BarPlate spell out 720, 668 and the window's place as text, so changing these
// constants alone would leave the plate as it was and move only what is set on it.
constexpr double kBarWidth = 720;
constexpr double kBarHeight = 180;
constexpr Point kWindow{360, 88}; ///< The round window through which the energy shows.
// Twice the radius of 66 in the plate's outline. The window's top is 26 below the bar's upper
// edge, so its centre is 92 down, or 88 up from the lower edge, which is the y above.
constexpr double kWindowSize = 132;

// Stacks three copies of one outline, each a little shorter than the one beneath. Every copy has
// the window cut out, so the hole goes right through.
Drawing BarPlate()
{
    // The second outline runs the other way round, which cuts the window out.
    const std::string window = " M360 26 a66 66 0 0 0 0 132 a66 66 0 0 0 0 -132 Z";
    // Path heights are counted downwards from the top, unlike the placing of drawings. The lower
    // corners begin 44 above the bottom: 158 puts them at 114.
    const auto plate = [&](int bottom, const Paint& fill) {
        const std::string y = std::to_string(bottom);
        const std::string corner = std::to_string(bottom - 44);
        return Path(kBarWidth, kBarHeight,
                    "M0 0 H720 V" + corner + " Q720 " + y + " 668 " + y + " H52 Q0 " + y + " 0 " + corner + " Z" +
                        window,
                    fill);
    };
    // The shadow reaches 6 below the rim, and the rim 8 below the face.
    return plate(172, Color(0x1a1040, 0.3))
        .With(plate(166, kViolet.rim))
        .With(plate(158, Vertical({0x9a6cff, 0x6a3bd0, 0x5229b0})));
}

// Places are measured upwards from a picture's lower edge, so a distance from the bar's top has to
// be turned round: 83 under the top is 97 up, and the window at 88 therefore lies 9 below that
// point. The white disc is shifted by this -9 and made 8 wider than the window, so no gap shows at
// its edge.
void TopBar(Book& out)
{
    out.Picture("GameLayer/ui_GameLayer_TopUi.png",
                BarPlate()
                    .At(163, 108, Box(198, 124, 34, kCream, {0xffb53a, 5}))
                    .At(523, 115, Box(122, 110, 24, kNight, {0xffb53a, 4}))
                    .At(632, 161, Pill(84, 28))
                    .At(604, 161, Text("Lv", 15, Flat(0xcdb8ff)))
                    .At(kWindow.x, kWindow.y, Disc(kWindowSize + 2, Color(0x1a1040, 0.18))));
    // The game centres this 83 under the bar's upper edge.
    out.Picture("GameLayer/ui_GameLayer_TopUi_0.png",
                Drawing(160, 170).With(Disc(kWindowSize + 8, kWhite), 0, kWindow.y - (kBarHeight - 83)));
    out.Picture("GameLayer/ui_GameLayer_TopUi_1.png", Box(kBarWidth, 160, 0, Color(0x9a6cff)));
    // The middle is clear, with just a faint sheen towards the rim, so that the energy stays
    // visible. The rings go from wide and dark to narrow and light; each leaves an edge of the one
    // before in sight, which gives the frame its relief. Drawn the other way round, the widest
    // would hide the rest.
    out.Picture("GameLayer/ui_GameLayer_Character.png",
                Drawing(176, 176)
                    .With(Disc(kWindowSize, Radial({kClear, kClear, kWhite.Alpha(0.3)})), 0, -2)
                    .With(Ring(kWindowSize + 26, 17, kGold.rim), 0, -3)
                    .With(Ring(kWindowSize + 20, 11, kGold.dark), 0, -2)
                    .With(Ring(kWindowSize + 16, 4, kGold.light), 0, -2)
                    .With(Oval(46, 20, kWhite.Alpha(0.5)).On(60, 60).Rotated(-35), -28, 36)
                    .With(Sparkle(30), 52, 50));

    out.Picture("GameLayer/ui_GameLayer_TopUi_Move.png", Text("Moves", 22, Flat(0xffe98a)));
    out.Picture("GameLayer/ui_GameLayer_TopUi_Time.png",
                Drawing(100, 90).With(Text("Time", 20, Flat(0xffe98a)), -2, 7).With(Emoji("stopwatch", 34), -3, -22));
    out.Picture("GameLayer/ui_GameLayer_TopUi_Txt_Portal.png", Tag(92, 30, "Portal", kPink));
    out.Font("GameLayer/Game_MovesFont.fnt", 54);
    out.Font("GameLayer/Game_TimesFont.fnt", 27);
    out.Font("GameLayer/Game_LvNoFont.fnt", 19, kPlainText);

    // The badge at the lower right is left blank, and the same goes for the locked button's face,
    // which carries only its padlock.
    out.Picture("GameLayer/Game_BoostersIcon_MagicWand.png",
                RoundButton(86, kBlue, Booster(4, 100)).At(70, 19, Badge(32)));
    out.Picture("GameLayer/Game_Open_LockBooster0.png", RoundButton(70, kGrey, Padlock(78)));
    out.Font("GameLayer/Game_BoosterNumFont.fnt", 22, kPlainText);
    out.Picture("GameLayer/Coin_CollectIcon.png", Coin(88));
    out.Font("GameLayer/Coin_CollectIconFont.fnt", 32);
}

void Stars(Book& out)
{
    out.Picture("GameLayer/ui_GameLayer_TopUi_Progress_0.png", Drawing(168, 24).With(BarTrack(164, 22), 2));
    // The fill is 10 shorter and 8 lower than its track, which leaves a border of 5 at the ends
    // and 4 above and below.
    out.Picture("GameLayer/ui_GameLayer_TopUi_Progress_1.png", BarFill(154, 14, kGreen));
    out.Picture("GameLayer/ui_GameLayer_TopUi_Progress_Star0.png", Star(30, kGrey).Dimmed(0.8));
    // Larger than the grey star, so it covers that one fully when both share a centre.
    out.Picture("GameLayer/ui_GameLayer_TopUi_Progress_Star1.png", Star(36));
    // The star is fully there at 0.3, holds until 0.5 and shrinks to half by 0.85, just inside the
    // movement's 0.9.
    out.Animation("GameLayer/actions/GameStarAnimation.ExportJson", 80, 80,
                  {Once(0.9, {Flash(130), Track(Star(72)).Pop(0, 0.3).Scale({{0.5, 1}, {0.85, 0.5, Ease::In}}),
                              Burst(Sparkle(24, kSunlight), 8, 64, 0.7)})});
}

void Targets(Book& out)
{
    // The board fills the lower 216 of the canvas and the ribbon spans 176 to 248, so it straddles
    // the board's upper edge. The canvas has to be taller than the board for this.
    out.Picture("GameLayer/ui_GameLayer_Target.png",
                Drawing(480, 250).AtHeight(108, Board(480, 216)).AtHeight(212, Ribbon(260, 72, "Goal")));
    out.Font("GameLayer/Game_TargetNumFont.fnt", 30);
    out.Font("GameLayer/Game_TargetScoreFont_Now.fnt", 32, kGoldText);
    out.Font("GameLayer/Game_TargetScoreFont_Need.fnt", 20, kBrownText);
    // Shown at a quarter of its size, once it has been stamped down.
    out.Picture("GameLayer/ui_Choose_item_Choosed.png", Badge(210, kGreen).With(Glyph(Symbol::Tick, 160, kGreen)));
}

void PauseRow(Book& out)
{
    // Being constexpr, it can be used in the lambda below although that captures nothing.
    constexpr double kSize = 76;
    const auto button = [](Symbol symbol, const Tone& tone) {
        return RoundButton(kSize, tone, Glyph(symbol, 64, tone));
    };
    // The "off" face is the same symbol in grey with a red slash, so each open and close pair
    // differs only in its state.
    const auto struck = [&](Symbol symbol) { return button(symbol, kGrey).With(Glyph(Symbol::Slash, 56, kRed), 0, 3); };
    // The face is smaller than the tap area, and low in it, to keep clear of the targets' tray and the screen's edge.
    out.Button("PauseLayer/Game_Btn_Pause_1.png",
               Drawing(72, 72).With(RoundButton(44, kBlue, Glyph(Symbol::Pause, 64, kBlue)), 4, -12).Cropped());
    out.Button("PauseLayer/Game_Pause_SoundOpen_0.png", button(Symbol::Speaker, kBlue));
    out.Button("PauseLayer/Game_Pause_SoundClose_0.png", struck(Symbol::Speaker));
    out.Button("PauseLayer/Game_Pause_MusicOpen_0.png", button(Symbol::Music, kBlue));
    out.Button("PauseLayer/Game_Pause_MusicClose_0.png", struck(Symbol::Music));
    out.Button("PauseLayer/Game_Pause_Leave_0.png", button(Symbol::Exit, kRed));
    // The wider canvas leaves a clear margin of 20 at each side and 5 above and below.
    out.Picture("PauseLayer/Game_Pause_Board.png", Board(600, 250).On(640, 260));

    // Left without a symbol, as the speed is a separate picture, lettered below for a green
    // ground.
    out.Button("SettingLayer/SpeedUp_PauseBtn_0.png", RoundButton(kSize, kGreen));
    out.Picture("SettingLayer/SpeedUp_SpeedBoard.png", Bubble(190, 76).At(60, 45, Text("Speed", 24, kBrownText)));
    // Counts along with the speeds and is raised before use, so x1 is number 1 and x2 is number 4.
    // The file names depend on the order of the list: a speed put in the middle would renumber
    // those after it.
    int number = 0;
    for (const char* speed : {"x1", "x1.2", "x1.5", "x2"}) {
        ++number;
        out.Picture(Numbered("SettingLayer/SpeedUp_SettingsBtnTxt_%d.png", number), Text(speed, 24, TextOn(kGreen)));
        out.Picture(Numbered("SettingLayer/SpeedUp_SpeedBoardTxt_%d.png", number), Text(speed, 26, kGoldText));
        out.Picture(Numbered("Guide/SpeedUp_TutorialBtnTxt_%d.png", number), Text(speed, 30, TextOn(kGreen)));
    }
}

void Backdrops(Book& out)
{
    out.Picture("game_words_mengban.png", Mask(0.55, 64, 96));
    out.Picture("GameLayer/Game_Bg12.png", Skyscape(640, 960, Daytime::Night));
    out.Picture("GameLayer/FirstStage/Cloud_3.png", Cloud(320, 2));
}

const Recipes kRecipes{TopBar, Stars, Targets, PauseRow, Backdrops};

} // namespace
} // namespace art
