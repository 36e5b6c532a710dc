// The greenhouse, its bowls and desk, and the garden's panels and notices.

#include "GardenProps.h"

namespace art::garden {
namespace {

// Draws the greenhouse's still pictures and its fonts, and hands them to a Book under fixed paths.
// The recipes listed at the end each take the Book and can run on their own, as they share no
// changing state; most helpers between them return a Drawing and save nothing, while VideoButtons
// writes three files. Pieces are laid back to front, so a later call covers an earlier one and the
// order within a chain matters. Put changes a drawing in place, whereas At, AtHeight and With give
// a new one that has to be kept. Positions name the middle of a piece, with heights counted from
// the lower edge.
Drawing Timber(double width, double height)
{
    return Box(width, height, 7, kWood, {kWood.rim, 3});
}

/// Stands on the floor, behind the desk, in the tiles that only a tall screen shows between the desk and the shelves.
Drawing FlowerTrough(const std::string& flower)
{
    // Centred in 640, the trough runs from 70 to 570 and its lip from 62 to 578. The two pots, 72
    // wide after scaling, stand at 38 and 602 and so fill the ends from 2 to 74 and from 566 to
    // 638. A longer trough would run further behind them.
    constexpr double kLength = 500;
    // Six places taken modulo three show each flower twice, so the one passed in always stands
    // beside the two fixed ones.
    const std::string flowers[] = {"tulip", "sunflower", flower};
    Drawing trough(640, 200);
    for (int at = 0; at < 6; ++at) {
        const double x = 120 + at * 80 + 10 * Scatter(at, 2);
        trough.Put(x, 100, Leaning(Leaf(44), at % 2 == 0 ? -35 : 35));
        trough.Put(x, 140 + 12 * Scatter(at, 3), Emoji(flowers[at % 3], 56));
    }
    trough =
        trough.AtHeight(56, Timber(kLength, 56)).AtHeight(86, Box(kLength + 16, 14, 6, kWood.light, {kWood.rim, 3}));
    for (const double x : {38.0, 602.0}) {
        trough.Put(x, 40, Pot().Scaled(0.6).With(Emoji("seedling", 44), 0, 38));
    }
    return trough;
}

/// Seen from inside: the sky through arched panes, a hedge and a tiled floor.
Drawing Greenhouse(Daytime time, const Tone& floor, const std::string& flower)
{
    constexpr double kWidth = 1280;
    constexpr double kHeight = 1600;
    constexpr double kFloor = 640;
    constexpr Color kFrame{0xffffff, 0.55};

    // The sky fills only what is above the floor: 960 high with its middle at 1120, it spans 640
    // to 1600.
    Drawing house = Drawing(kWidth, kHeight).AtHeight((kHeight + kFloor) / 2, Skyscape(kWidth, kHeight - kFloor, time));
    // A pane is 166 wide on a step of 160, so neighbours overlap by 6, the width of their frame,
    // and share one bar. The radius of 83 is half the width, which makes the top a full arch. The
    // foot is just as round but ends at 520, and its curve stops at 603, below the floor line at
    // 640 where the floor later hides it.
    for (int pane = 0; pane < 8; ++pane) {
        house.Put(80 + pane * 160, 900, Box(166, 760, 83, Color(0xffffff, 0.1), {kFrame, 6}));
    }
    house = house.AtHeight(1284, Box(kWidth, 10, 0, kFrame));
    // Bushes 140 across on a step of 92 overlap into one hedge. They go in before the floor, which
    // then cuts off their lower part; drawn after it, they would be whole balls lying on the
    // tiles.
    for (int bush = 0; bush < 15; ++bush) {
        const double x = bush * 92;
        const double y = kFloor + 24 * Scatter(bush);
        house.Put(x, y, Disc(140, Spherical(kLeafTone)).With(Emoji(flower, 30), 40 * Scatter(bush, 1) - 20, 34));
    }
    house = house.AtHeight(kFloor / 2, Box(kWidth, kFloor, 0, floor.dark));
    // Ten rows of 64 fill the 640 of the floor exactly, with middles from 608 down to 32. Odd rows
    // move half a tile to the right, as in brickwork. A tile of 122 by 58 on a step of 128 by 64
    // leaves gaps of 6, in which the dark floor shows as the joints.
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 11; ++column) {
            house.Put(column * 128 + row % 2 * 64, kFloor - 32 - row * 64,
                      Box(122, 58, 10, floor.light.Alpha(0.5 + 0.4 * Scatter(column, row))));
        }
    }
    house = house.AtHeight(kFloor, Box(kWidth, 14, 0, kWood));
    // With counts from the middle of the canvas, so 470 - 800 = -330 puts the middle of the trough
    // at height 470. Being 200 high it spans 370 to 570, wholly on the tiles.
    return house.With(FlowerTrough(flower), 0, 470 - kHeight / 2);
}

