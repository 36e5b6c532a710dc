// The daily express, the settings with their language board, the update panel and the coming-soon notice.

#include "kit/Kit.h"

namespace art {
namespace {

/// These boards have content close under their top edge, so the ribbon is short and stands mostly above it.
Drawing CrownedBoard(double width, double frameHeight, const std::string& title, const Tone& frame = kViolet)
{
    constexpr double kOverhang = 40;
    // The extra 40 is added at the top only, so heights on the board still count from the frame's
    // lower edge. The ribbon is 86 high and centred 4 below the frame's top, so it reaches 39
    // above it and just fits. A frame of 556 gives a picture 596 high with the ribbon from 509 to
    // 595.
    return Drawing(width, frameHeight + kOverhang)
        .AtHeight(frameHeight / 2, Board(width, frameHeight, frame))
        .AtHeight(frameHeight - 4, Ribbon(360, 86, title));
}

/// A window on the sky, in a board's face.
Drawing SkyWindow(double width, double height, const Drawing& content, Daytime time = Daytime::Day)
{
    // The order matters: clouds, then content, then the mask that rounds the corners, then the
    // border. A border added before the mask could lose part of its line. The clouds overhang on
    // purpose: in a window 430 wide the left one is 172 wide around 51.6, so its outer part is cut
    // off.
    return Sky(width, height, time)
        .At(width * 0.12, height * 0.2, Cloud(width * 0.4))
        .At(width * 0.9, height * 0.3, Cloud(width * 0.34, 1))
        .With(content)
        .Masked(Box(width, height, 22, kWhite))
        .With(Box(width, height, 22, kClear, {kCream.rim, 3}));
}

/// The seven days in a row: those before `today` ticked.
Drawing WeekTrack(int today)
{
    std::vector<Drawing> days;
    for (int day = 1; day <= 7; ++day) {
        // For today = 3 this gives two ticks, a large orange 3 and small grey badges for 4 to 7.
        // The value should lie in 1 to 7: with 0 all badges are grey, and with 8 all are ticks and
        // no day stands out.
        days.push_back(day < today    ? CheckMark(42)
                       : day == today ? Badge(54, kOrange, std::to_string(day))
                                      : Badge(42, kGrey, std::to_string(day)));
    }
    // The thin slot lies behind the badges and reads as a line that joins them.
    return Row(days, 16).Over(Slot(370, 12));
}

void SkyExpress(Book& out)
{
    // The window covers heights 231 to 501. A reward centred at 400 then has its parcel at 338 and
    // its headline at 460, both inside the window, and its week's track at 188, below it. Moving
    // the window means moving these too. The plane keeps to the upper left corner, out of the
    // parcel's way.
    out.Picture("SkyExpress/SkyExpress_Board.png",
                CrownedBoard(510, 556, "Sky Express", kBlue)
                    .AtHeight(366, SkyWindow(430, 270, Drawing(430, 270).At(62, 216, Emoji("small-airplane", 84)))));

    // These follow LoginAward in GameEcnomic.xml.
    const std::vector<Drawing> parcels{
        Counted(CoinPile(160, 4), "x100"),
        Counted(Heart(160), "x2"),
        Counted(Booster(4, 160), "x1"),
        Counted(CoinPile(160, 9), "x200"),
        Counted(Booster(1, 160), "x1"),
        Counted(EndlessHeart(160), "30min"),
        Row({Counted(CoinBag(140), "x400"), Counted(Booster(2, 140), "x1")}, 16),
    };
    int day = 0;
    for (const Drawing& parcel : parcels) {
        // Raised before use, so the first parcel is day 1. The list holds seven, as many as
        // WeekTrack shows. An eighth would get a track with nothing but ticks.
        ++day;
        // Centred at 400 on the board, with the week's track at its foot.
        out.Picture(Numbered("SkyExpress/SkyExpress_Reward%d.png", day),
                    Drawing(440, 490)
                        .With(Rays(250, kWhite), 0, -56)
                        .With(parcel, 0, -62)
                        .With(Headline(Numbered("Day %d", day), 46), 0, 60)
                        .With(WeekTrack(day), 0, -212));
    }
    out.Button("SkyExpress/SkyExpress_Claim_0.png", Button(260, 92, kGreen, "Claim"));
    // The words are moved 84 left of the middle, which leaves the right part of the slot free for
    // the time in the font below.
    out.Picture("SkyExpress/SkyExpress_ShowTime.png",
                Slot(360, 64).On(360, 72).With(Text("Arrives in", 28, kBrownText), -84, 2));
    out.Font("SkyExpress/SkyExpress_ShowTimeFont.fnt", 34);
}

void Settings(Book& out)
{
    out.Picture("SettingLayer/Settings_Board.png", CrownedBoard(520, 668, "Settings"));
    out.Button("SettingLayer/Settings_Close_0.png", CloseButton());
    const auto entry = [](const Tone& tone, const char* label, const char* icon) {
        return Button(360, 76, tone, label, Emoji(icon, 48));
    };
    out.Button("SettingLayer/Settings_Btn_Fb_0.png", entry(kBlue, "Feedback", "speech-balloon"));
    out.Button("SettingLayer/Settings_Btn_Rate_0.png", entry(kBlue, "Rate us", "glowing-star"));
    out.Button("SettingLayer/Settings_Btn_Lauguage_0.png", entry(kBlue, "Language", "globe-showing-europe-africa"));
    out.Button("SettingLayer/Settings_Btn_GiftCode_0.png", entry(kGreen, "Gift code", "wrapped-gift"));

    constexpr double kSwitchSize = 84;
    // Only the first entry spells out std::pair, and the second takes its type from it. The name
    // goes into the path, so it has to match the files.
    for (const auto& [name, symbol] : {std::pair{"Sound", Symbol::Speaker}, {"Music", Symbol::Music}}) {
        const std::string stem = std::string("SettingLayer/Settings_Btn_") + name;
        out.Button(stem + "On_0.png", RoundButton(kSwitchSize, kBlue, Glyph(symbol, 64, kBlue)));
        // The off state is the same button in grey with a red slash on top, so the two states
        // differ in colour and in shape.
        out.Button(
            stem + "Off_0.png",
            RoundButton(kSwitchSize, kGrey, Glyph(symbol, 64, kGrey)).With(Glyph(Symbol::Slash, 62, kRed), 0, 3));
    }
    // The face is left without a glyph.
    out.Button("SettingLayer/SpeedUp_SettingsBtn_0.png", RoundButton(kSwitchSize, kGreen));
    out.Picture("SettingLayer/Settings_Tips_NewFeature.png", Tip("This feature is coming soon!"));
}

void Languages(Book& out)
{
    out.Picture(
        "SettingLayer/Match/Settings_Language_Board.png",
        CrownedBoard(520, 548, "Language").AtHeight(74, Text("More languages are on their way", 24, kBrownText)));
    int number = 0;
    // The names are written in their own scripts, so this file has to stay in UTF-8. The order
    // gives the button's number, and number 1, English, is the green one.
    for (const char* name : {"English", "中文", "日本語", "한국어", "Deutsch", "Français", "Español", "Português"}) {
        ++number;
        out.Button(Numbered("SettingLayer/Match/Settings_Language_Btn_%d_0.png", number),
                   Button(200, 72, number == 1 ? kGreen : kBlue, name));
    }
    // Larger than the 200 by 72 button, so that the tick can overlap its corner. Centred on the
    // button, the canvas puts the tick at the button's upper left, 8 in from its left edge.
    out.Picture("SettingLayer/Match/Settings_Language_Selected.png", Drawing(240, 110).At(28, 82, CheckMark(44)));
}

void Update(Book& out)
{
    // The canvas has the window's own size, 470 by 300, so the rocket and its rays land in the
    // window's middle.
    const Drawing launch = Drawing(470, 300).With(Rays(300, kWhite)).With(Emoji("rocket", 200));
    out.Picture("UpdateVersion/UpdateInfo_Board.png",
                CrownedBoard(552, 680, "Update")
                    .AtHeight(468, SkyWindow(470, 300, launch))
                    .AtHeight(270, Text("A new version is here!", 38, kGoldText))
                    .AtHeight(180, Paragraph("Download the latest Glimmix now. Your progress is kept.", 440, 110, 28)));
    out.Button("UpdateVersion/UpdateInfo_DownLoad_0.png", Button(280, 66, kGreen, "Download"));
    out.Button("UpdateVersion/UpdateInfo_Close_0.png", CloseButton());
    out.Picture("UpdateVersion/UpdateInfo_Progress_0.png", BarTrack(430, 48));
    // Twelve less than the track in both directions, which leaves a rim of 6 all round.
    out.Picture("UpdateVersion/UpdateInfo_Progress_1.png", BarFill(418, 36, kGreen));
    out.Picture("UpdateVersion/UpdateInfo_UpdateTxt.png", Text("Loading ", 24));
    out.Font("UpdateVersion/UpdateInfo_UpdateTxtFont.fnt", 24);
    out.Picture("UpdateVersion/UpdateInfo_ConnectFail_Board.png",
                Tip("The update cannot be reached. Please check your network.", 520, 140));
    out.Picture("UpdateVersion/UpdateInfo_AuthorityFail_Board.png",
                Tip("The update needs your permission to download.", 520, 140));

    // Spinner and text keep fixed places, so a change of message does not move the spinner. On the
    // 400 wide canvas it is centred 30 from the left edge. The list below numbers the messages: 0
    // for the network, 1 for permission.
    const auto waiting = [](const std::string& text) {
        return Loop(1.2, {Spinner(52, kViolet.dark).At(-170, 0), Track(Text(text, 28, kBrownText)).At(30, 0)});
    };
    out.Animation("UpdateVersion/actions/UpdateInfoAnimation.ExportJson", 400, 60,
                  {waiting("Checking the network..."), waiting("Waiting for permission...")});
}

void ComingSoon(Book& out)
{
    // Painted at the window's size, 420 by 220, with the island right of the middle and the pixie
    // left of it, so that neither covers the other's centre.
    const Drawing site =
        Drawing(420, 220).With(Island(200, {"building-construction"}), 70, 0).With(Pixie(170), -110, -6);
    out.Picture(
        "Comming/UpdateSoon_Board.png",
        CrownedBoard(500, 540, "Coming soon")
            .AtHeight(372, SkyWindow(420, 220, site, Daytime::Sunset))
            .AtHeight(206, Paragraph("New islands are being built. They arrive with the next update!", 420, 84)));
    out.Button("Comming/UpdateSoon_SeeYou_0.png", Button(260, 88, kGreen, "See you!"));
}

// Each function has to be named here to take part, since nothing else in this file calls it.
const Recipes kRecipes{SkyExpress, Settings, Languages, Update, ComingSoon};

} // namespace
} // namespace art
