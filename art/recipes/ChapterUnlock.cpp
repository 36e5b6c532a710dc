// The chapter unlock panel, with its booster and award layouts.

#include "kit/Kit.h"

namespace art {
namespace {

// Draws the chapter unlock panel and the matching pieces of the award, recovery and purchase
// layouts. Small helpers fix the size of the ribbons, descriptions, shortage boards and help
// lines, so pictures of one kind can replace each other on screen without moving; the two recipes
// only supply words and icons. Change a size in a helper and its whole family changes.
Drawing Heading(const std::string& text)
{
    return Ribbon(360, 84, text);
}

Drawing Description(const std::string& text)
{
    return Paragraph(text, 370, 90, 27);
}

Drawing Shortage(const Drawing& currency, const std::string& text)
{
    // Heights count from the board's lower edge, so the currency at 236 stands above the text at
    // 144.
    return Board(420, 320, kRed).AtHeight(236, currency).AtHeight(144, Paragraph(text, 340, 84));
}

Drawing HelpLine(const Drawing& icon, const std::string& text)
{
    // An icon of 60 at 50 covers 20 to 80, and the text, 290 wide about 244, covers 99 to 389 of
    // the 400. A wider icon soon runs into the words.
    return Slot(400, 92).At(50, 46, icon).At(244, 46, Paragraph(text, 290, 80, 24, kBrownText, Align::Left));
}

void Chapter(Book& out)
{
    out.Picture("Chapter/ui_Chapter_Title.png", Heading("Next Chapter"));
    // The padlock is grouped with the island, so it bobs along while swaying by itself. A bob
    // takes 3, half the loop of 6, so the loop closes smoothly.
    out.Animation(
        "Chapter/Coming.ExportJson", 300, 300,
        {Loop(6, {SpinRays(330, kGold.light), Group({Track(Island(270, {"palm-tree", "castle", "deciduous-tree"})),
                                                     Track(Padlock(92)).At(0, -50).Wobble()})
                                                  .At(0, 16)
                                                  .Bob(8, 3)})});
    out.Button("Chapter/ui_Chapter_Help_1.png", RoundButton(64, kBlue, Text("?", 56, TextOn(kBlue))));
    out.Button("Chapter/ui_Chapter_Bonus_1.png", RoundButton(72, kBlue, Glyph(Symbol::Video, 64, kBlue)));
    out.Picture("Chapter/ui_Chapter_Help_Content.png",
                Board(480, 460, "Chapters")
                    .AtHeight(196, Column({HelpLine(Padlock(60), "Each chapter holds sixteen levels."),
                                           HelpLine(Coin(60), "Unlock it with coins or with diamonds."),
                                           HelpLine(VideoIcon(60), "Short of coins? Watch a video.")})));
    out.Picture("Chapter/ui_Chapter_No_Money.png", Shortage(CoinPile(90), "You do not have enough coins."));
    out.Picture("Chapter/ui_Chapter_No_Money_0.png", Shortage(Diamond(80), "You do not have enough diamonds."));
    out.Button("Chapter/ui_Chapter_Ok_1.png", Button(170, 68, kGreen, "OK"));
}

void OtherLayouts(Book& out)
{
    // Drawn by Heading as well, so it has the size of the titles below.
    out.Picture("Chapter/ui_Chapter_Ribbon.png", Heading(""));
    // Leaves room round a Description of 370 by 90: 15 at either side, 7 above and below.
    out.Picture("Award/ui_ChapterUnlockLayer_Des_Bg.png", Slot(400, 104));
    out.Picture("Award/ui_ChapterUnlockLayer_Chapter_Title.png", Heading("Chapter Clear"));
    out.Picture("Award/ui_ChapterUnlockLayer_Three_Star_Title.png", Heading("All Stars"));
    out.Picture("Award/ui_ChapterUnlockLayer_Level_Title.png", Heading("Level Reward"));
    out.Picture("Award/ui_ChapterUnlockLayer_Chapter_Des.png", Description("Your reward for finishing the chapter!"));
    out.Picture("Award/ui_ChapterUnlockLayer_Three_Star_Des.png",
                Description("Three stars on every level. Well done!"));
    out.Picture("Award/ui_ChapterUnlockLayer_Level_Des.png", Description("This level had a present for you!"));
    out.Button("Award/ui_ChapterUnlockLayer_OK_1.png", Button(220, 84, kGreen, "OK"));

    // The pill is shifted 6 right of the middle and covers 13 to 169 of the 170. The diamond
    // covers 2 to 46, so it overlaps the pill's left end.
    out.Picture("Recover/ui_ChapterUnlockLayer_Diamond.png",
                Drawing(170, 48).With(Pill(156, 38), 6).At(24, 24, Diamond(44)));
    out.CharMap("BuyItem/ui_Item_Number_1.png", 17, 20);
}

const Recipes kRecipes{Chapter, OtherLayouts};

} // namespace
} // namespace art