/// The shelves follow the places in Garden.xml.
Drawing Pergola()
{
    Drawing frame(640, 760);
    for (const double x : {34, 606}) {
        // The posts reach from 0 to 690, and their upper ends vanish behind the beam drawn last,
        // which covers 670 to 698.
        frame.Put(x, 345, Timber(28, 690));
        for (int leaf = 0; leaf < 13; ++leaf) {
            frame.Put(x, 70 + leaf * 48, Leaning(Leaf(34), leaf % 2 == 0 ? 55 : -55));
        }
        for (const double y : {150, 330, 560}) {
            frame.Put(x, y, Emoji("blossom", 30));
        }
    }
    // Each height is that of a shelf, drawn as two pieces. The light board spans y - 1 to y + 21,
    // and the darker timber, y - 14 to y + 6, covers its lower part, so that one reads as the top
    // and the other as the front edge. Both pieces use the same y, so a shelf is moved by changing
    // the list alone.
    for (const double y : {24, 196, 368}) {
        frame = frame.AtHeight(y + 10, Box(600, 22, 8, kWood.light.Lighter(0.25), {kWood.rim, 3}))
                    .AtHeight(y - 4, Timber(620, 20));
    }
    return frame.AtHeight(684, Timber(640, 28));
}

Drawing Garland()
{
    Drawing garland(1280, 80);
    for (int leaf = 0; leaf < 64; ++leaf) {
        // The leaves are rooted at 90, ten above the upper edge of the canvas, so they hang in
        // from outside the picture. An angle of 180 points straight down: a scatter of 0.5 gives
        // 145 + 35 = 180 and a length of 53.
        garland.Put(leaf * 20 + 10, 90, Leaning(Leaf(40 + 26 * Scatter(leaf)), 145 + 70 * Scatter(leaf, 1)));
    }
    return garland;
}

Drawing Sign(const std::string& name, const Tone& tone)
{
    const Drawing rope = Box(6, 60, 0, kCream.rim);
    // The ropes span 56 to 116, up to the very edge of the picture. The ribbon comes after them
    // because it has to cover their lower ends; its top is at 76.
    return Drawing(340, 116).At(70, 86, rope).At(270, 86, rope).AtHeight(40, Ribbon(340, 72, name, tone));
}

void Scenery(Book& out)
{
    // Greenhouse reads only the light and the dark of a floor's tone, so the third value can stay
    // 0.
    out.Picture("GreenHouse/GreenHouse_Bg.png", Greenhouse(Daytime::Day, {0xffe9c2, 0xd9a85c, 0}, "cherry-blossom"));
    out.Picture("GreenHouse/GreenHouse_VisitFriend_Bg.png",
                Greenhouse(Daytime::Sunset, {0xe9dcff, 0xa48ad6, 0}, "hibiscus"));
    out.Picture("GreenHouse/GreenHouse_Pergolas.png", Pergola());
    out.Picture("GreenHouse/GreenHouse_Leaves.png", Garland());
    out.Picture("GreenHouse/GreenHouse_SignBoard_1.png", Sign("My Garden", kGold));
    out.Picture("GreenHouse/GreenHouse_SignBoard_2.png", Sign("Friend's Garden", kPink));
}

