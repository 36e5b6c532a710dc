// The red envelope, its result page and the gift-code panel.

#include "kit/Kit.h"

namespace art {
namespace {

constexpr Tone kLacquer{0xff6a55, 0xd3203a, 0x7d0f26};
// The outline of the lettering is the rim colour of the lacquer, so the two change together.
constexpr TextStyle kOnLacquer{0xfff6d8, 0xffe2a0, kLacquer.rim};

// The gold line is 26 smaller than the paper each way and so runs 13 inside its edge. Its own fill
// is clear, which lets the lacquer show through.
Drawing Paper(double width, double height)
{
    return Box(width, height, 40, kLacquer, {kLacquer.rim, 5})
        .With(Box(width - 26, height - 26, 30, kClear, {kGold.light.Alpha(0.7), 2}));
}

// The plate is left blank, because the sum is set over it in one of the cash fonts made below.
Drawing AmountPlate(double width, double height)
{
    return Box(width, height, 30, kCream, {kGold.dark, 5});
}

// The layers depend on their order: the flap covers the paper and the rays, and the seal covers
// the flap. The flap is 290 high round the height 505, so its top meets that of the paper at 650.
// Its curve dips to (190 + 2 x 376 + 190) / 4 = 283 below that, at a height of about 367, and the
// seal at 372 sits on this tip.
Drawing Envelope()
{
    const Drawing flap = Path(480, 290, "M4 42 Q4 4 42 4 H438 Q476 4 476 42 V190 Q240 376 4 190 Z",
                              Vertical({0xff8468, 0xee3c44}), {kGold.dark, 6});
    const Drawing seal =
        Disc(150, Spherical(kGold), {kGold.rim, 5}).With(Ring(122, 4, kGold.light)).With(Text("¥", 92, TextOn(kGold)));
    return Drawing(480, 680)
        .AtHeight(325, Paper(480, 650))
        .AtHeight(370, Rays(400, kSunlight.Alpha(0.7)))
        .AtHeight(505, flap)
        .At(92, 290, CoinPile(110, 5))
        .At(388, 290, CoinPile(110, 5).Flipped())
        .AtHeight(372, seal)
        .AtHeight(400, Sparkles(420, 190, 8))
        .AtHeight(188, AmountPlate(380, 136));
}

void EnvelopePanel(Book& out)
{
    out.Picture("NewRedEnvelope/Red_Bg.png", Envelope());
    // The first word of a pair goes into the file name and the second is what the player reads, so
    // the wording can change freely but the first word can't.
    const std::pair<std::string, std::string> titles[] = {
        {"Daily", "Daily Envelope"},     {"Fly", "Flying Envelope"}, {"Level", "Level Envelope"},
        {"Lucky", "Lucky Envelope"},     {"Map", "Island Envelope"}, {"New", "Welcome Envelope"},
        {"Online", "Playtime Envelope"},
    };
    for (const auto& [name, title] : titles) {
        out.Picture("NewRedEnvelope/Red_Title_" + name + ".png", Ribbon(450, 88, title));
    }
    out.Picture("NewRedEnvelope/Red_Txt1.png", Text("You found some cash!", 38, kOnLacquer));
    // The first caption was made above in a larger size, so the count begins at 1 and is raised
    // before use: the three here become Red_Txt2, Red_Txt3 and Red_Txt4.
    int number = 1;
    for (const char* caption : {"Watch a video to keep it", "It goes into your wallet", "A gift to get you started"}) {
        out.Picture(Numbered("NewRedEnvelope/Red_Txt%d.png", ++number), Text(caption, 30, kOnLacquer));
    }
    out.CashFont("NewRedEnvelope/Red_MoneyFont.fnt", 92, kRedText);

    out.Button("NewRedEnvelope/Red_Claim_0.png", Button(300, 100, kGreen, "Claim"));
    out.Button("NewRedEnvelope/Red_VideoClaim_0.png", Button(320, 100, kBlue, "Claim", VideoIcon(60)));
    out.Button("Daily/DailyRewards_Video_0.png", Button(320, 100, kBlue, "Claim x3", VideoIcon(60)));
    // The same size as the blue button with the video icon, so it can take that button's place
    // without a shift.
    out.Picture("NewRedEnvelope/Red_VideoClaim_Loading.png", Button(320, 100, kGrey, "Loading..."));
    // Bare words would give a picture as wide as they are. A canvas of 240 by 64 gives this choice
    // and the next the same size.
    out.Button("NewRedEnvelope/Red_TxtClaim_0.png", Text("Just claim", 32).On(240, 64));
    out.Picture("NewRedEnvelope/Red_Giveup_0.png", Text("No, thanks", 32).On(240, 64));
    out.Button("NewRedEnvelope/Red_Close_0.png", CloseButton(68));

    out.Animation("RedEnvelope/actions/RedEnvelopeAnimation.ExportJson", 170, 170,
                  {Loop(1.2, {Spinner(170, kSunlight), Track(RedEnvelope(84)).Wobble(10, 0.6)})});
}

void ResultPage(Book& out)
{
    // The caption is 212 wide round 200 and set to the right, so its yen sign stays close to 306
    // whatever the wording, and a total written from there follows on directly. The plate has a
    // yen sign of its own at the left, in the same red as the font for the sum.
    out.Picture("RedEnvelope/RedEnvelope_Board_After.png",
                Drawing(500, 420)
                    .AtHeight(195, Paper(500, 390))
                    .AtHeight(378, Ribbon(380, 80, "You received"))
                    .AtHeight(270, AmountPlate(400, 108).At(52, 52, Text("¥", 56, kRedText)))
                    .At(200, 189, FitText("Your balance  ¥", 212, 36, kOnLacquer, Align::Right)));
    out.Font("RedEnvelope/RedEnvelope_Board_After_NowCashFont.fnt", 76, kRedText);
    out.Font("RedEnvelope/RedEnvelope_Board_After_TotalCashFont.fnt", 32, kOnLacquer);
    out.Button("RedEnvelope/RedEnvelope_Board_CashOut_0.png", Button(280, 90, kGreen, "Cash out"));
    out.Button("RedEnvelope/RedEnvelope_Board_Close_0.png", CloseButton(56));
    out.Picture("RedEnvelope/RedEnvelope_NativeAdsBg.png", Board(580, 400).At(74, 352, Tag(64, 32, "Ad", kGrey)));
}

void GiftCodes(Book& out)
{
    // The caption and its link hang below the frame.
    out.Picture("Code/Settings_GiftCode_Board.png",
                Drawing(520, 540)
                    .AtHeight(308, Board(520, 464, "Gift Code"))
                    .AtHeight(220, Rays(230).With(GiftBox(160, kPink).Closed()))
                    .At(130, 180, CoinPile(96, 6))
                    .At(392, 180, Heart(76))
                    .AtHeight(230, Sparkles(380, 150, 7, kSunlight))
                    .AtHeight(320, Text("Type your code and claim your gift", 23, kBrownText)));
    out.Picture("Code/Settings_GiftCode_Text_Blank.png", Box(250, 62, 14, kWhite, {kCream.rim, 3}));
    out.Button("Code/Settings_GiftCode_Claim_0.png", Button(130, 70, kGreen, "Claim"));
    // "Visit" is set to the right of its space and the blue words of the next picture to the left
    // of theirs, so that the two read as one sentence when placed side by side. The blue part is
    // separate because it is a button.
    out.Picture("Code/Settings_GiftCode_Txt1.png",
                Drawing(420, 76)
                    .AtHeight(56, Text("Looking for more codes?", 24))
                    .At(122, 24, FitText("Visit", 100, 30, kWhiteText, Align::Right)));
    out.Button("Code/Settings_GiftCode_PageSite_0.png", FitText("our web page", 156, 30, kBlueText, Align::Left));

    // The place in the list is the number in the file name: "This code has expired." is the sixth
    // and becomes Code_Notice_6.png. Add new notices at the end, or those after them are
    // renumbered.
    int number = 0;
    for (const char* notice : {
             "Something went wrong. Please try again later.",
             "This code needs another version of the game.",
             "This code is for another edition of the game.",
             "This code has been used up.",
             "This code is not valid yet.",
             "This code has expired.",
             "You have already claimed this code.",
             "We could not find your account.",
             "That is not a gift code. Please check it and try again.",
         }) {
        out.Picture(Numbered("Code/Code_Notice_%d.png", ++number), Tip(notice, 520, 140));
    }
}

const Recipes kRecipes{EnvelopePanel, ResultPage, GiftCodes};

} // namespace
} // namespace art
