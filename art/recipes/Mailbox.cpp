// The mailbox.

#include "kit/Kit.h"

namespace art {
namespace {

void MailBoard(Book& out)
{
    // The board is 650 high and centred at 365, so it covers 40 to 690 and leaves a clear strip of
    // 40 below.
    out.Picture("Mail/Mailbox_Background.png",
                Drawing(530, 690).AtHeight(365, Board(530, 650, "Mailbox")).At(267, 376, Slot(426, 402)));
    out.Picture("Mail/AeraMask.png", Box(414, 394, 16, kWhite));
    // Its centre lies 40 to the left of the list's window and 56 below it.
    const Color shade{0x5a2f12, 0.3};
    // Two bands, each darkest at its outer edge, so that rows seem to slip under the frame at the
    // top and bottom. Fading to the same colour at alpha 0 keeps the hue, and repeating the clear
    // stop ends the shade before the band does.
    out.Picture("Mail/shadow.png",
                Drawing(480, 510)
                    .At(275, 484, Box(400, 40, 14, Vertical({shade, shade.Alpha(0), shade.Alpha(0)})))
                    .At(275, 137, Box(400, 40, 14, Vertical({shade.Alpha(0), shade.Alpha(0), shade}))));
    out.Picture("Mail/Mailbox_Tips_2.png",
                Column({Emoji("open-mailbox-with-lowered-flag", 170), Text("No mail right now", 30, kBrownText)}, 16));
    out.Button("Mail/Mailbox_Btn_Close_1.0.png", CloseButton(68));
    out.Button("Mail/Mailbox_Btn_Aceept_All_1_0.png", Button(270, 80, kGreen, "Accept All"));
    out.Button("Mail/Mailbox_Btn_Send_All_1_0.png", Button(270, 80, kBlue, "Send All"));

    // Draws both faces of one tab, violet as 1.0 and gold as 1.1. The name is the label as well as
    // part of the path, so a new wording for the label would also rename the files.
    const auto tab = [&out](const std::string& name, const Drawing& icon) {
        const auto face = [&](const Tone& tone) {
            return Card(76, 100, tone).AtHeight(66, icon).AtHeight(27, Text(name, 22, TextOn(tone)));
        };
        out.Picture("Mail/Mailbox_Btn_" + name + "_1.0.png", face(kViolet));
        out.Picture("Mail/Mailbox_Btn_" + name + "_1.1.png", face(kGold));
    };
    tab("Gift", GiftBox(52).Closed());
    tab("Ask", Emoji("love-letter", 48));
}

void MailRows(Book& out)
{
    out.Picture("Mail/Mailbox_Mail_Background.png", Card(400, 92));
    out.Picture("Mail/Mailbox_Mail_Portrait_SE.png", Disc(70, kBlue, {kBlue.rim, 2}).With(Pixie(62)));
    // The place in the list sets the file number, counted from 1, so the order of the titles must
    // stay as it is.
    for (int number = 1; const char* title : {"From a friend", "A gift for you", "Help a friend"}) {
        out.Picture(Numbered("Mail/Mailbox_Mail_Title_%d.png", number++),
                    Drawing(170, 30).At(90, 13, FitText(title, 158, 26, Flat(kViolet.dark), Align::Left)));
    }
    out.Button("Mail/Mailbox_Btn_Send_1_0.png", Button(100, 58, kBlue, "Send"));
    out.Button("Mail/Mailbox_Btn_Use_1_0.png", Button(116, 58, kGreen, "Use", Heart(36)));
    // The first also serves every length that has no button of its own.
    const std::pair<const char*, const char*> periods[]{
        {"2_0", "Use"}, {"3_0", "3h"}, {"6_0", "6h"}, {"6_3", "30m"}, {"7_0", "1h"}};
    // A suffix is a fixed key and not a number of hours: 7_0 reads 1h and 6_3 reads 30m.
    for (const auto& [suffix, label] : periods) {
        out.Button(std::string("Mail/Mailbox_Btn_Use_") + suffix + ".png",
                   Button(116, 58, kGreen, label, EndlessHeart(36)));
    }

    const Drawing endless = EndlessHeart(150);
    // Here too the place is the number: 1 is 2h, 4 is the single life and 5 the endless heart
    // without a label. The list of temporaries lives until the loop ends, so holding each by
    // reference is enough.
    for (int number = 1; const Drawing& lives : {Counted(endless, "2h"), Counted(endless, "3h"), Counted(endless, "6h"),
                                                 Counted(Heart(150), "+1"), endless, Counted(endless, "1h")}) {
        out.Picture(Numbered("Mail/Mailbox_Lives_%d.png", number++), lives);
    }
    // The chime waits 0.05 so that the pop is heard first.
    out.Audio("sound/New/MailAddLife.mp3", sfx::Pop(2) + sfx::Chime({3, 5}).After(0.05));
    out.Audio("sound/New/ChooseUnlockedIsland.mp3", sfx::Refuse());
}

const Recipes kRecipes{MailBoard, MailRows};

} // namespace
} // namespace art
