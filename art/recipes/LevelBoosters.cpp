/*
 * Draws and scores the boosters, the sky bonus and the letterbox as recipes. Each recipe function
 * takes the Book and files its pictures, movements and sounds there under path names. Small
 * helpers build the tracks they share: the wand and the spare boosters both end in the same burst,
 * and every sky bonus scene with a flying gift starts from one balloon group. Nothing is kept
 * between recipes, but sounds and movements are timed separately, so a delay changed in one has to
 * be changed in the other. The list at the end is what makes the functions reachable.
 */
#include "kit/Kit.h"

// The boosters used during a level, the sky bonus and the story's letterbox.
namespace art {
namespace {

/// Winds up and comes down on the origin after `seconds`.
Track WandStroke(double seconds)
{
    // For a stroke at 0.58 the wand leans from -20 to 25 by 0.44, whips to -72 at 0.58, recoils to
    // -50 by 0.78 and starts to fade at 0.68. Keep `seconds` above 0.14, or the second key would
    // no longer come after the first.
    return Track(Booster(4, 130))
        .Anchor(0.15, 0.15)
        .At(40, -66)
        .Pop(0, 0.15)
        .Rotation(
            {{0, -20}, {seconds - 0.14, 25, Ease::Out}, {seconds, -72, Ease::In}, {seconds + 0.2, -50, Ease::Out}})
        .FadeOut(seconds + 0.1);
}

// All three effects start at once, at time 0, so a caller delays the whole group to the moment of
// impact.
Track MagicTouch()
{
    return Group({Flash(200), Shockwave(190, kSunlight), Burst(Star(26), 8, 100, 0.4)});
}

void Wand(Book& out)
{
    out.Picture("GameLayer/MagicWandMask.png", Disc(84, kWhite));
    // The first movement is the stroke, the second a loop that marks the target and shows the tip.
    // The burst and the stroke must be given the same 0.58, or the wand lands before or after its
    // flash.
    out.Animation("GameLayer/actions/BoosterMagicWand.ExportJson", 200, 200,
                  {Once(1, {MagicTouch().Delayed(0.58), WandStroke(0.58)}),
                   Loop(2, {Track(Ring(86, 5, kSunlight)).Pulse(), Twinkles(90, 110, 6),
                            Track(Tip("Tap anything to break it!", 380, 70)).At(-272, -4)})});
    // The brackets matter: both the crack and the ding wait for 0.58, the moment the wand lands.
    out.Audio("sound/ChuiItem.mp3", sfx::Shimmer(0.5) + (sfx::Crack() + sfx::Ding(7)).After(0.58));
}

void SpareBoosters(Book& out)
{
    out.Picture("GameLayer/ui_Item_4.png", Halo(150, kWhite).With(Sparkle(120)));
    // The first movement is the bare burst. In the second the sparkles draw together first and the
    // burst waits 0.5, leaving 0.4 of the 0.9 seconds for it.
    out.Animation(
        "GameLayer/actions/ToolFX.ExportJson", 200, 200,
        {Once(0.4, {MagicTouch()}),
         Once(0.9, {Group({Gather(Sparkle(36, kSunlight), 10, 120, 0.55), MagicTouch().Delayed(0.5)}).At(-10, -30)})});
    out.Animation("GameLayer/actions/Arrow.ExportJson", 300, 300,
                  {Once(1, {Track(Halo(380)).Pop().FadeOut(0.75),
                            Track(Glyph(Symbol::Replay, 240, kBlue)).Pop().Spin(1).FadeOut(0.75)})});

    // It starts left of the screen and crosses it.
    out.Animation("GameLayer/actions/Yinbao.ExportJson", 200, 200,
                  {Once(1.1, {Group({Track(Beam(300, 90, 0xbfeeff)).At(-110, 0), Twinkles(240, 200),
                                     Track(Booster(8, 170)).Wobble(10, 0.3)})
                                  .Fly(0, 0, 900, 0, 0, 1)
                                  .FadeOut(0.9, 0.15)})});
    out.Animation("GameLayer/actions/YinbaoFX.ExportJson", 140, 140,
                  {Once(0.6, {Smoke(140), Burst(Sparkle(26), 6, 70)})});
    // The chime waits one second because the flight across the screen lasts from 0 to 1.
    out.Audio("sound/EraseBomb.mp3", sfx::Whoosh(0.9) + sfx::Chime({7, 5, 3, 0}).After(1));

    // Its origin is 260 above the cell.
    out.Animation("GameLayer/actions/Safety_Fuse.ExportJson", 140, 140,
                  {Once(1, {Track(Booster(9, 120))
                                .Y({{0, 0}, {0.5, -260, Ease::Bounce}})
                                .Pop(0, 0.15)
                                .Shake(0.5, 0.5)
                                .Scale({{0.6, 1}, {1, 1.35, Ease::In}})})});
    // The boom has no lead-in, while the movement above spends a full second falling, shaking and
    // swelling. The delay between the two is not set here.
    out.Audio("sound/Bomb.mp3", sfx::Boom(2));
}

/// A gift under a balloon.
Track Airmail()
{
    // The balloon sits 44 above the group's origin and the gift 28 below it, so callers can turn,
    // size, squash or bob the whole as one thing around a point between them.
    return Group(
        {Track(Halo(190)), Track(Emoji("balloon", 96)).At(2, 44), Track(GiftBox(76, kViolet).Closed()).At(0, -28)});
}

// The gift vanishes from 0.2, the heading pops at 0.3, and confetti and flash follow at 0.33 and
// 0.35 to cover the exchange. Only the promise differs between the two scenes made with this.
Movement PanelOpens(const std::string& promise)
{
    const Drawing heading = Column({Ribbon(400, 92, "Sky bonus"), Text(promise, 28)}, 4);
    return Once(0.7, {Airmail().Sized(1.6).Vanish(0.2), Flash(520).Delayed(0.35), Confetti(300, 0.35).Delayed(0.33),
                      Track(heading).At(0, 330).Pop(0.3)});
}

void SkyBonus(Book& out)
{
    const std::string folder = "GameLayer/SkyBonus/";
    // The waiting and the opening movement share this box and the tile below, so nothing jumps
    // when one follows the other.
    const Container box = GiftBox(150, kViolet);
    const Drawing tile = Card(176, 176);
    // Eight movements, told apart only by their place in the list; inserting one in the middle
    // would shift all that follow.
    out.Animation(folder + "actions/SkyBonusAnimation.ExportJson", 170, 170,
                  {Loop(0.6, {Airmail().Turned(-14)}),
                   Once(0.8, {Airmail().Squash(0), Burst(Sparkle(30), 8, 110),
                              Track(Text("Sky bonus!", 34, kGoldText)).At(-50, -92).Pop().Vanish(0.55)}),
                   Loop(2, {Airmail().Bob(8).Wobble(4, 2), Twinkles(120, 150, 4)}),
                   PanelOpens("Pick a box: moves or coins!"), PanelOpens("Pick a box: time or coins!"),
                   Loop(1.6, {Track(tile), Waiting(box)}), Once(0.8, {Track(tile), Opening(box, 0.7).FadeOut(0.55)}),
                   // On two lines, so that it stays clear of the cash button at the lower right.
                   Loop(1, {Track(Text("Open one\nmore!", 40, kGoldText)).Pulse()})});
    // Nothing is placed on this canvas, so it gives a size and shows no mark.
    out.Picture(folder + "SkyBonus_Icon_ClickArea.png", Drawing(170, 170));
    out.Picture(folder + "SkyBonus_RewardGot.png", CheckMark(56));
    out.Picture(folder + "SkyBonus_TapToClaim.png", Text("Tap to claim", 36));

    // Draws one reward with its icon above the count and files it by kind and amount: "Move" with
    // 1 becomes SkyBonus_Move1.png and reads "+1 move". The count is fitted to the canvas width of
    // 126, as the units differ in length.
    const auto prize = [&](const std::string& name, int amount, const Drawing& icon, const std::string& unit) {
        const Drawing count = FitText("+" + std::to_string(amount) + unit, 126, 38);
        out.Picture(Numbered(folder + "SkyBonus_" + name + "%d.png", amount),
                    Drawing(126, 132).AtHeight(84, icon).AtHeight(22, count));
    };
    // One coin in the pile for every five won: 15 gives 3 and 30 gives 6. Amounts that are no
    // multiple of five would be rounded down.
    for (const int coins : {15, 20, 25, 30})
        prize("Crystal", coins, CoinPile(92, coins / 5), "");
    for (const int moves : {1, 2, 3, 4})
        prize("Move", moves, Emoji("running-shoe", 88), moves == 1 ? " move" : " moves");
    for (const int seconds : {2, 5, 10, 15})
        prize("Time", seconds, Emoji("alarm-clock", 88), " sec");
}

void Letterbox(Book& out)
{
    const Color dark{0x1a1040, 0.85};
    // The same colour at zero opacity, so the gradient fades out without drifting towards another
    // hue.
    const Color none = dark.Alpha(0);
    // The two strips mirror each other, solid at opposite ends. Neither changes across its width,
    // so stretching them sideways does not show.
    out.Picture("Guide/Scene_Dia_Black2.png", Box(64, 170, 0, Vertical({dark, dark, none})));
    out.Picture("Guide/Scene_Dia_Black3.png", Box(64, 320, 0, Vertical({none, dark, dark})));
    out.Picture("Tutorial_Portrait/Newbie_Tutorial_Dialog_Bg_Extend.png",
                Drawing(900, 190).With(Beam(900, 170, 0x8d63f0)).With(Sparkles(860, 160, 14)));
    out.Audio("sound/New/Common_ShowWord.mp3", sfx::Pop(3).Level(0.5));
}

// The functions are private to this file, so one that is left out of this list is never run.
const Recipes kRecipes{Wand, SpareBoosters, SkyBonus, Letterbox};

} // namespace
} // namespace art
