// The shop and the timed packs: tiles, boards, price buttons and stickers.

#include "kit/Goods.h"
#include "kit/Kit.h"

namespace art {
namespace {

// CoinOffers makes one offer for each entry and takes the hoard's grade from its position, 0 to 5.
// Hoard knows no grade beyond 5, so a seventh price needs a seventh grade first.
constexpr const char* kCoinPrices[]{"¥0.99", "¥4.99", "¥9.99", "¥19.99", "¥39.99", "¥79.99"};
// Matched by position with the packs listed in PackOffers, so the two lists must keep the same
// order and this one must not be the shorter.
constexpr const char* kPackPrices[]{"¥1.99", "¥6.99", "¥13.99", "¥24.99", "¥44.99", "¥99.99"};
// One price for each choice on the big sale board. The middle one is also the price on the tile in
// the shop.
constexpr const char* kBigSalePrices[]{"¥1.99", "¥4.99", "¥9.99"};
constexpr const char* kWelcomePrice = "¥0.99";
// The gift boxes are numbered in one run: 1 is the welcome pack, 2 to 9 are the special offers and
// 10 to 15 the big sales. A ninth offer would read box 10, which is already the first big sale.
constexpr int kSpecialOffers = 8;
constexpr int kBigSales = 6;

// The shop tile and the offer's board both take their prices from this, so that the two cannot
// disagree. Only the board uses the discount.
struct OfferTier {
    const char* price;
    int discount;
};
constexpr OfferTier kOfferTiers[]{{"¥2.99", 55}, {"¥2.99", 65}, {"¥1.99", 90}};

Drawing Discount(double size, int percent)
{
    return Seal(size, Numbered("%d%\nOFF", percent)).Rotated(10);
}

/// From a few coins at grade 0 to a hoard at grade 5.
Drawing Hoard(int grade, double size)
{
    // Grades 0 to 2 return from the switch, and 3 to 5 go on to pick a chest by grade - 3, so
    // grade 4 is the blue one. Any other grade would read outside the array of bodies.
    switch (grade) {
    case 0: return CoinPile(size, 3);
    case 1: return CoinPile(size, 10);
    case 2: return CoinBag(size);
    default: break;
    }
    const Tone bodies[]{kWood, kBlue, kViolet};
    // The pile is scaled with the chest and used twice, near its lower corners. At size 80 it is
    // 33.6 across and centred at x 16 and x 64, both at height 16.
    const Drawing spill = CoinPile(size * 0.42, 3);
    return Chest(size, bodies[grade - 3]).Closed().At(size * 0.2, size * 0.2, spill).At(size * 0.8, size * 0.2, spill);
}

// Calling front() on an empty list is undefined, so a dash stands in when there are no goods.
std::string FirstAmount(const std::vector<Good>& goods)
{
    return goods.empty() ? "-" : AmountText(goods.front());
}

/// It leaves the top of its canvas to the banner and the sticker.
Drawing BigTile(const std::string& title, const Tone& tone)
{
    // The outer card is 216 high on a canvas of 230, which keeps 14 free at the top. The inner
    // card runs from x 14 to 338, and callers put the countdown and other extras in the strip to
    // its right.
    return Drawing(560, 230)
        .AtHeight(108, Card(560, 216, tone))
        .At(176, 91, Card(324, 146))
        .At(176, 187, FitText(title, 300, 40, TextOn(tone)));
}

/// The coins on the left, the rest beside them.
Drawing GoodsTile(const std::string& title, const Tone& tone, const Drawing& hoard, std::vector<Good> goods)
{
    Drawing tile = BigTile(title, tone);
    // The test for an empty list must come first, since front() needs an entry. When coins do not
    // lead the list the hoard is not drawn, and the goods get the whole inner card.
    if (goods.empty() || !goods.front().IsCoins()) {
        return tile.At(176, 94, Grid(CountedGoods(goods, 60), 3, 4));
    }
    // At returns a new drawing and leaves the old one as it was, so the result has to be assigned.
    // The amount must be read here, while the coins are still first in the list.
    tile = tile.At(80, 110, hoard).At(80, 48, FitText(FirstAmount(goods), 116, 36, kGoldText));
    // The coins are already shown on the left. The list was passed by value, so the caller's copy
    // keeps them.
    goods.erase(goods.begin());
    // The size is chosen from what is left after the coins are gone: three or more goods are drawn
    // at 60, one or two at 84.
    return tile.At(236, 95, Grid(CountedGoods(goods, goods.size() > 2 ? 60 : 84), 3, 3));
}

// Only the height is up to the caller. The pill is 136 wide around x 436, so it runs from 368 to
// 504 and stays clear of the inner card, which ends at 338.
Drawing WithCountdown(const Drawing& tile, double y)
{
    return tile.At(436, y, Pill(136, 34));
}

/// With a blank twin for a store that writes its own prices.
void PriceButton(Book& out, const std::string& name, double width, double height, const std::string& price)
{
    // The name may carry a folder of its own: "Gift/Pack_Btn_Big_Sale_2.0.png" has its twin under
    // "shop/New/Match/Gift/". Both are the same size, so one can take the place of the other.
    out.Button("shop/New/" + name, Button(width, height, kGreen, price));
    out.Button("shop/New/Match/" + name, Button(width, height, kGreen));
}

void Frame(Book& out)
{
    out.Picture("shop/New/Shop_Title.png", Ribbon(206, 72, "Shop"));
    out.Button("shop/New/Shop_Close_0.png", CloseButton(64));
    const auto banner = [](double width, double height) {
        return Tag(width, height, "Stock up without watching ads", kPink);
    };
    out.Picture("shop/New/Shop_RemoveAdsBanner.png", banner(300, 32));
    out.Picture("shop/New/Gift/Shop_RemoveAdsBanner.png", banner(400, 46));
    out.Picture("shop/New/Shop_MoreOffers.png", Card(560, 80, kViolet).At(240, 43, Text("More Offers", 36)));
    out.Picture("shop/New/Shop_MoreOffers_Btn_0.png", Drawing(120, 56).With(Arrow(46).Rotated(180), 30, 2));
    // These files are numbered by the percentage itself, not by a running count, so the order is
    // free and a new discount needs only its number here.
    for (const int percent : {25, 30, 40, 45, 50, 55, 65, 80, 90}) {
        out.Picture(Numbered("shop/New/Shop_DiscountLabel_%d.png", percent), Discount(84, percent));
    }
}

void CoinOffers(Book& out)
{
    const auto tile = [](const Drawing& icon, int shopItem) {
        return Card(560, 95).At(72, 50, icon).At(230, 50, Text(FirstAmount(ShopItemGoods(shopItem)), 42, kGoldText));
    };
    // The free offer is shop item 0 and takes picture 1, which is why each paid offer's picture
    // number is one above its item number.
    out.Picture("shop/New/Shop_Ticrys1.png", tile(Coin(64), 0));
    out.Button("shop/New/Shop_TicrysPrice_Free_0.png", Button(184, 66, kBlue, "Free", VideoIcon(46)));
    out.Picture("shop/New/Shop_TicrysPrice_Buffering_0.png", Button(184, 66, kGrey, "Not yet"));
    // Offer 1 gives picture 2, the grade 0 hoard, shop item 1 and price button 1. The count moves
    // on in the last call, after the other uses have read it.
    for (int offer = 1; const char* price : kCoinPrices) {
        out.Picture(Numbered("shop/New/Shop_Ticrys%d.png", offer + 1), tile(Hoard(offer - 1, 80), offer));
        PriceButton(out, Numbered("Shop_TicrysPrice%d_0.png", offer++), 184, 66, price);
    }
}

void PackOffers(Book& out)
{
    const std::pair<const char*, Tone> packs[]{{"Sparkle Pack", kBlue},      {"Explorer Pack", kTeal},
                                               {"Adventurer Pack", kOrange}, {"Champion Pack", kPink},
                                               {"Royal Pack", kRed},         {"Legendary Pack", kViolet}};
    // One index picks everything that belongs to a pack. For i = 2 that is the Adventurer Pack
    // with gem 3, the coin bag, shop item 23, picture 3 and ¥13.99.
    for (int i = 0; const auto& [title, tone] : packs) {
        const Drawing gem = Gem(i + 1, 80).Over(Rays(130, kWhite));
        out.Picture(Numbered("shop/New/Shop_Pack%d.png", i + 1),
                    GoodsTile(title, tone, Hoard(i, 92), ShopItemGoods(21 + i)).At(424, 152, gem));
        PriceButton(out, Numbered("Shop_PackPrice%d_0.png", i + 1), 184, 72, kPackPrices[i]);
        // Stepped at the end because several statements above read i; an i++ inside one of them
        // would shift those that follow.
        ++i;
    }
}

void TimedTiles(Book& out)
{
    // Gift box 1 also fills the slot in NewPlayerBoard, so the tile and the board show the same
    // goods.
    const Drawing welcome = GoodsTile("Welcome Pack", kPink, Hoard(1, 92), GiftBoxGoods(1));
    out.Picture("shop/New/Gift/SpecialPack_WelcomPack.png",
                WithCountdown(welcome, 182).At(436, 128, Text("Once only!", 28, TextOn(kPink))));
    PriceButton(out, "Gift/Pack_Btn_1_Special_1.0.png", 184, 72, kWelcomePrice);

    const Drawing piggy = BigTile("Golden Piggy", kOrange)
                              .At(86, 94, Emoji("pig-face", 108).Recolored(kGold).Outlined(kGold.rim))
                              .At(240, 94, Paragraph("Break it open and keep all the coins it saved!", 170, 120, 24));
    out.Picture("shop/New/Gift/SpecialPack_GoldenPiggy.png", WithCountdown(piggy, 161));
    out.Button("shop/New/Gift/Shop_GoldenPiggy_Open_0.png", Button(184, 72, kGreen, "¥2.99"));

    for (int offer = 1; offer <= kSpecialOffers; ++offer) {
        // Offers count from 1 here and from 0 in SpecialOfferBoard, hence offer + 1 here and offer
        // + 2 there. The first offer reads box 2 in both places.
        out.Picture(Numbered("shop/New/Gift/SpecialPack_Offer%d.png", offer),
                    WithCountdown(GoodsTile("Special Offer", kTeal, Hoard(2, 92), GiftBoxGoods(offer + 1)), 186));
    }
    for (int tier = 1; const OfferTier& offer : kOfferTiers) {
        out.Button(Numbered("shop/New/Gift/Pack_Btn_Special_Offer_%d.0.png", tier++),
                   Button(184, 72, kGreen, offer.price));
    }
    out.Font("shop/New/Gift/SpecialPack_TimeFont.fnt", 22);
}

/// The tile sells the middle one of the three choices.
void BigSaleTiles(Book& out)
{
    for (int sale = 1; sale <= kBigSales; ++sale) {
        Drawing tile = WithCountdown(BigTile("Big Sale", kRed), 188);
        // The middle choice is the second good, so at least two are needed. With fewer the tile is
        // still written below, only without an icon and an amount.
        if (const std::vector<Good> goods = GiftBoxGoods(sale + 9); goods.size() > 1) {
            const Good& good = goods[1];
            // An id above 100 carries a number of periods: 103 gives "3 x " in front of the
            // amount. Other goods show their amount alone.
            const std::string periods = good.id > 100 ? Numbered("%d x ", good.id - 100) : "";
            // Put changes the tile in place, unlike At, so nothing is assigned.
            tile.Put(92, 94, GoodIcon(good, 116));
            tile.Put(240, 94, FitText(periods + AmountText(good), 160, 70, kGoldText));
        }
        out.Picture(Numbered("shop/New/Gift/SpecialPack_BigSale%d.png", sale), tile);
    }
    // Entry 1 goes with goods[1] above, and the 2 in the file name is the same choice counted from
    // 1.
    PriceButton(out, "Gift/Pack_Btn_Big_Sale_2.0.png", 176, 62, kBigSalePrices[1]);
    out.Button("shop/New/Gift/SpecialPack_BigSaleBtn_0.png", Button(176, 58, kBlue, "More"));
}

Drawing PackBoard(const std::string& title, const Tone& ribbon, double countdownX, double countdownY)
{
    return Board(580, 730, title, kViolet, ribbon).At(countdownX, countdownY, Pill(176, 46));
}

void NewPlayerBoard(Book& out)
{
    out.Picture("gift/Pack_Background_1_Special.png",
                PackBoard("Welcome Pack", kPink, 299, 598)
                    .AtHeight(318, Slot(510, 108).With(Row(CountedGoods(GiftBoxGoods(1), 76), 6)))
                    .AtHeight(82, Text("Only once, and only for new friends", 26, kBrownText)));
    out.Animation(
        "gift/actions/WelcomePackAnimation.ExportJson", 260, 260,
        {Loop(6.4,
              {Group({SpinRays(250), Waiting(GiftBox(170, kPink)), Twinkles(360, 170, 8, kGold.light)}).At(0, 106)})});
    // Drawn once and used both across the old price and as a picture of its own. Tipped by 6
    // degrees, the bar of 96 by 4 takes up about 96 by 14, which just fits the canvas of 100 by 16
    // below.
    const Drawing strike = Box(96, 4, 2, kRed.dark).Rotated(-6);
    out.Picture("gift/Match/Pack_Background_1_Special_Add.png",
                Row({Text("Worth", 28, kBrownText), Text("¥4.99", 30, kBrownText).With(strike)}, 16));
    out.Picture("gift/Match/Pack_Background_1_Special_Line.png", strike.On(100, 16));
    out.Button("gift/Pack_Btn_1_Special_1.0.png", Button(270, 88, kGreen, kWelcomePrice));
    out.Font("gift/Pack_Number_1_Special_Countdown.fnt", 30);
}

void SpecialOfferBoard(Book& out)
{
    // The slot is left empty because each offer's goods are a separate picture. Those are 370 by
    // 200 and the slot 380 by 200, so the sizes have to change together.
    out.Picture("gift/Pack_Background_Special_Offer.png",
                PackBoard("Special Offer", kTeal, 364, 547)
                    .At(190, 547, Text("Ends in", 32, kBrownText))
                    .At(342, 415, Slot(380, 200))
                    .At(96, 410, Bear(150, Mood::Cheering))
                    .At(250, 255, Paragraph("Bruno picked these just for you!", 340, 80, 30)));
    for (int offer = 0; offer < kSpecialOffers; ++offer) {
        const std::vector<Good> goods = GiftBoxGoods(offer + 2);
        // Up to three goods fit one row at 110: with two gaps of 10 they take 350 of the 370. From
        // four on they drop to 86, so that two rows and a gap of 6 take 178 of the 200.
        out.Picture(Numbered("gift/Pack_Awards_Special_Offer_%d.png", offer),
                    Grid(CountedGoods(goods, goods.size() > 3 ? 86 : 110), 3, goods.size() > 3 ? 6 : 10).On(370, 200));
    }
    for (int tier = 1; const OfferTier& offer : kOfferTiers) {
        out.Button(Numbered("gift/Pack_Btn_Special_Offer_%d.0.png", tier), Button(270, 92, kGreen, offer.price));
        // The count moves on here, in the second call, so that the button and the sticker of a
        // tier share a number. The third pair is ¥1.99 with 90 percent.
        out.Picture(Numbered("gift/Pack_Offtips_Special_Offer_%d.png", tier++), Discount(124, offer.discount));
    }
    out.Font("gift/Pack_Number_Special_Offer_Countdown.fnt", 30);
}

void BigSaleBoard(Book& out)
{
    Drawing board = PackBoard("Big Sale", kRed, 304, 591)
                        .AtHeight(540, Text("Choose your deal", 28, kBrownText))
                        .AtHeight(80, Text("The bigger, the better the price", 24, kBrownText));
    // From top to bottom. The slots are 120 high and the rows 132 and 131 apart, which leaves gaps
    // of 12 and 11.
    const double rowHeights[]{450, 318, 187};
    for (int choice = 0; choice < 3; ++choice) {
        board = board.AtHeight(rowHeights[choice], Slot(500, 120));
        out.Button(Numbered("gift/Pack_Btn_Big_Sale_%d.0.png", choice + 1),
                   Button(170, 76, kGreen, kBigSalePrices[choice]));
        // The hoards start at grade 1, so the three choices show a pile of ten coins, a bag and a
        // wooden chest.
        out.Picture(Numbered("gift/Pack_Award_Big_Sale_%d.png", choice + 1), Hoard(choice + 1, 80).On(136, 90));
    }
    // Written only now, because the loop above was still adding slots to the board.
    out.Picture("gift/Pack_Background_Big_Sale.png", board);

    // The number beside the heart counts periods, so the picture says how long one is.
    const std::vector<Good> lives = GiftBoxGoods(11);
    out.Picture("gift/Pack_Award_Big_Sale_4.png", Counted(EndlessHeart(96), FirstAmount(lives)));
    // Pictures 1 to 4 are taken by the hoards and the lives. The order of this list matters, since
    // picture 5 shows booster 3 and picture 6 booster 1.
    for (int picture = 5; const int booster : {3, 1, 2, 4}) {
        out.Picture(Numbered("gift/Pack_Award_Big_Sale_%d.png", picture++), Booster(booster, 96));
    }
    for (int tip = 1; const int percent : {30, 40, 50, 60}) {
        out.Picture(Numbered("gift/Pack_Offtips_Big_Sale_%d.png", tip++), Discount(78, percent));
    }
    out.Font("gift/Pack_Number_Big_Sale_Award.fnt", 32, kGoldText);
    out.Font("gift/Pack_Number_Big_Sale_Countdown.fnt", 30);
}

void PackParts(Book& out)
{
    out.Button("gift/Pack_Btn_Close_1.0.png", CloseButton());
    // Glim minds the time: sad, beside a board's countdown, and beside a tile's.
    const auto timekeeper = [](double size, Mood mood) {
        // Its size and place are fractions of the pixie's, so the pair keeps its proportions at
        // 100, 96 and 54. At 100 the hourglass is 42 across, 32 to the left and 14 down.
        const Track hourglass =
            Track(Emoji("hourglass-not-done", size * 0.42)).At(-size * 0.32, -size * 0.14).Wobble(12);
        return Group({Track(Pixie(size, mood)), hourglass}).Bob(size * 0.05);
    };
    out.Animation("gift/actions/PackageGiveup.ExportJson", 100, 100,
                  {Loop(3.2, {timekeeper(100, Mood::Sad)}),
                   Loop(3.2, {Group({timekeeper(96, Mood::Happy)}).At(24, -36)}),
                   Loop(3.2, {timekeeper(54, Mood::Happy)})});
    out.Audio("sound/New/GoldenPiggy_Open.mp3",
              sfx::Thud().Repeated(2, 0.25) + sfx::Crack(1.8).After(0.8) + sfx::Coins(10).After(0.88));
}

const Recipes kRecipes{Frame,          CoinOffers,        PackOffers,   TimedTiles, BigSaleTiles,
                       NewPlayerBoard, SpecialOfferBoard, BigSaleBoard, PackParts};

} // namespace
} // namespace art
