// The wallet's two pages, the WeChat cash-out screen and its status page.

#include "kit/Kit.h"

namespace art {
namespace {

/// The full-screen pictures also cover the widest and the tallest window.
constexpr double kScreenWidth = 960;
// The status page measures down from this height, so its header stays at the top edge if the
// height changes.
constexpr double kScreenHeight = 1600;
// The grey background picture and the status page share this colour, so that the two screens
// match.
constexpr Color kPageColor{0xf1e6ff};

// Wordings that both cash-out screens use.
constexpr const char* kAccepted = "Your cash-out has been accepted. It is on its way to WeChat!";
// The two screens number their tips differently: this wording is tip 10 in the wallet and tip 2 on
// the WeChat screen. Only the text is shared, never the number.
constexpr const char* kTooLittle = "There is not enough in your wallet for this amount yet.";
constexpr const char* kInProcess = "This cash-out is still being processed.";
constexpr const char* kAlreadyPaid = "You have already cashed out this amount.";
constexpr const char* kFailed = "That did not work. Please try again later.";
constexpr const char* kUnknownPlayer = "We could not find your account.";
constexpr const char* kOpenIDTaken = "This WeChat account is linked to another player.";

// Both screens use this board. It is 560 by 280 and a wording's canvas is 500 by 180, so a wording
// leaves 60 to spare across and 100 up and down, where the line at the foot finds its room.
Drawing TipBoard()
{
    return Board(560, 280).AtHeight(48, Text("Tap to continue", 20, Flat(kCream.rim)));
}

// The paragraph is 40 smaller than its canvas each way. The canvas is the same size for every tip,
// however long the text, so that one tip can take the place of another.
Drawing Wording(const std::string& text)
{
    return Paragraph(text, 460, 140, 32).On(500, 180);
}

/// The game writes a number at (x, 110), after the first line.
Drawing WordingWithNumber(const std::string& before, double x, const std::string& below)
{
    // The first line's box runs from 36 to x - 34, whatever x is. For x = 317 it is 247 wide about
    // 159.5, so it ends at 283. The text is aligned right, so it stays next to the number even
    // when it is shorter than the box. x has to be above 70, or no width is left.
    const double width = x - 70;
    return Drawing(500, 180)
        .At(36 + width / 2, 110, FitText(before, width, 38, kBrownText, Align::Right))
        .AtHeight(62, Text(below, 30, kBrownText));
}

// With an icon of 110, a gap of 10 and a paragraph of 76, a notice comes to 196 high, which has to
// fit the canvas that the caller puts it on.
Drawing EmptyList(const Drawing& icon, const std::string& text)
{
    return Column({icon, Paragraph(text, 420, 76, 28)}, 10);
}

// The text begins at the left of its box, but a box is placed by its centre. To begin at a given
// edge, x must be that edge plus half the width: boxes 240 and 136 wide, put at x = 150 and x =
// 98, both begin at 30. Whoever changes a width must therefore move x by half the change.
Drawing Caption(const std::string& text, double width, double height, const TextStyle& style = kBrownText)
{
    return FitText(text, width, height, style, Align::Left);
}

void CashOutList(Book& out)
{
    // The balance is drawn apart from the panel, so the positions inside it count from the corner
    // of the red box and not from that of the board.
    const Drawing balance = Box(510, 160, 26, kRed, {kRed.rim, 4})
                                .At(66, 84, Rays(130).With(RedEnvelope(96)))
                                .At(265, 36, Text("Your balance", 26, TextOn(kRed)));
    // From the top down: the balance covers 498 to 658, the slot 66 to 466, and the line about
    // videos sits at 479 in the gap of 32 between them. Moving one of the three means checking the
    // others.
    out.Picture("NewRedEnvelope/Wallet_Panel.png",
                Board(586, 760, "Wallet")
                    .AtHeight(578, balance)
                    .AtHeight(479, Text("Watch videos to unlock each amount", 22, kBrownText))
                    .AtHeight(266, Slot(526, 400))
                    .AtHeight(46, Text("Cash-outs are paid to your WeChat account", 19, kBrownText)));
    // A little smaller than the slot of 526 by 400 on the panel, so that it stays inside the
    // slot's rim.
    out.Picture("NewRedEnvelope/Wallet_Mask.png", Box(520, 395, 18, kWhite));
    out.Button("NewRedEnvelope/Wallet_Close_0.png", CloseButton());
    out.Picture("NewRedEnvelope/Wallet_RecordBtn_0.png",
                Button(92, 78, kBlue, Column({Emoji("clipboard", 34), Text("Records", 18, TextOn(kBlue))}, 0)));
    out.CashFont("NewRedEnvelope/Wallet_TotalMonty_Font.fnt", 62);

    // At 500 wide, a card of the list leaves 10 free on either side of the mask, which is 520
    // wide.
    out.Picture("NewRedEnvelope/Wallet_MontyList_Panel.png",
                Card(500, 110).At(60, 76, Cash(56)).At(232, 76, Text("Videos watched", 22, kBrownText)));
    out.Button("NewRedEnvelope/Wallet_MontyList_Btn_0.png", Button(128, 66, kGreen, "Cash out"));
    // The same size and words as the green button, so that the grey one can stand in its place
    // without a shift.
    out.Picture("NewRedEnvelope/Wallet_MontyList_GreyBtn.png", Button(128, 66, kGrey, "Cash out"));

    // The list's notices are centred above its window, so these two hang from the middle of their canvas.
    const auto lowered = [](const Drawing& notice) { return Drawing(440, 520).AtHeight(110, notice); };
    // The notice, 196 high, is centred 110 above the foot of a canvas 520 high. It covers 12 to
    // 208, which is 150 below the canvas's middle and still clear of its lower edge.
    out.Picture("NewRedEnvelope/Wallet_GetListTips1.png",
                lowered(EmptyList(Emoji("hourglass-not-done", 110), "Fetching your rewards...")));
    out.Picture("NewRedEnvelope/Wallet_GetListTips3.png",
                lowered(EmptyList(CheckMark(110), "You have cashed out every amount. Well done!")));
}

void WalletTips(Book& out)
{
    // The numbers are part of the file names and are written out because they have gaps: 2 and 3
    // need room for a number and are made further down, and 13 is not made at all. A tip therefore
    // keeps its number when the lines are reordered.
    const std::pair<int, const char*> tips[] = {
        {1, "Watch more videos to unlock this amount."},
        {4, kOpenIDTaken},
        {5, "Cash-outs are not available right now."},
        {6, "Welcome back! We have restored the account linked to your WeChat."},
        {7, kAccepted},
        {8, kFailed},
        {9, kUnknownPlayer},
        {10, kTooLittle},
        {11, kInProcess},
        {12, "Cash-outs are suspended for your account."},
        {14, "We have not counted enough videos for this amount yet."},
        {15, "Your WeChat account could not be linked."},
        {16, kAlreadyPaid},
    };
    for (const auto& [number, text] : tips) {
        out.Picture(Numbered("NewRedEnvelope/Wallet_Tips_%d.png", number), Wording(text));
    }
    // The x handed over is also where the number will stand, so it depends on the length of the
    // first line: 317 leaves a box of 247 for this one, 366 a box of 296 for the next.
    out.Picture("NewRedEnvelope/Wallet_Tips_2.png",
                WordingWithNumber("Reach map stage", 317, "to cash out this amount."));
    out.Picture("NewRedEnvelope/Wallet_Tips_3.png",
                WordingWithNumber("Days still to play:", 366, "Come back tomorrow!"));
    out.Picture("NewRedEnvelope/Wallet_Tips_Bg.png", TipBoard());
    out.Font("NewRedEnvelope/Wallet_TipsFont.fnt", 36, kRedText);
}

void RecordPage(Book& out)
{
    // The footer lies on the board's face, which begins 30 up and 24 in, clear of the frame's corners and rivets, with
    // its own corners rounded to follow the face's.
    const Drawing footer = Box(482, 146, 30, kNight);
    // The captions stand in two columns that begin at 38 and 282, in rows at 152 and 115. The thin
    // rule at 80 parts them from the bottom row, where the cream field covers 257 to 487. All of
    // it has to stay on the footer, which covers 32 to 178 in height.
    out.Picture("NewRedEnvelope/Wallet_Record_Panel.png", Board(542, 640, "Records")
                                                              .AtHeight(105, footer)
                                                              .At(72, 152, Caption("Name", 68, 22, kPlainText))
                                                              .At(316, 152, Caption("Player", 68, 22, kPlainText))
                                                              .At(72, 115, Caption("Device", 68, 22, kPlainText))
                                                              .At(316, 115, Caption("Version", 68, 22, kPlainText))
                                                              .AtHeight(80, Box(466, 2, 1, kViolet.dark))
                                                              .At(372, 48, Box(230, 30, 12, kCream)));
    // Beginning where the captions above begin, it ends short of the help text.
    out.Picture("NewRedEnvelope/Wallet_Record_Help.png", Caption("Help", 62, 22, kPlainText));
    out.Picture("NewRedEnvelope/Wallet_Record_Mask.png", Box(520, 354, 12, kWhite));
    // On comes before At, so the caption's x counts from the canvas of 500 and not from the card,
    // which begins 8 further in. The caption begins at 92 - 60 = 32, which is 24 inside the card.
    out.Picture("NewRedEnvelope/Wallet_Record_ListPanel.png",
                Card(484, 100).On(500, 100).At(92, 70, Caption("Cash-out", 120, 30)));
    // The three states share one size, so that a row's layout does not depend on its state.
    out.Picture("NewRedEnvelope/Wallet_Record_ListWord_1.png", Tag(130, 44, "Paid", kGreen));
    out.Picture("NewRedEnvelope/Wallet_Record_ListWord_2.png", Tag(130, 44, "In process", kBlue));
    out.Picture("NewRedEnvelope/Wallet_Record_ListWord_3.png", Tag(130, 44, "Failed", kRed));
    out.CashFont("NewRedEnvelope/Wallet_Record_ListMontyFont.fnt", 30);
    out.Font("NewRedEnvelope/Wallet_Record_ListDateFont.fnt", 21, kBrownText);
    // Unlike the two notices of the cash-out list, this one is not lowered: its picture is just
    // the column itself.
    out.Picture("NewRedEnvelope/Wallet_GetListTips2.png", EmptyList(Emoji("clipboard", 110), "No cash-outs yet."));
}

Drawing BackButton()
{
    return RoundButton(64, kBlue, Glyph(Symbol::Left, 48, kBlue));
}

// The gold strip is 6 high and centred at 3, so it lies along the bar's lower edge for any height.
Drawing TitleBar(double height)
{
    return Box(kScreenWidth, height, 0, kViolet).AtHeight(3, Box(kScreenWidth, 6, 0, kGold));
}

void WeChatScreen(Book& out)
{
    out.Picture("RedEnvelope/RedEnvelope_GetCash_GrayBg.png", Box(100, 100, 0, kPageColor));
    // The two offsets of With count from the middle of the bar, unlike the heights, which count
    // from its foot. The envelope and the coins stand 230 to either side of the text.
    out.Picture("RedEnvelope/RedEnvelope_GetCash_Top.png", TitleBar(210)
                                                               .AtHeight(165, Text("Cash Out", 42))
                                                               .AtHeight(30, Text("Your balance in ¥", 22))
                                                               .With(RedEnvelope(96).Rotated(-12), -230, -34)
                                                               .With(CoinPile(104, 7), 230, -38));
    out.Font("RedEnvelope/RedEnvelope_GetCash_CashFont.fnt", 68, kGoldText);
    out.Button("RedEnvelope/RedEnvelope_GetCash_BackBtn_0.png", BackButton());
    out.Button("RedEnvelope/RedEnvelope_GetCash_RecordBtn_0.png", Button(136, 58, kBlue, "Records"));

    // Hangs from the top of a card 1280 high, so y here is 420 less than on the card.
    out.Picture("RedEnvelope/RedEnvelope_GetCash_TopBg.png", Drawing(640, 860)
                                                                 .AtHeight(568, Card(624, 136))
                                                                 .At(150, 608, Caption("Cash out to", 240, 28))
                                                                 .At(98, 553, Caption("WeChat", 136, 42, kGreenText))
                                                                 .At(170, 454, Caption("Choose an amount", 300, 34)));
    out.Picture("RedEnvelope/RedEnvelope_GetCash_LoginWechat_0.png", Button(128, 58, kGreen, "Link"));
    // Nothing is drawn here, so the picture is fully transparent and only its size counts. It is
    // as wide as the card above, 624, and slightly higher.
    out.Picture("RedEnvelope/RedEnvelopTouch.png", Drawing(624, 150));

    int degree = 0;
    // An amount's place in this list gives its file number, counted from 1, so putting one in the
    // middle renumbers those after it. The loop variable has to be a string and not a pointer, or
    // joining it to the currency sign would not compile.
    for (const std::string amount : {"0.3", "100", "150", "200", "500"}) {
        ++degree;
        // The first amount shows a red envelope; for the others the cash grows with the amount,
        // from 68 at the second to 80 at the fifth.
        const Drawing face =
            Row({degree == 1 ? RedEnvelope(70) : Cash(60 + 4 * degree), Text("¥" + amount, 52, kGoldText)});
        // The card of 304 by 124 keeps a margin of 6 at the sides and 4 above and below.
        out.Picture(Numbered("RedEnvelope/RedEnvelope_GetCash_Cash_%d_0.png", degree),
                    Card(304, 124).With(face, 0, 2).On(316, 132));
    }
    // The fill is clear, so the amount shows through the frame, which is 4 larger than the card
    // each way and so surrounds it by 2.
    out.Picture("RedEnvelope/RedEnvelope_GetCash_Cash_Select.png",
                Box(308, 128, 24, kClear, {kGreen.dark, 6}).At(280, 98, CheckMark(40)));
    // The heading's box is 300 wide about 150 and the paragraph's 600 about the middle, so both
    // begin at the left edge. The paragraph covers 11 to 181 in height and so holds its four lines
    // below the heading.
    out.Picture("RedEnvelope/RedEnvelope_GetCash_Detail.png",
                Drawing(600, 230)
                    .At(150, 208, Caption("Good to know", 300, 34))
                    .AtHeight(96, Paragraph("1. Link your WeChat account to be paid.\n"
                                            "2. You can cash out once a day.\n"
                                            "3. Each amount can be cashed out once.\n"
                                            "4. Every cash-out is reviewed before it is paid.",
                                            600, 170, 26, kBrownText, Align::Left)));
    out.Picture("RedEnvelope/RedEnvelope_GetCash_BottomBg.png", Box(kScreenWidth, 112, 0, kViolet));
    out.Button("RedEnvelope/RedEnvelope_GetCash_GetNow_0.png", Button(380, 86, kGreen, "Cash out now"));

    out.Picture("RedEnvelope/RedEnvelope_GetCash_TipBoard.png", TipBoard());
    int number = 0;
    // Here the order is the numbering: the first line becomes tip 1 and the last tip 13. A new
    // wording belongs at the end, since one put in between would shift the number of each tip
    // after it.
    for (const char* tip : {
             "Link your WeChat account first, so that we can pay you.",
             kTooLittle,
             "You can cash out once a day. Come back tomorrow!",
             kAlreadyPaid,
             kAccepted,
             kOpenIDTaken,
             "You have already linked another WeChat account.",
             kFailed,
             "Your WeChat account is linked!",
             "Your cash-out could not be paid.",
             kUnknownPlayer,
             kInProcess,
             "Your cash-out has been paid. Enjoy!",
         }) {
        out.Picture(Numbered("RedEnvelope/RedEnvelope_GetCash_Tip%d.png", ++number), Wording(tip));
    }
}

void StatusPage(Book& out)
{
    // Both pieces are placed by their middles. The bar is 148 high, so 74 below the top makes it
    // touch the top edge. The card, 144 high and 232 below the top, begins 12 under the bar.
    out.Picture(
        "RedEnvelope/RedEnvelope_Record_Bg.png",
        Box(kScreenWidth, kScreenHeight, 0, kPageColor)
            .AtHeight(kScreenHeight - 74, TitleBar(148).AtHeight(48, Text("Cash-out Records", 42)))
            .AtHeight(kScreenHeight - 232, Card(616, 144).At(160, 106, Caption("Amount in ¥, to WeChat", 280, 28))));
    out.Button("RedEnvelope/RedEnvelope_Record_BackBtn_0.png", BackButton());
    // The two captions are 24 high and 30 apart, so they share the 64 of the canvas without
    // touching.
    out.Picture("RedEnvelope/RedEnvelope_Record_ApplyTimeTxt.png",
                Drawing(86, 64).AtHeight(45, Caption("Applied", 86, 24)).AtHeight(15, Caption("Paid", 86, 24)));
    out.Font("RedEnvelope/RedEnvelope_Record_CashFont.fnt", 44, kGoldText);
    out.Font("RedEnvelope/RedEnvelope_Record_TimeFont.fnt", 22, kBrownText);
    out.Picture("RedEnvelope/RedEnvelope_Record_State_1.png", Tag(170, 44, "Paid", kGreen));
    out.Picture("RedEnvelope/RedEnvelope_Record_State_2.png", Tag(170, 44, "In process", kBlue));
    out.Picture("RedEnvelope/RedEnvelope_Record_State_3.png", Tag(170, 44, "Failed", kRed));
    // The wallet's records have no picture for this fourth state; there the states end at 3.
    out.Picture("RedEnvelope/RedEnvelope_Record_State_4.png", Tag(170, 44, "Rejected", kOrange));
}

// The five functions are reached only through this list.
const Recipes kRecipes{CashOutList, WalletTips, RecordPage, WeChatScreen, StatusPage};

} // namespace
} // namespace art