// Icons of different shapes are brought to a common size of 44 here, whatever size the caller drew
// them at. The shift of 24 is half of 112 - 64, which sets the bubble flush with the right edge.
Drawing Thought(const Drawing& icon)
{
    // Off centre, so that it leaves the flower in view.
    return Drawing(112, 76).With(Bubble(64, 76, Side::Bottom, 0.4).With(icon.Fit(44), 0, 9), 24, 0);
}

void Bowls(Book& out)
{
    out.Picture("GreenHouse/GreenHouse_Pot_1.png", Pot());
    // The canvas grows from 90 to 130 high to make room for the padlock over the rim. "Lv" stands
    // left of the middle at 60, leaving space to its right for a number.
    out.Picture("GreenHouse/GreenHouse_Pot_Lock.png",
                Pot(kGrey).On(120, 130).At(60, 102, Padlock(52)).At(41, 49, Text("Lv", 19)));
    out.Font("GreenHouse/GreenHouse_Pot_UnlockFont.fnt", 24);
    // Nothing is drawn on this one; its size is all it carries.
    out.Picture("GreenHouse/ClickAreaBow1.png", Drawing(150, 164));
    out.Picture("GreenHouse/GreenHouse_Pot_AvailableTips.png",
                Drawing(64, 84).AtHeight(46, Bubble(64, 76).With(SeedPacket(44), 0, 9)));
    out.Picture("GreenHouse/GreenHouse_Pot_Progress_0.png", BarTrack(104, 24));
    // Smaller than its track by 6 each way, so the track shows as a border of 3 when the fill is
    // centred on it.
    out.Picture("GreenHouse/GreenHouse_Pot_Progress_1.png", BarFill(98, 18, kGreen));
    out.Font("GreenHouse/GreenHouse_Pot_Progress_Font.fnt", 20);

    out.Picture("GreenHouse/GreenHouse_Bubble_Harvest.png", Thought(Emoji("basket", 44)));
    out.Picture("GreenHouse/GreenHouse_Bubble_StolenCoin.png", Thought(CoinPile(44, 3)));
    out.Picture("GreenHouse/GreenHouse_Bubble_RemoveGrasse.png", Thought(Emoji("gloves", 44)));
    out.Picture("GreenHouse/GreenHouse_Bubble_KillWorm.png", Thought(Sprayer(44)));

    out.Picture("GreenHouse/GreenHouse_StolenMark.png", Emoji("raccoon", 46).Outlined());
    out.Picture("GreenHouse/GreenHouse_StolenTip.png",
                Pill(156, 40).At(22, 20, Emoji("raccoon", 30)).At(75, 20, Text("Stolen", 21)));
    out.Font("GreenHouse/GreenHouse_StolenTipFont.fnt", 26, kRedText);
    out.Picture("GreenHouse/GreenHouse_VisitFriend_Word1.png", Text("Only ripe\ncoin plants!", 28));
    out.Picture("GreenHouse/GreenHouse_VisitFriend_Word2.png", Text("Already\ntaken!", 28));

    constexpr double kReward = 56;
    out.Picture("GreenHouse/GreenHouse_Reward_Coin.png", Coin(46));
    out.Picture("GreenHouse/GreenHouse_Reward_Life.png", Heart(kReward));
    out.Picture("GreenHouse/GreenHouse_Reward_RocketAndBomb.png", Booster(1, kReward));
    out.Picture("GreenHouse/GreenHouse_Reward_TwoDetonators.png", Booster(2, kReward));
    out.Picture("GreenHouse/GreenHouse_Reward_Rainbow.png", Booster(3, kReward));
    // The same drawing that Wand gives the booster plant as its fruit.
    out.Picture("GreenHouse/GreenHouse_Reward_Lollipop.png", Booster(4, kReward));
    out.Font("GreenHouse/GreenHouse_Reward_Font.fnt", 38, kGoldText);
}

