/*
 * Paints the pictures, lettering and sounds of the panels that interrupt play, and hands each to
 * the Book under the path it is to have. A recipe stacks its drawings from back to front, so a
 * later call covers an earlier one. At and AtHeight count from the lower left corner of a drawing,
 * with heights growing upwards, while With counts from the middle. Several buttons leave bare room
 * beside a coin, and a font in the same text style is made to go with them. The recipes share no
 * state; kRecipes at the end gathers them.
 */
#include "kit/Kit.h"

// The continue, lives, pause and booster purchase panels.
namespace art {
namespace {

/// One of the things that a continue brings.
Drawing Goods(const Drawing& icon)
{
    return Halo(130, 0xffe070).With(icon);
}

// The amount sits 16 above the middle and its smaller unit 19 below. The disc is 112 wide on a
// halo of 130, which leaves 9 of glow on each side.
Drawing Extra(const std::string& amount, const std::string& unit, const Tone& tone)
{
    return Goods(
        RoundButton(112, tone).With(Text(amount, 46, TextOn(tone)), 0, 16).With(Text(unit, 21, TextOn(tone)), 0, -19));
}

// The board is made without words and its ribbon has an empty caption, because the reason for the
// failure is a picture of its own, one for each case.
void Continue(Book& out)
{
    // The board is 484 high round the height 292, so it spans 50 to 534 of the 560 and leaves
    // clear strips above and below. The ribbon and the slot must come after it, or it would hide
    // them.
    out.Picture("Recover/Game_Continue_Board.png", Drawing(600, 560)
                                                       .AtHeight(292, Board(600, 484))
                                                       .AtHeight(428, Ribbon(520, 100, "", kRed))
                                                       .AtHeight(284, Slot(480, 144)));
    out.Button("Recover/Game_Continue_Close_0.png", CloseButton());
    // The titles are lettered for red, the colour of the empty ribbon, and are fitted into 340 of
    // its 520. If the ribbon changes colour, this must follow.
    const auto title = [&out](const std::string& name, const std::string& text) {
        out.Picture("Recover/Game_Continue_Txt_" + name + ".png", FitText(text, 340, 54, TextOn(kRed)));
    };
    title("Move", "Out of moves!");
    title("Bomb", "A bomb went off!");
    title("Time", "Out of time!");
    title("Snail", "The snail got away!");

    out.Picture("Recover/Game_Continue_Add5Move.png", Extra("+5", "moves", kGold));
    out.Picture("Recover/Game_Continue_Add10Second.png", Extra("+30", "seconds", kBlue));
    out.Picture("Recover/Game_Continue_AddSymbol.png", Glyph(Symbol::Plus, 36, kGold));
    out.Picture("Recover/Game_Continue_AddBomb.png", Goods(Bomb(100)));
    out.Picture("Recover/Game_Continue_AddBall.png", Goods(ThornBall(100)));
    out.Picture("Recover/Game_Continue_AddButterfly.png", Goods(Butterfly(100)));
    out.Picture("Recover/Game_Continue_AddColorFairy.png", Goods(RainbowBall(100)));
    out.Picture("Recover/Game_Continue_AddWand.png", Goods(Booster(4, 100)));

    // Words and coin keep to the left: the coin is 42 wide round 152 and ends at 173, so the rest
    // of the 300 is bare. The font below uses the same lettering for gold, so that figures set
    // there match "Play on".
    out.Picture("Recover/Game_Continue_Buy_0.png",
                Button(300, 96, kGold).At(74, 52, Text("Play on", 30, TextOn(kGold))).At(152, 52, Coin(42)));
    out.Button("Recover/Game_Continue_FreeRecover_0.png", Button(300, 96, kBlue, "Free", VideoIcon(58)));
    out.Font("Recover/Game_Store_BuyBtnFont.fnt", 36, TextOn(kGold));
    out.Audio("sound/GameFail_in.mp3", sfx::Whoosh(0.5, false).Level(0.6));
    // Three empty steps come before the first note, which therefore sounds 3 x 0.13 = 0.39 into
    // the clip.
    out.Audio("sound/Recover.mp3", Notes(Instrument::Vibraphone, ". . . A4 G4 E4 - D5 - -", 0.13));
}

void NearMiss(Book& out)
{
    out.Picture("Recover/Game_Continue_NormalFailTxt.png", FitText("So close! Give up now?", 320, 40, kBrownText));
    out.Picture("Recover/Game_Continue_PortalFailTxt.png",
                Paragraph("Give up, and the portal stays shut!", 330, 60, 26));
    out.Picture("Recover/Game_Continue_PortalFail.png", Row({Padlock(64), Emoji("cyclone", 104), Padlock(64)}));
    out.Font("Recover/Game_Continue_CollectNow.fnt", 28, kRedText);
    out.Font("Recover/Game_Continue_CollectTotal.fnt", 28);
}

void Lives(Book& out)
{
    // The board takes the heights 20 to 620, so a strip of 20 stays clear below it.
    out.Picture("Health/AddLives_Board1.png", Drawing(520, 620).AtHeight(320, Board(520, 600, "Lives")));
    // The same size as the animation that follows, 440 by 204. The animation's backdrop is 450
    // wide, 5 more on each side, so that no bare edge shows at the window's rim. Resize the three
    // together.
    out.Picture("Health/AeraMask.png", Box(440, 204, 26, kWhite));
    // The armature stands 120 left of the window's middle, behind the heart.
    out.Animation("Health/tili.ExportJson", 440, 204,
                  {Loop(12, {Track(Box(450, 214, 0, Vertical({0xffe3f1, 0xffc2dd}))).At(120, -3),
                             SpinRays(520, kWhite).At(10, -10), Twinkles(400, 170, 7).At(120, 0)})});
    out.Picture("Health/AddLives_Heart.png", Heart(116));
    // The bar lies below its picture's middle, where the count is written.
    out.Picture("Health/AddLives_Progress1.png", Drawing(260, 72).AtHeight(26, BarTrack(260, 52)));
    // The fill has the same canvas, bar size and height as the track above, so one laid on the
    // other fits exactly. The bar takes the heights 0 to 52 of 72 and leaves 20 over it.
    out.Picture("Health/AddLives_Progress2.png", Drawing(260, 72).AtHeight(26, BarFill(260, 52, kRed)));
    out.Font("Health/AddLives_Font_Time.fnt", 34, kGoldText);

    out.Font("Health/AddLives_Font_ShowLives.fnt", 30);

    out.Picture("Health/AddLives_Text_UnlimitedLives.png", FitText("Unlimited lives for", 240, 32, kBrownText));
    out.Picture("Health/AddLives_Text_NextLife.png", FitText("Next life in", 180, 32, kBrownText));
    out.Picture("Health/AddLives_Text_FullLife.png", FitText("Full lives!", 170, 44, kGreenText));
    // The texts break their own lines to suit a box of 410 by 90. Figures in them, such as the 30
    // minutes, are painted in and follow no setting.
    const auto line = [&out](const std::string& name, const std::string& text) {
        out.Picture("Health/AddLives_Text_" + name + ".png", Paragraph(text, 410, 90, 30));
    };
    line("HaveUnlimitedLives", "Play as much as you like:\nlosing costs no life!");
    line("NotFull", "A new life comes\nevery 30 minutes.");
    line("Full", "You are all set.\nGo and win some stars!");

    // The price is part of the picture, so a change of price needs this line changed too.
    out.Button(
        "Health/AddLives_Btn_RefillLives_0.png",
        Button(330, 94, kGold, Row({Text("Refill", 38, TextOn(kGold)), Coin(46), Text("850", 38, TextOn(kGold))})));
    out.Button("Health/AddLives_Btn_FreeLives_0.png", Button(330, 94, kBlue, "Free lives", VideoIcon(54)));
    // Five small hearts fly in until 0.55, the flash and burst start at 0.5, and the large heart
    // swells from 0.45 to 1.3 times its size at 0.65. It ends at scale 1 and 116 wide, the size of
    // the still picture of the heart, so the two can change places without a jump.
    out.Animation("Health/actions/AddLivesAnimation.ExportJson", 300, 300,
                  {Once(1, {Gather(Heart(52), 5, 170, 0.55),
                            Group({Flash(260, 0xffc2dd), Shockwave(240, kPink.light), Burst(Sparkle(30), 8, 120, 0.45)})
                                .Delayed(0.5),
                            Track(Heart(116)).Scale({{0.45, 1}, {0.65, 1.3, Ease::Out}, {1, 1, Ease::Back}})})});
    // The delay of 1 belongs to the pops alone, since the call binds tighter than the plus. There
    // are five of them, as there are five hearts in the animation.
    out.Audio("sound/New/AddLivesFull.mp3", sfx::Shimmer(0.5) + sfx::Pop(0).Repeated(5, 0.1, 2).After(1));
    out.Audio("click.mp3", sfx::Click(4).Level(0.6));
}

void Pause(Book& out)
{
    Drawing wording = Drawing(640, 320).AtHeight(256, Ribbon(360, 92, "Paused"));
    double x = 163;
    // The captions stand at 163, 268, 373 and 478, whose middle is 320.5, so the row is centred in
    // the 640. A fifth caption would need a new start and step. Put changes the drawing in place,
    // so its result need not be kept.
    for (const char* caption : {"Music", "Sound", "Leave", "Retry"}) {
        wording.Put(x, 80, Text(caption, 26, kBrownText));
        x += 105;
    }
    out.Picture("PauseLayer/Game_Pause_Txt.png", wording);
    out.Picture("PauseLayer/Game_Pause_Close_0.png", CloseButton(68));
    out.Picture("PauseLayer/Game_Pause_Replay_0.png", RoundButton(76, kGreen, Glyph(Symbol::Replay, 64, kGreen)));
}

// The pack of three is painted into two pictures here, the tag and the store's button. They have
// to be changed together.
void BoosterPurchase(Book& out)
{
    out.Picture("BuyItem/BuyBooster_Board.png", Drawing(660, 420).AtHeight(210, Board(620, 420, "Get boosters")));
    out.Button("BuyItem/BuyBooster_Close_0.png", CloseButton(60));
    out.Picture("BuyItem/BuyBooster_Close_Light.png", Rays(220, 0xffa21f));
    // It is placed over the booster's left half, and shows at the lower right.
    out.Picture("BuyItem/BuyBooster_Pic_BoosterNum.png", Drawing(230, 150).At(194, 28, Tag(68, 46, "x3")));
    // The button is 68 high round the height 42, so it spans 8 to 76 and leaves 8 clear beneath.
    // Both purchase buttons go through this, which keeps them level with each other. Whatever is
    // added afterwards is placed on the 220 by 76 canvas, not on the button.
    const auto raised = [](const Drawing& button) { return Drawing(220, 76).AtHeight(42, button); };
    out.Button("BuyItem/BuyBooster_Btn_Buy_0.png", raised(Button(220, 68, kGold)).At(56, 46, Coin(42)));
    out.Button("BuyItem/BuyBooster_FreeBooster_4_0.png", raised(Button(220, 68, kBlue, "1 free", VideoIcon(44))));
    out.Font("BuyItem/BuyBooster_Font_Price.fnt", 38, TextOn(kGold));

    out.Picture("BuyItem/Game_Store_BuyBtn_0.png",
                Button(220, 76, kGold).At(34, 42, Text("x3", 28, TextOn(kGold))).At(74, 42, Coin(36)));
    out.Picture("BuyItem/Game_Store_WatchAd_0.png", Button(220, 76, kBlue, "1 free", VideoIcon(46)));
    out.Font("BuyItem/Game_Store_BuyBtnFont.fnt", 34, TextOn(kGold));
    out.Picture(
        "BuyItem/Game_Store_NoCoinsTips.png",
        Board(460, 300).AtHeight(200, Row({Coin(72), Paragraph("You need more coins for that.", 290, 90, 30)})));
    out.Picture("BuyItem/Game_Store_NoCoins_OK_0.png", Button(190, 68, kGreen, "OK"));
    // It covers the amount that the shop's tile has of its own.
    out.Picture("shop/New/FreeCoin_Txt1.png", Pill(220, 62, kNight.dark).With(Text("90 coins", 38, kGoldText)));
}

const Recipes kRecipes{Continue, NearMiss, Lives, Pause, BoosterPurchase};

} // namespace
} // namespace art
