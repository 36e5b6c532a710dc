// The reward panel: its boards, buttons and icons, the counters that it shares, and its sounds.

#include "kit/Kit.h"

namespace art {
namespace {

void WelcomeBack(Book& out)
{
    // The sentence is split into two texts, at heights 420 and 300, and no figure is drawn between
    // them, so the gap of 120 has to stay open.
    out.Picture("Award/ui_Award_Welcome_Back.png", Board(540, 560, "Welcome Back!")
                                                       .At(110, 365, Pixie(170, Mood::Cheering))
                                                       .At(355, 420, Text("You were away for", 28, kBrownText))
                                                       .At(355, 300, Text("days. We missed you!", 28, kBrownText))
                                                       .AtHeight(192, Slot(460, 140)));
    out.Font("Award/ui_WelcomeBack_Font.fnt", 60, kGoldText);
    out.Button("Award/ui_Award_Claim_0.png", Button(240, 80, kGreen, "Claim"));
    out.Picture("Award/ui_Award_Money_Bag.png", CoinBag(220));

    // The longer the player was away, the grander the wrapping.
    const Container gifts[] = {GiftBox(124, kGreen), GiftBox(124), Chest(124), Chest(124, kViolet)};
    for (int tier = 1; const Container& gift : gifts) {
        // Tiers 1 to 4 get piles of 3, 5, 7 and 9. This has to come before the next line, where
        // tier++ moves the count on to the next gift.
        const Drawing coins = CoinPile(84, 2 * tier + 1);
        out.Picture(Numbered("Award/ui_WelcomeBack_Reward%d.png", tier++), Row({coins, gift.Closed(), coins}, 16));
    }
}

void LevelAwards(Book& out)
{
    out.Picture("BuyItem/NewBooster_Title.png", Ribbon(460, 100, "A Gift for You!"));
    out.Button("BuyItem/NewBooster_Claim_0.png", Button(260, 92, kGreen, "Claim"));
    for (int id = 1; id <= 4; ++id) {
        out.Picture(Numbered("BuyItem/NewBooster_Booster%d.png", id), Booster(id, 180));
    }

    constexpr double kSize = 150;
    out.Picture("GameLayer/Element/SpecialElement_Bomb.png", Charged(Bomb(kSize)));
    out.Picture("GameLayer/Element/SpecialElement_Thornball.png", Charged(ThornBall(kSize)));
    out.Picture("GameLayer/Element/SpecialElement_Arrow_1.png", Charged(LineRocket(kSize)));
    out.Picture("GameLayer/Element/SpecialElement_Butterfly.png", Charged(Butterfly(kSize)));
    out.Picture("GameLayer/Element/Element_Rainbow.png", Charged(RainbowBall(kSize)));

    // The names become part of the file names, as in "Fireworks_Blue.plist". They are std::string
    // rather than char pointers because the + below could not join a literal to a pointer.
    const std::pair<std::string, Tone> fireworks[] = {{"Blue", kBlue}, {"Green", kGreen}, {"Red", kRed}};
    for (const auto& [name, tone] : fireworks) {
        out.Particles("Award/Fireworks_" + name + ".plist", Stack({Halo(48, tone.dark), Sparkle(40, tone.light)}),
                      kFirework);
    }
}

void Offers(Book& out)
{
    out.Button("Daily/DailyRewards_Double_0.png", Button(300, 84, kBlue, "Get x2", VideoIcon(60)));
    out.Button("shop/New/FreeCoin_TripleRewards_0.png", Button(300, 84, kBlue, "Get x3", VideoIcon(60)));
    out.Picture("shop/New/FreeCoin_TripleRewards_Claim.png", Button(170, 52, kGreen, "Claim"));
}

void Icons(Book& out)
{
    // The order here sets the file numbers: the butterfly becomes card 1 and the rainbow ball card
    // 5, so a new special belongs at the end.
    const std::vector<Drawing> specials{Butterfly(112), LineRocket(112), Bomb(112), ThornBall(112), RainbowBall(112)};
    for (int card = 1; const Drawing& special : specials) {
        out.Picture(Numbered("Buff/Buff_Card_Reward%d.png", card++),
                    Card(140, 150, kViolet).With(Charged(special), 0, 3));
    }
    out.Picture("SkyArena/SkyArena_SkyPass_Award.png", Emoji("admission-tickets", 140));
    out.Picture("GameVictory/End_Win_ShowCoin_1.png", Coin(110));
    out.Button("Mail/Mailbox_Icon_1.0.png", "Mail/Mailbox_Icon_1.1.png",
               Medallion(110, Emoji("love-letter", 80), "Mail"));
}

void Counters(Book& out)
{
    // Only the width varies. The pill is 24 narrower than the canvas and sits 12 right of its
    // middle: at 190 it is 166 wide and runs from 24 to the right edge, while the coin, 58 wide
    // around x 30, overlaps its left end.
    const auto coinCounter = [](double width) {
        return Drawing(width, 60).With(Pill(width - 24, 48), 12, 2).At(30, 31, Coin(58));
    };
    out.Picture("SelectStage/Select_CoinShow.png", coinCounter(190));
    out.Font("SelectStage/Select_CoinShowFont.fnt", 28);
    out.Picture("shop/New/Shop_ShowTicrys.png", coinCounter(210));
    out.Font("shop/New/Shop_ShowTicrysFont.fnt", 28);
}

void Sounds(Book& out)
{
    out.Audio("sound/EggOpen.mp3",
              sfx::Crack(1.6).Repeated(3, 0.18, 2) + sfx::Pop().After(0.6) + sfx::Shimmer(0.6).After(0.62));
    out.Audio("sound/GiftBoxOpen.mp3", sfx::Rustle(0.45) + sfx::Pop(2).After(0.52) + sfx::Fanfare(1).After(0.56));
    // Gain quietens the ding alone, while Level is applied to the bracketed mix of both sounds.
    // Without the outer brackets it would touch only the ding.
    out.Audio("sound/GiftBoxOpen_SingleAppear.mp3", (sfx::Pop(3) + sfx::Ding(7, 0.3).Gain(0.6)).Level(0.6));
    out.Audio("sound/New/HomeChestOpen.mp3",
              sfx::Thud().Repeated(2, 0.2) + sfx::Crack(1).After(0.52) + sfx::Fanfare(2).After(0.56));
    // The boom is put off by 0.35, the length given to the whoosh, so that it lands as the whoosh
    // ends. The pair is bracketed so that it repeats as one.
    out.Audio("sound/FireBomb.mp3",
              ((sfx::Whoosh(0.35).Gain(0.5) + sfx::Boom(0.5).After(0.35)).Repeated(3, 0.55, 2)).Level(0.6));
}

// The functions above are local to this file and nothing else here refers to them, so a new one
// has no effect until it is listed.
const Recipes kRecipes{WelcomeBack, LevelAwards, Offers, Icons, Counters, Sounds};

} // namespace
} // namespace art