void BowlPanels(Book& out)
{
    // The tutorial's offsets rely on these heights, and on the icons being in the middle.
    out.Picture("GreenHouse/GreenHouse_Panel_Plant.png", Drawing(150, 200).With(Bubble(146, 152), 0, -9));
    // Thought raises an icon by 9 inside its bubble. Here the bubble goes down by 9 instead, which
    // gives the same distance between the two while the icons keep to the middle of the canvas.
    out.Picture("GreenHouse/GreenHouse_Panel_Action.png", Drawing(270, 220).With(Bubble(270, 152), 0, -9));
    out.Picture("GreenHouse/GreenHouse_Panel_Plant_Seed_0.png", SquareButton(108, kGreen, SeedPacket(80)));
    out.Picture("GreenHouse/GreenHouse_Panel_Action_Can_0.png", SquareButton(108, kBlue, WateringCan(80)));
    out.Picture("GreenHouse/GreenHouse_Panel_Action_Shovel_0.png", SquareButton(108, kGold, Shovel(80).Rotated(30)));
    out.Font("GreenHouse/GreenHouse_Panel_Action_Can_Font.fnt", 30);
    // Blank like the pots' click area, and 4 larger each way than the seed button of 108.
    out.Picture("GreenHouse/GreenHouse_ClickArea_Seed_0.png", Drawing(112, 112));
}

/// A thing on the desk, over a plate with its name and, at (142, 47), room for a count.
Drawing DeskButton(const Drawing& thing, const std::string& name, const Tone& tone, bool counted)
{
    // The plate comes after the thing and overlaps its foot: a can of 108 reaches down to 58,
    // while the plate's top is at 74.
    const Drawing button = Drawing(190, 170).At(90, 112, thing.Outlined()).AtHeight(44, Button(164, 60, tone));
    const Drawing label = Text(name, 28, TextOn(tone));
    // With a count the name moves left from the middle at 95 to 72, clear of the pill, which takes
    // up 119 to 165 of a plate that ends at 177. A long name would run under the pill, as nothing
    // here shrinks it.
    return counted ? button.At(72, 48, label).At(142, 47, Pill(46, 36)) : button.AtHeight(48, label);
}

void Desk(Book& out)
{
    // The legs come first and disappear behind the board above 40. The rail comes last, covering
    // 22 to 50 and with it the board's lower edge.
    out.Picture("GreenHouse/GreenHouse_Desk_Bottom_Board.png",
                Drawing(640, 130)
                    .At(60, 30, Timber(36, 60))
                    .At(580, 30, Timber(36, 60))
                    .AtHeight(85, Box(624, 90, 18, Vertical({0xf2bd7a, 0xdc9a54}), {kWood.rim, 3}))
                    .AtHeight(36, Timber(636, 28)));
    out.Button("GreenHouse/GreenHouse_Desk_Can_0.png", DeskButton(WateringCan(108), "Water", kBlue, true));
    out.Button("GreenHouse/GreenHouse_Desk_SeedShop_0.png", DeskButton(SeedPacket(100), "Seeds", kGold, false));
    out.Button("GreenHouse/GreenHouse_Desk_Visit_0.png",
               DeskButton(Emoji("house-with-garden", 104), "Visit", kGreen, true));
    out.Font("GreenHouse/GreenHouse_Desk_Can_Font.fnt", 28);
    out.Button("GreenHouse/GreenHouse_Back_0.png", RoundButton(76, kRed, Glyph(Symbol::Left, 64, kRed)));
    out.Button("GreenHouse/GreenHouse_Desk_Btn_0.png", RoundButton(76, kBlue, Text("?", 60, TextOn(kBlue))));
    out.Button("GreenHouse/GreenHouse_VisitFriend_EndVisit_0.png",
               Button(280, 88, kGreen, "Go home", Glyph(Symbol::Home, 52, kGreen)));
}

