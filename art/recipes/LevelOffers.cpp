// What a level shows besides play: tutorial boards, buff cards and the cash balance.

#include "kit/Kit.h"

namespace art {
namespace {

void Tutorials(Book& out)
{
    out.Picture("Guide/Newbie_Tutorial_Shade_2.png", Disc(176, kWhite));
    out.Picture("Guide/TutorialAnimation_Board.png", Board(540, 620, "How to play"));
    out.Button("Guide/TutorialAnimation_btnOK_0.png", Button(220, 84, kGreen, "OK"));
}

void BuffCards(Book& out)
{
    // A card's parts all stand near its middle, so each has a card-sized canvas and keeps to its own corner of it.
    const Drawing canvas(172, 290);
    // The slot in the card is empty, and the button, the tick and the note are separate pictures
    // to be laid over it.
    out.Picture("Buff/Buff_Card_0.png",
                Card(172, 290).AtHeight(152, Slot(148, 148)).AtHeight(254, Text("Bonus", 28, kBrownText)));
    out.ButtonTriple("Buff/Buff_Card_Free_0.png",
                     Drawing(172, 240).AtHeight(42, Button(152, 60, kBlue, "Free", VideoIcon(44))));
    // The box is clear inside its green outline, so the card beneath still shows. The tick goes
    // near the upper right corner.
    out.Picture("Buff/Buff_Card_Select.png",
                canvas.With(Box(172, 290, 24, kClear, {0x5fd02a, 8})).At(136, 208, CheckMark(64)));
    out.Picture("Buff/Buff_Card_CurrentLevelOnly.png", canvas.AtHeight(46, Text("This level\nonly", 22, kBrownText)));
    out.Button("Buff/Buff_GiveUp_0.png", Button(240, 80, kViolet, "No, thanks"));
    out.Button("Buff/Buff_StartLevel_0.png", Button(260, 92, kGreen, "Start"));

    const Drawing title = Ribbon(480, 96, "Need a hand?");
    // Listed before the title in both movements, so the ribbon lies over the part of her that
    // reaches below its upper edge.
    const Track pixie = Track(Pixie(170, Mood::Cheering)).At(0, 96);
    // The title pops first and the pixie follows at 0.2. The loop has both in the same places, so
    // it takes over without a jump.
    out.Animation(
        "Buff/actions/BuffAnimation.ExportJson", 480, 96,
        {Once(0.6, {pixie.Pop(0.2), Track(title).Pop()}), Loop(3.2, {pixie.Bob(), title, Twinkles(520, 140)})});
    // The chime begins at 0.15, between the title's entry and the pixie's.
    out.Audio("sound/Buff_Appear.mp3", (sfx::Whoosh() + sfx::Chime({0, 3, 5, 8}).After(0.15)).Level(0.8));
}

void StartGifts(Book& out)
{
    // The amount stands above the centre and the smaller unit below it, which leaves both readable
    // on the round face. The texts are painted in, so another reward needs another picture.
    const auto gift = [](const char* amount, const char* unit) {
        return RoundButton(170, kGold).With(Text(amount, 68), 0, 18).With(Text(unit, 28), 0, -33);
    };
    out.Picture("OpenADS/OpenADS_Reward0.png", gift("+3", "moves"));
    out.Picture("OpenADS/OpenADS_Reward1.png", gift("+10", "seconds"));
    out.Audio("sound/New/OpenDragonAppear.mp3", sfx::Whoosh(0.5).Gain(0.6) +
                                                    Notes(Instrument::Harp, ". . . C4 E4 G4 C5 E5 G5 C6 - -", 0.08) +
                                                    sfx::Shimmer().After(1.9));
    // Three pops, 0.08 apart, run under the shimmer.
    out.Audio("sound/New/OpenBoosterAppear.mp3", (sfx::Shimmer(0.5) + sfx::Pop(5).Repeated(3, 0.08, 2)).Level(0.8));
}

void Balance(Book& out)
{
    // The pill is centred at 58 and 150 wide, so it starts at -17. Its left end is cut off by the
    // canvas and sits flush with that edge, while 17 stay free at the right.
    out.Picture("GameLayer/Level_GetMoney_Panel.png", Drawing(150, 80).At(58, 27, Pill(150, 44)));
    out.Button("GameLayer/Level_GetMoney_Btn_0.png", RedEnvelope(68));
    out.CashFont("GameLayer/Level_GetMoney_MoneyFont.fnt", 26);
    // An empty canvas: it has a size of 96 by 96 and nothing to see.
    out.Picture("SkyExpress/SkyExpress_Icon_ClickArea.png", Drawing(96, 96));
}

/// Frost and sweets, which a level loads ahead of need.
void SpareBursts(Book& out)
{
    // All three are single movements of under a second, with no loop to stop.
    out.Animation("GameLayer/actions/rq_ice_tx_hanqi_bigyan.ExportJson", 300, 300,
                  {Once(0.9, {Smoke(300, 0xcdefff, 0.9)})});
    out.Animation("GameLayer/actions/rq_ice_star.ExportJson", 120, 120, {Once(0.5, {Burst(Sparkle(28, 0xcdefff))})});
    out.Animation("GameLayer/actions/rq_tg_xiaoc.ExportJson", 120, 120, {Once(0.6, {Shatter(Shard(26, kPink))})});
}

// As in the other recipe files, a function takes effect only through this list; the unnamed
// namespace lets each file use the same name for its own.
const Recipes kRecipes{Tutorials, BuffCards, StartGifts, Balance, SpareBursts};

} // namespace
} // namespace art
