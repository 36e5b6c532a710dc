// The ways a level ends: warnings, continues, giving up, the victory's word, portal locks and the piggy bank.

#include "kit/Kit.h"

namespace art {
namespace {

/// Slides in from the right edge, so its right end is square.
Drawing Warning(const std::string& count, const std::string& what)
{
    // The card is 320 wide and centred at 160, so it spans 0 to 320 on a canvas of 260. The last
    // 60, with the rounded corners, fall outside. The words are fitted into 140 around 176, which
    // ends at 246 and keeps them on the canvas.
    return Drawing(260, 104)
        .At(160, 52, Card(320, 96, kRed))
        .At(58, 54, Text(count, 56, kGoldText))
        .At(176, 54, FitText(what, 140, 70, TextOn(kRed)));
}

void Continues(Book& out)
{
    // The counts are painted into the pictures, so these two suit only a warning given at exactly
    // 5 moves or 20 seconds.
    out.Picture("GameLayer/ui_GameLayer_moves_left.png", Warning("5", "moves\nleft!"));
    out.Picture("GameLayer/ui_GameLayer_Second_left.png", Warning("20", "seconds\nleft!"));
    out.Picture("GameLayer/ui_Gamelayer_light.png", Rays(420).With(Halo(300)));
    out.Picture("GameLayer/ui_GameLayer_Five_step.png", RoundButton(124, kGold).With(Text("+5", 60), 0, 4));
    out.Picture("GameLayer/ui_GameLayer_BombAddStep.png", RoundButton(110, kGreen).With(Text("+5", 54), 0, 4));
    out.Picture("GameLayer/ui_GameLayer_Circle.png", Ring(110, 8, kSunlight).Glow(kSunlight, 6));
    out.Animation("GameLayer/actions/Goal_Circle.ExportJson", 120, 120,
                  {Once(0.6, {Flash(120), Shockwave(170, kSunlight, 0.5), Burst(Sparkle(22), 6, 70)})});
}

void LeaveDialog(Book& out)
{
    out.Picture("GameLayer/Facebook_Board.png", Drawing(520, 540).AtHeight(276, Board(520, 492, "")));
    out.Picture("GameLayer/Game_Leave_Title_Giveup.png", Text("Give up?", 44, TextOn(kGold)));
    // Puts the thing at risk on a warm halo, with a red "-1" at its lower right. The three
    // pictures made with it match the three sentences below in the same order: life, star wand,
    // battle.
    const auto stake = [](const Drawing& thing) {
        return Halo(200, 0xffc98a).With(thing).With(Text("-1", 48, kRedText), 62, -44);
    };
    out.Picture("GameLayer/Game_Leave_Pic_Heart.png", stake(Emoji("broken-heart", 150)));
    out.Picture("GameLayer/Game_Leave_Pic_StarWand.png", stake(Emoji("magic-wand", 150)));
    out.Picture("GameLayer/Game_Leave_Pic_Battle.png", stake(Emoji("crossed-swords", 150)));
    out.Picture("GameLayer/Game_Leave_Txt.png", Paragraph("You will lose a life!", 420, 70, 34));
    out.Picture("GameLayer/Game_Leave_Txt2.png", Paragraph("You will lose a star wand!", 420, 70, 34));
    out.Picture("GameLayer/Game_Leave_Txt3.png", Paragraph("You will lose this battle!", 420, 70, 34));
    out.Picture("GameLayer/Game_Tips_NoMoreMoves.png",
                Tip("No more moves!\nThe board is stuck,\nso this try is free.", 520, 170));
    out.Button("GameLayer/Game_Leave_Giveup_0.png", Button(206, 84, kRed, "Give up"));
    out.Button("GameLayer/Game_Leave_Playon_0.png", Button(206, 84, kGreen, "Play on"));
    out.Button("ChooseItemLayer/Game_Open_Close_0.png", CloseButton());

    out.Picture("Recover/Game_Continue_Dragon.png", Pixie(190, Mood::Sad).Outlined());
    out.Picture("Recover/Game_Continue_Bubble.png", Bubble(400, 230, Side::Left));
    out.Picture("Star/Game_Continue_StarryNightFailTxt.png",
                Paragraph("That was your last wand. Give up, and the stars go dark!", 330, 64, 25));
    // Two lit stars, an arrow and two empty ones show the same loss that the sentence above tells.
    out.Picture("Star/Game_Continue_StarryNightFail.png",
                Row({Star(72), Star(72), Glyph(Symbol::Right, 48), EmptyStar(72), EmptyStar(72)}));
}

/// A headline that bursts in on a band of night, and leaves again.
Movement Proclaim(const Drawing& words, double length, const std::vector<Track>& behind = {})
{
    // Everything leaves during the last quarter second: a length of 2.4 gives 2.15. The words need
    // until 0.55 to finish popping in, so a length under 0.8 would send them off before they have
    // settled.
    const double leave = length - 0.25;
    // A box of 64 is stretched 16 times to 1024 wide and opens to 5.5 times, or 352, in height.
    // Repeating the solid colour three times keeps the middle even, and only the upper and lower
    // edges fade. The end stops use the same colour with no opacity, so the edges stay violet.
    const Track band =
        Track(Box(64, 64, 0,
                  Vertical({Color(0x2b1c66, 0), {0x2b1c66, 0.85}, {0x2b1c66, 0.85}, {0x2b1c66, 0.85}, {0x2b1c66, 0}})))
            .ScaleX({{0, 16}})
            .ScaleY({{0, 0}, {0.25, 5.5, Ease::Out}})
            .FadeOut(leave, 0.25);
    // Later tracks lie over earlier ones: the band at the back, then whatever the caller passes,
    // then the words. With nothing passed the group is simply empty, as for the failed level.
    return Once(length,
                {band, Group(behind).FadeIn(0.1).FadeOut(leave, 0.25), Track(words).Pop(0.1, 0.45).Vanish(leave)});
}

void Words(Book& out)
{
    std::vector<Track> cheer{SpinRays(640), Group({Confetti(420, 2)}).Delayed(0.3)};
    // The sides -1, 0 and 1 give three stars in an arc: x is -115, 0 and 115, the outer ones sit
    // 25 lower, are smaller and lean by 16 degrees. The delays come out as 0.4, 0.55 and 0.7, so
    // they pop from left to right.
    for (const int side : {-1, 0, 1})
        cheer.push_back(Group({Track(Star(side == 0 ? 120 : 90)).Pop()})
                            .At(side * 115, side == 0 ? 170 : 145)
                            .Turned(side * 16)
                            .Delayed(0.55 + 0.15 * side));
    // The stars and rays go in as the layer behind the words, and so fade together with the band.
    out.Animation("GameLayer/actions/Word.ExportJson", 560, 240,
                  {Proclaim(Headline("Level\nComplete!", 86), 2.4, cheer)});
    out.Animation("GameLayer/actions/Fail.ExportJson", 560, 160,
                  {Proclaim(Headline("Level Failed", 76, kBlueText), 2)});
    out.Animation("GameLayer/actions/Bonus_Time.ExportJson", 560, 160,
                  {Proclaim(Headline("Bonus Time!", 80, kPinkText), 1.8, {Twinkles(560, 260, 12)})});
    out.Picture("GameLayer/Game_Txt_TapToSkip.png", Pill(210, 48).With(Text("Tap to skip", 26, kPlainText)));
    out.Particles("GameLayer/actions/SnowBall.plist", Halo(32, kWhite), kFirework);
    out.Particles("Tail_Fog.plist", Sparkle(32, kSunlight), kTrail);
}

/// The fairy who lives in a gem of this colour. She looks out in four ways, the movements 2 to 5.
std::vector<Movement> GemFairy(int color)
{
    // One gem with a face serves all four looks. It is const, so each call below yields a changed
    // track and leaves this one as it was.
    const Track fairy = Group({Gem(color, 82), Face(44)});
    // Movement 1 is the gem without its face, so the fairy stays hidden until one of the others
    // plays. The order is fixed by the numbers given above.
    return {Loop(1.6, {Gem(color, 82)}),        Loop(1.6, {fairy.Idle()}),
            Once(1, {fairy.Hop(0.1, 0.6, 18)}), Once(1, {fairy.Shake(0.1, 0.7)}),
            Once(1, {fairy.Squash(0.2, 0.6)}),  Once(1, {fairy.Pulse(0.1, 0.5), Twinkles(90, 90, 4)})};
}

void Fairies(Book& out)
{
    // The same number, 1 to 6, picks the gem's colour and goes into the file name, so the two
    // cannot drift apart.
    for (int color = 1; color <= 6; ++color)
        out.Animation(Numbered("GameLayer/Pixie/ElementFairyAni_%d.ExportJson", color), 82, 82, GemFairy(color));
}

void Portal(Book& out)
{
    out.Picture("ChooseItemLayer/Game_OpenPortal_LevelCompleted.png",
                Board(560, 230)
                    .AtHeight(128, Text("Open the Portal", 44, kGoldText))
                    .AtHeight(70, Text("Win all three levels in a row", 26, kBrownText)));
    // Both bubbles have the same size, so one can stand in the other's place.
    out.Picture("ChooseItemLayer/Game_OpenPortal_TipsUnlock.png", Bubble(200, 84, "Unlocked!"));
    out.Picture("ChooseItemLayer/Game_OpenPortal_TipsFailed.png", Bubble(200, 84, "Start over!"));
}

Drawing PiggyBank()
{
    // Shared by the legs, ears, body and snout, so the whole pig has one outline.
    const Stroke rim{kGold.rim, 5};
    const Drawing leg = Box(46, 64, 18, kGold.dark, rim);
    // Only one ear is drawn; the other is its mirror image. They stand at 66 and 234, each 84 from
    // the middle at 150. The legs, eyes and cheeks are paired around 150 in the same way, so move
    // both of a pair.
    const Drawing ear = Path(64, 64, "M8 58 Q0 20 18 6 Q48 14 58 50 Z", kGold, rim);
    const Drawing eye = Oval(20, 26, kInk).With(Disc(8, kWhite), 3, 5);
    const Drawing nostril = Oval(11, 18, kOrange.rim);
    // The order is back to front. Legs and ears come first so that the body hides where they join:
    // the body reaches down to 29, and the legs show from there to 6. The coin slot, face and
    // glint must follow the body, or it would cover them.
    return Drawing(300, 280)
        .At(96, 38, leg)
        .At(204, 38, leg)
        .At(66, 226, ear)
        .At(234, 226, ear.Flipped())
        .At(150, 138, Oval(272, 218, Spherical(kGold), rim))
        .At(150, 224, Box(76, 13, 6, kGold.rim))
        .At(104, 160, eye)
        .At(196, 160, eye)
        .At(68, 120, Halo(64, 0xff7a6a))
        .At(232, 120, Halo(64, 0xff7a6a))
        .At(150, 108, Oval(92, 66, kOrange, rim).With(nostril, -16).With(nostril, 16))
        .At(74, 194, Sparkle(40));
}

void Piggy(Book& out)
{
    const Drawing pig = PiggyBank();
    // The rays start to fade at 1.85 and take 0.25, which ends on 2.1, the length of the movement.
    // The pig leaves at 1.85 too.
    std::vector<Track> deposit{Group({SpinRays(560)}).Pop().FadeOut(1.85, 0.25)};
    for (int coin = 0; coin < 8; ++coin) {
        // Each coin falls for 0.4 from a scattered spot 420 up and is hidden on arrival. Times
        // inside the chain are the coin's own, and the delay shifts them all: the first lands at
        // 0.65, the eighth at 1.42, well before the pig leaves.
        deposit.push_back(Track(Coin(60))
                              .Fly((Scatter(coin) - 0.5) * 360, 420, 10, 20, 0, 0.4, Ease::In)
                              .FadeIn(0, 0.1)
                              .ShowBetween(0.1, 0.4)
                              .Delayed(0.25 + 0.11 * coin));
    }
    // Added last, so the pig lies over the coins and they seem to drop into it. Its first squash
    // at 0.65 meets the first coin.
    deposit.push_back(Track(pig).Pop().Squash(0.65).Squash(1.1).Vanish(1.85));

    // The pig shakes from 0.35 to 0.85 and is hidden at 0.9, just as the flash, shards and coins
    // begin. That shared 0.9 hides the exchange, so change both together.
    const Movement smash =
        Once(1.6, {Track(pig).Pop().Shake(0.35, 0.5).ShowBetween(0, 0.9),
                   Group({Flash(520), Shatter(Shard(70, kGold), 8, 220), Burst(Coin(64), 16, 280, 0.7)}).Delayed(0.9)});
    out.Animation("PigGift/actions/GoldenPiggy.ExportJson", 300, 300, {Once(2.1, deposit), smash});
    // The coin keeps to the left, which leaves the rest of the bubble free.
    out.Picture("PigGift/GoldenPiggy_GameCollect_Board2.png", Bubble(240, 110).At(50, 66, Coin(52)));
    out.Font("PigGift/GoldenPiggy_ShowCollect_Font.fnt", 44, kGoldText);
}

const Recipes kRecipes{Continues, LeaveDialog, Words, Fairies, Portal, Piggy};

} // namespace
} // namespace art