Drawing HelpBoard(const std::string& title, const std::vector<std::pair<Drawing, std::string>>& hints)
{
    constexpr double kRow = 104;
    // The board grows with its rows: five hints make it 140 + 520 = 660 high, three make it 452.
    const double height = 140 + kRow * static_cast<double>(hints.size());
    Drawing board = Board(560, height, title);
    // The first row starts 104 below the top, under the title. For five hints the middles run 504,
    // 400, 296, 192 and 88; the last is at 88 for any number of hints, so the lower margin stays
    // the same. No hints give a bare board of 140.
    double y = height - 104 - kRow / 2;
    for (const auto& [icon, hint] : hints) {
        board.Put(
            280, y,
            Slot(490, 94).At(52, 47, icon.Fit(74)).At(290, 47, Paragraph(hint, 376, 80, 25, kBrownText, Align::Left)));
        y -= kRow;
    }
    return board;
}

void Notices(Book& out)
{
    out.Picture(
        "GreenHouse/GreenHouse_Desk_Board.png",
        HelpBoard("Your Garden", {{SeedPacket(74), "Tap an empty pot to plant a seed."},
                                  {WateringCan(74), "Water a plant to skip to its next stage at once."},
                                  {Weed(), "Clear weeds and pests to earn coins."},
                                  {Blossom(74, kCoinPlant), "Harvest ripe plants for coins, boosters and lives."},
                                  {Emoji("raccoon", 74), "Don't wait too long, or a thief will take some coins!"}}));
    // The amount is part of the picture, so a change to the reward for a visit has to be made in
    // this text too.
    out.Picture("GreenHouse/GreenHouse_Desk_Board2.png",
                HelpBoard("Visiting", {{Blossom(74, kCoinPlant), "Take 50 coins from each ripe coin plant."},
                                       {Weed(), "Pull your friend's weeds for a reward."},
                                       {Emoji("bug", 74), "Chasing off pests pays too."}}));
    out.Picture("GreenHouse/GreenHouse_Desk_Can_Tips.png", Tip("No plant needs watering right now."));
    out.Picture("GreenHouse/GreenHouse_Pot_UnlockTips.png", Tip("Reach the level shown on this pot to unlock it."));

    out.Picture("GreenHouse/GreenHouse_UseShovel_Board.png",
                Board(440, 400, "Dig it out?")
                    .AtHeight(236, Row({Emoji("wilted-flower", 104), Shovel(110).Rotated(30)}))
                    .AtHeight(142, Paragraph("The plant will be lost.", 360, 64, 26)));
    out.Button("GreenHouse/GreenHouse_UseShovel_Remove_0.png", Button(220, 60, kRed, "Dig out"));
}

/// The three states of a video button, named as `stem` + state + "_0.png".
void VideoButtons(Book& out, const std::string& stem, const std::string& ready, const std::string& label, double width)
{
    // For example, the stem "GreenHouse/GreenHouse_FillCan_" with "Recover" gives
    // "GreenHouse/GreenHouse_FillCan_Recover_0.png". Only this first state takes its name and
    // label from the caller; the names Wait and Over are the same for every stem.
    constexpr double kHeight = 66;
    // The margin moves the red dot out to the corner.
    out.Button(stem + ready + "_0.png",
               Button(width, kHeight, kBlue, label, VideoIcon(42)).On(width + 16, kHeight + 22));
    // These two have no margin: at a width of 230 they are 230 by 66, while the ready button's
    // picture is 246 by 88. The faces match only if the pictures are lined up by their middles.
    out.Picture(stem + "Wait_0.png", Button(width, kHeight, kGrey, "No video"));
    out.Picture(stem + "Over_0.png", Button(width, kHeight, kGrey, "Tomorrow"));
}

