// The panels that give something away: daily videos, the login reward, the level's gift box, the video reward, and
// the booster card that the last shares.

#include "DailyEggs.h"
#include "kit/Kit.h"

namespace art {
namespace {

// Paints the artwork of five groups of panels and hands each piece to a Book under its own path.
// Each function covers one group and takes nothing but the Book, so none relies on another having
// run. A panel is built in layers: a Board or blank canvas first, then pieces set on it by At,
// measured from the lower left corner, or by AtHeight, centred across. What changes during play,
// such as bar fills, countdown digits and captions, is painted apart from the board in pictures
// and fonts of its own.
void FreeGift(Book& out)
{
    // Both offers go through this one lambda so that their recesses match. At 166 wide and centred
    // on 164 and 340, they cover 81 to 247 and 257 to 423, which leaves a gap of 10.
    const auto offer = [](const Drawing& icon) { return Slot(166, 214).AtHeight(152, icon); };
    // The bar track sits left of the middle on purpose: 340 wide around 222, it ends at 392 and
    // leaves 108 of the board's 500 to its right, room for the 96 wide gift box picture.
    out.Picture("FreeGift/FreeGift_Board.png", Board(500, 550, "Free Gifts")
                                                   .At(164, 337, offer(Counted(Heart(100), "x1")))
                                                   .At(340, 337, offer(Counted(CoinPile(100, 6), "x90")))
                                                   .AtHeight(192, Text("Watch a video, get a gift!", 28, kBrownText))
                                                   .At(222, 113, BarTrack(340, 38)));
    out.Button("FreeGift/FreeGift_Close_0.png", CloseButton(68));
    out.Button("FreeGift/FreeGift_Free_0.png", Button(148, 62, kBlue, "Free", VideoIcon(42)));
    // The same size as the Free button, so that one can stand in the other's place without a jump.
    out.Picture("FreeGift/FreeGift_Buffering_0.png", Button(148, 62, kGrey, "Loading"));
    out.Picture("FreeGift/FreeGift_NextGift.png", Text("Next gift in", 22, kBrownText));
    out.Font("FreeGift/FreeGift_NextGift_TimeFont.fnt", 28);

    // Eight less than the track both ways, 332 by 30 against 340 by 38, so a rim of 4 shows all
    // round. Change the two sizes together.
    out.Picture("FreeGift/FreeGift_Progress_1.png", BarFill(332, 30, kGreen));
    out.Font("FreeGift/FreeGift_Progress_TotalFont.fnt", 24);
    // Both captions share one canvas and one anchor, so swapping them does not shift the line. The
    // text may take 340 around 192, which is 22 to 362 of the canvas's 440.
    const auto caption = [](const std::string& text) {
        return Drawing(440, 50).At(192, 18, FitText(text, 340, 28, kBrownText));
    };
    out.Picture("FreeGift/FreeGift_Progress_Txt1.png", caption("Watch all 15 to open the box"));
    out.Picture("FreeGift/FreeGift_Progress_Txt2.png", caption("New gifts arrive at midnight"));
    // An empty canvas: nothing is placed on it, so its size is all that it provides. It matches
    // the 96 by 96 canvas of the tick below.
    out.Picture("FreeGift/FreeGift_Icon_ClickArea.png", Drawing(96, 96));
    out.Picture("FreeGift/FreeGift_Prrogress_GiftBox_OK.png",
                Stack({GiftBox(84).Opened(), Drawing(96, 96).At(72, 24, CheckMark(44))}));
    // The booster's number is also the picture's number. The coins are the same in all four, so
    // only the booster tells the rewards apart.
    for (int booster = 1; booster <= 4; ++booster) {
        const Drawing goods = Row({Counted(Booster(booster, 72), "x1"), Counted(Coin(72), "x150")}, 14);
        // The bubble is 124 high and centred at 84, so it covers 22 to 146 and the lowest 22 of
        // the canvas stay free on the side named by Side::Bottom.
        out.Picture(Numbered("FreeGift/FreeGift_Prrogress_Reward%d.png", booster),
                    Drawing(210, 146).AtHeight(84, Bubble(210, 124, Side::Bottom, 0.65).With(goods, 0, 10)));
    }
}

// The egg is painted over the oval, so it hides the oval's upper middle and seems to sit in it.
// All measures scale with size: at 68 the oval is about 61 by 16 and lies about 26 below the egg's
// centre.
Drawing NestedEgg(double size, const Tone& tone)
{
    return Egg(size, tone).Closed().Over(Oval(size * 0.9, size * 0.24, kWood, {kWood.rim, 2}), 0, -size * 0.38);
}

void DailyLogin(Book& out)
{
    // The reward panel's buttons stand over the board's lower edge, so the footnote runs between the second row of
    // days (whose cells end 235 up the board) and the seventh day (whose cell begins 217 up).
    out.Picture(
        "Daily/DailyRewards_Board.png",
        Board(480, 612, "Daily Rewards").AtHeight(228, Text("Miss a day and the week starts over", 17, kBrownText)));
    out.Picture("Daily/DailyRewards_Tips.png", Text("Hatch a new egg every day!", 21, kBrownText));
    out.Button("Daily/DailyRewards_Close_0.png", CloseButton(68));
    out.Picture("Daily/DailyRewards_caodi0.png", Card(128, 120, kGreen));
    out.Picture("Daily/DailyRewards_caodi2.png", Card(396, 140, kGreen));
    // Set on a canvas as large as the small day card, 128 by 120, so both can be laid at the same
    // point. That leaves 14 at the sides and 16 above and below for the blur to fade out in.
    out.Picture("Daily/DailyRewards_caodi.png", Box(100, 88, 24, Color(0xfffaf0, 0.85)).Blurred(4).On(128, 120));
    // Over the middle of a taken day's reward, so it is drawn towards the corner.
    out.Picture("Daily/DailyRewards_gou.png", Drawing(100, 84).At(76, 61, CheckMark(40).Outlined()));

    // The seventh day is left out of the loop because its picture is wide, with a larger egg and
    // text on both sides.
    constexpr int kSmallEggDays = 6;
    for (int day = 1; day <= kSmallEggDays; ++day) {
        out.Picture(Numbered("Daily/DailyRewards_jidan%d.png", day),
                    Drawing(120, 150)
                        .AtHeight(80, NestedEgg(68, daily::kDayEgg))
                        .AtHeight(131, Text(Numbered("Day %d", day), 22, TextOn(kGreen))));
    }
    out.Picture("Daily/DailyRewards_jidan7.png", Drawing(380, 130)
                                                     .At(190, 72, NestedEgg(108, daily::kBigEgg).Over(Rays(130)))
                                                     .At(68, 72, Text("Day 7", 36, TextOn(kGreen)))
                                                     .At(312, 72, Text("Big\nprize!", 30, kGoldText)));
    // All seven days get the same picture, each under a path of its own.
    for (int day = 1; day <= 7; ++day) {
        out.Picture(Numbered("Daily/DailyRewards_Reward1_%d.png", day), WateringCan(150));
    }
}

void LevelGiftBox(Book& out)
{
    out.Picture("shop/Shop_Black.png", Mask(0.75));
    out.Picture("OpenADS/OpenADS_Board.png",
                Board(490, 540, "Lucky Gift").AtHeight(172, Text("A head start for this level!", 28, kBrownText)));
    out.Button("OpenADS/OpenADS_Close_0.png", CloseButton(68));
    // Open and Start have the same size, so either fits the same place on the board. Only Open
    // carries the video icon.
    out.Button("OpenADS/OpenADS_Open_0.png", Button(270, 88, kBlue, "Open", VideoIcon(60)));
    out.Button("OpenADS/OpenADS_Start_0.png", Button(270, 88, kGreen, "Start"));
    out.Picture("OpenADS/OpenADS_GiftClickArea.png", Drawing(220, 220));
    out.Picture("OpenADS/OpenADS_BubbleClickArea.png", Drawing(120, 120));
    // The pop starts at 0.5 and the shimmer at 0.54, well inside the 1.2 that the opening movement
    // lasts. Retime the sound and the movement together.
    out.Audio("sound/New/OpenADS_OpenGift.mp3",
              sfx::Rustle(0.4) + sfx::Pop(2).After(0.5) + sfx::Shimmer(0.5).After(0.54));

    // The last three float beside the level's panels: closed, with the moves, with the time.
    const Container box = GiftBox(200, kViolet);
    // Bubble, content and twinkles are grouped before they bob, so they drift as one. Bobbing them
    // singly could let the content slide out of its bubble.
    const auto inBubble = [](const Track& content) {
        const Drawing bubble =
            Disc(116, Radial({kWhite.Alpha(0.15), kWhite.Alpha(0.25), Color(0xbfeaff, 0.8)}), {kWhite, 3});
        return Loop(3.2, {Group({bubble, content, Twinkles(100, 100, 3)}).Bob()});
    };
    // A movement is known by its place in this list: 0 waits, 1 opens, 2 stands open, 3 to 5 are
    // the bubbles. Inserting one in the middle would renumber those after it.
    out.Animation("OpenADS/actions/OpenADS.ExportJson", 220, 220,
                  {Loop(3.2, {Waiting(box)}), Once(1.2, {Opening(box)}), Loop(8, {StandingOpen(box)}),
                   inBubble(Waiting(GiftBox(76, kViolet))), inBubble(Text("+3\nmoves", 28, kGoldText)),
                   inBubble(Counted(Emoji("stopwatch", 76), "+10s"))});
}

void VideoReward(Book& out)
{
    // The arrow is given a quarter turn to lead from the video icon to the coins.
    const Drawing trade = Row({VideoIcon(120), Arrow(56).Rotated(90), CoinPile(150, 10)}, 14);
    out.Picture("Video/Select_VideoAd_Board.png",
                Board(510, 560, "Free Coins")
                    .AtHeight(345, Slot(420, 190).With(trade))
                    .AtHeight(205, Paragraph("Watch a short video and the coins are yours!", 400, 72)));
    out.Button("Video/Select_VideoAd_Close_0.png", CloseButton(68));
    out.Button("Video/Select_VideoAd_Wait_0.png", Button(270, 88, kBlue, "Watch", VideoIcon(60)));

    out.Picture("Award/ui_VideoLayer_Board.png", Board(510, 560, "").AtHeight(365, Rays(190, kGold.light)));
    // The first string becomes part of both file names and is not shown, while the other two are
    // the text painted. They are std::string because the paths are joined with +, which two plain
    // literals do not allow.
    const std::array<std::string, 3> prizes[]{{"Chapter", "Chapter Prize", "A prize for finishing the chapter!"},
                                              {"Three_Star", "Three Stars", "A prize for three stars on every level!"},
                                              {"Level", "Level Prize", "A prize for passing the level!"}};
    for (const auto& [name, title, description] : prizes) {
        out.Picture("Award/ui_VideoLayer_" + name + "_Title.png", FitText(title, 300, 56, TextOn(kGold)));
        out.Picture("Award/ui_VideoLayer_" + name + "_Des.png", Paragraph(description, 390, 80));
    }
    out.Button("Award/ui_VideoLayer_OK_1.png", Button(240, 88, kBlue, "OK", VideoIcon(60)));
    out.Picture("Daily/ui_Daily_Coin.png", CoinPile(140, 6));
    out.Picture("Daily/ui_Daily_Diamond.png", Diamond(130));
}

void BoosterCard(Book& out)
{
    out.Picture("Award/ui_AwardLayer_Board.png", Board(520, 622, "").AtHeight(420, Rays(210, kGold.light)));
    // The order is the numbering: the first row becomes item 1 and Fuse becomes item 9. A row
    // added anywhere but at the end would shift the names and details of those below it.
    const std::pair<const char*, const char*> boosters[]{
        {"Bomb & Butterfly", "Start the level with a bomb and a butterfly."},
        {"Destruction Ball", "Start the level with a destruction ball."},
        {"Rainbow King", "Start the level with a gem that clears a colour."},
        {"Magic Wand", "Break whatever lies in one cell."},
        {"Lucky Charm", "Turn one gem into a random special."},
        {"Reshuffle", "Mix up all the gems on the board."},
        {"Free Swap", "Swap two gems, match or no match."},
        {"Bomb Sweeper", "Remove every time bomb from the board."},
        {"Fuse", "Blast a wide area round one cell."}};
    for (int id = 1; const auto& [name, effect] : boosters) {
        out.Picture(Numbered("BuyItem/ui_Item_Des_%d.png", id), FitText(name, 300, 52, TextOn(kGold)));
        // The number steps on here, after its second use. Stepping in the line above would give a
        // name and its detail different numbers.
        out.Picture(Numbered("BuyItem/ui_Item_Detail_%d.png", id++), Paragraph(effect, 390, 80));
    }

    // The coin or diamond stands at the left, and the rest of the 200 wide face stays blank for a
    // price.
    const auto priceButton = [](const Drawing& currency) { return Button(200, 72, kGold).At(42, 41, currency); };
    out.Button("Chapter/ui_Chpater_Money_1.png", priceButton(Coin(44)));
    out.Button("Chapter/ui_Chpater_Dia_1.png", priceButton(Diamond(44)));
    out.CharMap("BuyItem/ui_Item_Number.png", 20, 35);
    out.Button("ChooseItemLayer/ui_ChooseItem_Plus_1.png", RoundButton(48, kGreen, Glyph(Symbol::Plus, 64, kGreen)));

    // The loop variable is a std::string, not auto, because auto would give a plain pointer and
    // the joins below would not compile.
    for (const std::string panel : {"AwardLayer", "VideoLayer", "AwardShowLayer"}) {
        out.Picture("Award/ui_" + panel + "_Des_Bg.png", Slot(420, 100));
        out.Picture("Recover/ui_" + panel + "_Diamond.png",
                    Drawing(200, 52).With(Pill(180, 42)).At(26, 26, Diamond(48)));
    }
    // Painted once and stored under two paths, so the two layers' lights stay alike.
    const Drawing light = Stack({Rays(420), Halo(300)});
    out.Picture("Award/ui_AwardLayer_Light.png", light);
    out.Picture("Award/ui_AwardShowLayer_Light.png", light);
}

// The functions above are local to this file and are reached only through this list, so a new one
// has no effect until it is added here.
const Recipes kRecipes{FreeGift, DailyLogin, LevelGiftBox, VideoReward, BoosterCard};

} // namespace
} // namespace art
