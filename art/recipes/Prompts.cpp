// The rate prompt, the store channel's gift and the rising notices.

#include "kit/Kit.h"

namespace art {
namespace {

// The rays are put behind the pixie with Over, which lays a drawing on top of the one it is given.
void RatePrompt(Book& out)
{
    // Round brackets are needed here: they make five copies of one star, where braces would be
    // read as a list of two unlike things.
    const Drawing stars = Row(std::vector(5, Star(68)), 6);
    out.Picture("Rank/End_Like_Board.png",
                Board(520, 620, "Enjoying Glimmix?")
                    .AtHeight(425, Pixie(190, Mood::Cheering).Over(Rays(220, kGold.light)))
                    .AtHeight(290, stars)
                    .AtHeight(205, Paragraph("Rate us in the store and get a gift of coins!", 400, 76)));
    out.Button("Rank/End_Like_Close_0.png", CloseButton(68));
    out.Picture("Rank/End_Like_YES_0.png", Button(280, 90, kGreen, "Rate now"));
}

// The amounts, one booster, 20 coins and one life, are painted into the picture. If the gift
// itself changes, they have to be changed by hand.
void ChannelGift(Book& out)
{
    const Drawing goods =
        Row({Counted(Booster(3, 104), "x1"), Counted(Coin(104), "x20"), Counted(Heart(104), "x1")}, 26);
    out.Picture(
        "ZeluAward/BG.png",
        Board(550, 700, "VIP Gift")
            .AtHeight(530, Emoji("crown", 130).Over(Rays(170, kGold.light)))
            .AtHeight(370, Slot(450, 160).With(goods))
            .AtHeight(230, Paragraph("Start the game from the Game Centre and claim this gift every day!", 440, 84)));
    out.Button("ZeluAward/Close_1_0.png", CloseButton(68));
    out.Button("ZeluAward/GetAward_1_0.png", Button(300, 90, kGreen, "Claim"));
    out.Button("ZeluAward/GameCenter_1_0.png", Button(300, 90, kBlue, "Game Centre"));
    out.Picture("ZeluAward/AlreadyGet.png", Button(340, 90, kGrey, "See you tomorrow", CheckMark(52)));
}

void Notices(Book& out)
{
    out.Picture("Mail/Mailbox_Tips_1.png", Tip("Your lives are full!\nKeep this gift for later."));
    // This and the next three notices share one size, 380 by 80, so that they look alike whatever
    // their wording.
    out.Picture("ui_Notice_Coin.png", Tip("Not enough coins", 380, 80));
    out.Picture("ui_Notice_Diamond.png", Tip("Not enough diamonds", 380, 80));
    out.Picture("ui_Gun_Swap_Notice.png", Tip("Launcher swapped", 380, 80));
    out.Picture("ui_Item_Num_Notice.png", Tip("Not enough boosters", 380, 80));
    // The words are centred at 74 of the 320, which leaves the right of the pill bare.
    out.Picture("ui_YouGet.png", Pill(320, 48).At(74, 24, Text("You get", 26)));
    out.Picture("ui_Choose_Item_coin.png", Coin(42));
    // A gift box is a container that can be drawn in several states, so the closed one has to be
    // asked for.
    out.Picture("1.png", GiftBox(44).Closed());
    out.Picture("ui_x_1.png", Text("x", 26));
    out.CharMap("ui_number_alluse.png", 22, 32);
    out.Audio("Money.mp3", sfx::Coins(3));
}

const Recipes kRecipes{RatePrompt, ChannelGift, Notices};

} // namespace
} // namespace art
