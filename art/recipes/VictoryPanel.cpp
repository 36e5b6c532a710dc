/*
 * Draws the board for a won level with its banners, buttons and stars, the confetti and sounds
 * that go with them, and the pictures and fonts for cash rewards. Each recipe writes what it makes
 * into the Book it is given, under fixed file names, and the recipes share nothing else but
 * constants and small helpers. Wording that goes with a changing number is drawn without it, and
 * the digits are written as separate fonts. The list at the end is the one place that refers to
 * the recipes.
 */
#include "kit/Kit.h"

namespace art {
namespace {

constexpr double kBoardWidth = 560;

/// The level's number follows the word, so the word stands left of the middle.
Drawing Banner(const Tone& tone, const std::string& word)
{
    // The word is centred at 239, 61 to the left of the middle of the 600 wide canvas, while the
    // ribbon stays centred.
    return Drawing(600, 200).AtHeight(134, Ribbon(440, 100, "", tone)).At(239, 136, Text(word, 46, TextOn(tone)));
}

void Frame(Book& out)
{
    // The 520 high board is centred at 330 in a canvas of 680, so it covers 70 to 590. Heights
    // given inside the board are therefore 70 lower than in the finished picture: the slot at 212
    // ends up at 282.
    const Drawing face = Board(kBoardWidth, 520).AtHeight(212, Slot(440, 92));
    out.Picture("GameVictory/End_Board_Win.png",
                Drawing(kBoardWidth, 680).AtHeight(330, face.AtHeight(344, Beam(440, 70, 0xffd76a))));
    out.Picture("GameVictory/End_Board_Win_Banner.png", Banner(kGold, "Level"));
    // The ribbon has the size and height that Banner uses, on a canvas of the same width, so the
    // two line up when their bottom edges do.
    out.Picture("GameVictory/End_Board_Win_Portal.png",
                Drawing(600, 380)
                    .AtHeight(262, Rays(236, 0xd9b8ff).With(Emoji("cyclone", 150)).With(Sparkles(230, 190, 7)))
                    .AtHeight(134, Ribbon(440, 100, "", kTeal))
                    .At(222, 136, Text("Cleared", 40, TextOn(kTeal)))
                    .At(430, 136, Emoji("trophy", 56)));
    // Size 46 and the gold style match the word on the "Level" banner, so that number and word
    // read as one line; change them together.
    out.Font("GameVictory/End_LevelTxtFont.fnt", 46, TextOn(kGold));
    out.Font("GameVictory/End_ScoreFont.fnt", 44, kGoldText);
    out.Font("GameVictory/End_CoinFnt.fnt", 44, kGoldText);
    out.Font("GameVictory/End_DoubleRewards_Font.fnt", 36);
    out.Picture("GameVictory/End_Coin.png", Coin(64));

    out.Button("GameVictory/End_Close_0.png", CloseButton());
    out.Button("GameVictory/End_SmallReplay_0.png", SquareButton(92, kBlue, Glyph(Symbol::Replay, 64, kBlue)));
    out.Picture("GameVictory/End_Next_0.png", Button(216, 92, kGreen, "Next"));
    out.Button("GameVictory/End_tripleRewards_0.png",
               Button(216, 92, kBlue, Row({VideoIcon(54), Coin(46), Text("x3", 44, TextOn(kBlue))}, 4)));
}

void Stars(Book& out)
{
    struct Place {
        double size;
        double tilt;
    };
    // The outer stars lean by 18 degrees in opposite directions, and the middle one is larger and
    // upright.
    const Place places[] = {{140, -18}, {170, 0}, {140, 18}};
    int number = 0;
    for (const auto& [size, tilt] : places) {
        ++number;
        // The filled and the empty star get the same canvas, size and tilt, so one covers the
        // other exactly. Their files count from 1, but the sounds count from 0.
        const double canvas = size + 24;
        out.Picture(Numbered("GameVictory/End_Star%d.png", number), Star(size).On(canvas, canvas).Rotated(tilt));
        out.Picture(Numbered("GameVictory/End_EmptyStar_%d.png", number),
                    Star(size, kNight).On(canvas, canvas).Rotated(tilt));
        // The notes climb with each star: 2 and 5, then 4 and 7, then 6 and 9. The brackets delay
        // chime and thud together until 0.42, just after the whoosh of 0.4.
        out.Audio(Numbered("sound/ice_freeze%d.mp3", number - 1),
                  sfx::Whoosh(0.4).Gain(0.4) +
                      (sfx::Chime({number * 2, number * 2 + 3}) + sfx::Thud().Gain(0.5)).After(0.42));
    }
    // The sparkles are turned by 20 degrees, half of the 360 / 9 = 40 between them. Both bursts
    // are over before the animation ends at 0.7.
    out.Animation("GameVictory/WinStarShow.ExportJson", 260, 260,
                  {Once(0.7, {Flash(240), Shockwave(260, kSunlight), Burst(Star(30), 7, 130, 0.65),
                              Burst(Sparkle(34), 9, 100, 0.5).Turned(20)})});
}

void Celebrations(Book& out)
{
    out.Picture("GameVictory/End_NewRecordShow.png", Seal(130, "New\nrecord"));
    out.Audio("sound/NewRecord.mp3", sfx::Thud() + sfx::Fanfare(1).After(0.1));
    out.Audio("sound/cheers.mp3", Notes(Instrument::Applause, "C4 - - -", 0.4) + sfx::Shimmer().Gain(0.4));

    // A copy, so that the shorter duration does not touch the shared confetti settings.
    Emitter streamers = kConfettiRain;
    streamers.duration = 1.2;
    int number = 0;
    for (const Tone& tone : {kPink, kGold, kBlue}) {
        // The number goes up before it is used, so the files are Caidai1 to Caidai3, in the order
        // of the tones.
        out.Particles(Numbered("GameVictory/Caidai%d.plist", ++number), Box(12, 26, 3, tone).On(26, 26), streamers);
    }
}

void CashRewards(Book& out)
{
    out.Picture("SelectStage/Select_ShowProfile_Board.png", Drawing(150, 64).At(71, 34, Pill(142, 48)));
    out.CashFont("SelectStage/Select_ShowProfile_CashFont.fnt", 27);
    out.Picture("NewRedEnvelope/Red_SmallIcon.png", RedEnvelope(72));
    out.Audio("sound/RedEnvelopFly.mp3", (sfx::Rustle(0.12) + sfx::Pop(4).Gain(0.5)).Level(0.4));
    out.Audio("sound/GetRedEnvelopeMoney.mp3", sfx::Coins(4) + sfx::Ding(7).After(0.2));
    out.Button("GameVictory/End_Money_Btn_0.png", Button(76, 56, kGreen, Text("Cash\nout", 19, TextOn(kGreen))));

    out.Picture("GameVictory/End_Money_Title.png", Text("Cash rewards", 28, kBrownText));
    out.Picture("GameVictory/End_Money_Txt.png",
                FitText("Watch videos to unlock your next cash-out", 410, 24, kBrownText));
    out.Picture("GameVictory/End_Money_Red.png", RedEnvelope(80));
    // Gives both messages the same text area, so they keep one layout whatever the icon.
    const auto notice = [](const Drawing& icon, const std::string& text) {
        return Row({icon, Paragraph(text, 320, 72, 25)});
    };
    out.Picture("NewRedEnvelope/End_Money_Word1.png",
                notice(RedEnvelope(70), "Keep winning to collect more red envelopes!"));
    out.Picture("NewRedEnvelope/End_Money_Word2.png",
                notice(CheckMark(64), "You have cashed out every reward. Well done!"));
    out.ButtonTriple("GameVictory/End_Ad_Btn_0.png",
                     Button(96, 66, kBlue, Row({VideoIcon(44), Text("+", 34, TextOn(kBlue))}, 0)));

    out.CashFont("NewRedEnvelope/Wallet_MontyList_MontyFont.fnt", 28);
    out.Picture("NewRedEnvelope/Wallet_MontyList_Progress_0.png", BarTrack(170, 30));
    // As large as its track, so at full length it covers the track completely.
    out.Picture("NewRedEnvelope/Wallet_MontyList_Progress_1.png", BarFill(170, 30, kGreen));
    out.Font("NewRedEnvelope/Wallet_MontyList_Progress_Font.fnt", 21);
}

// New recipes for this panel have to be added here to be reached.
const Recipes kRecipes{Frame, Stars, Celebrations, CashRewards};

} // namespace
} // namespace art