// Leaves the band between the picture and the count's row free, and each caller puts its own text
// there, at 204 or 180.
Drawing VideoBoard(const std::string& title, const Drawing& picture)
{
    return Board(440, 490, title)
        .AtHeight(312, picture.Over(Rays(170)))
        // Small, for the count's row at 40 lies just above the lower edge of the face.
        .At(186, 41, Text("Videos left:", 18, kBrownText));
}

void Refills(Book& out)
{
    out.Picture("GreenHouse/GreenHouse_FillCan_Board.png", VideoBoard("Out of water", Counted(WateringCan(150), "+3"))
                                                               .AtHeight(204, Text("Free refill in", 26, kBrownText)));
    out.Picture("GreenHouse/GreenHouse_FillCan_Progress_0.png", BarTrack(320, 34));
    out.Picture("GreenHouse/GreenHouse_FillCan_Progress_1.png", BarFill(312, 26, kBlue));
    out.Font("GreenHouse/GreenHouse_FillCan_ChanceFont.fnt", 19, kBrownText);
    VideoButtons(out, "GreenHouse/GreenHouse_FillCan_", "Recover", "Refill", 230);

    out.Picture("GreenHouse/GreenHouse_VisitFriend_Board.png",
                VideoBoard("Visit a friend", Emoji("house-with-garden", 150))
                    .AtHeight(180, Paragraph("No free visits left today. Watch a video for one more!", 360, 84, 26)));
    VideoButtons(out, "GreenHouse/GreenHouse_VisitFriend_", "Visit", "Visit", 230);
}

void SeedShop(Book& out)
{
    // Shows the ripe stage, the one in which a plant bears its fruit, so the three kinds can be
    // told apart.
    const auto crop = [](const PlantKind& kind, const char* name) {
        return Column({Plant(kind, 4).Scaled(0.85), Text(name, 22, kBrownText)}, 0);
    };
    // Two slots, for the free seed and for the bought ones, span 404 to 524 and 233 to 383. Their
    // texts keep to the left and the middle, leaving the right end bare for buttons, which are
    // pictures of their own. The empty pill before "owned" is the place for a number.
    out.Picture(
        "GreenHouse/GreenHouse_SeedShop_Board.png",
        Board(500, 640, "Seed Shop")
            .AtHeight(464, Slot(430, 120))
            .At(88, 464, SeedPacket(84))
            .At(200, 486, Text("Free seed", 28, kBrownText))
            .At(192, 443, Text("Left today:", 22, kBrownText))
            .AtHeight(308, Slot(430, 150))
            .At(84, 300, SeedPacket(84).Rotated(-12))
            .At(104, 296, SeedPacket(84).Rotated(10))
            .At(149, 339, Pill(44, 32))
            .At(212, 339, Text("owned", 22, kBrownText))
            .At(212, 288, Text("3 seeds", 30, kBrownText))
            .AtHeight(200, Text("What will yours grow into?", 24, kBrownText))
            .AtHeight(
                112, Row({crop(kCoinPlant, "Coins"), crop(kBoosterPlant, "Boosters"), crop(kLifePlant, "Lives")}, 20)));
    out.Font("GreenHouse/GreenHouse_SeedShop_FreeNumFont.fnt", 24, kBrownText);
    out.Font("GreenHouse/GreenHouse_SeedShop_SeedNumFont.fnt", 24);
    VideoButtons(out, "GreenHouse/GreenHouse_SeedShop_", "Claim", "Free", 150);
    // Has a coin but no label, so the price can go to the right of the coin; the font below takes
    // its colour from the same gold to stay readable on it.
    out.Button("GreenHouse/GreenHouse_SeedShop_Buy_0.png", Button(146, 66, kGold).At(34, 36, Coin(34)));
    out.Font("GreenHouse/GreenHouse_SeedShop_BuyPriceFont.fnt", 30, TextOn(kGold));
}

// The functions above are local to this file, so this list is the one way to reach them from
// outside. A new recipe that is not added here draws nothing.
const Recipes kRecipes{Scenery, Bowls, BowlPanels, Desk, Notices, Refills, SeedShop};

} // namespace
} // namespace art::garden
