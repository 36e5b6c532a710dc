// The honours board.

#include "kit/Kit.h"

namespace art {
namespace {

// Paints the honours board in three steps: the board itself, the parts of one row, and the row's
// footer of rewards and progress. The rows are not painted into the board: a blank row, names,
// emblems, buttons and seal are separate pictures. Numbered names and emblems share one number per
// honour, and the reward pictures are numbered by their place in a list, so the order in those
// tables matters.
void HonoursBoard(Book& out)
{
    // The picture's size puts the top row under the guide's spotlight.
    out.Picture("Annor/DuzeZurez_Board.png", Drawing(514, 808)
                                                 .AtHeight(752, Row({Star(56), Emoji("trophy", 108), Star(56)}, 14))
                                                 .AtHeight(390, Board(514, 660, "Honours")));
    out.Button("Annor/DuzeZurez_Close_0.png", CloseButton(58));
}

void HonourRows(Book& out)
{
    // The strip along the foot is 34 high and centred at 21, so it covers 4 to 38. At 448 wide it
    // also keeps 4 from each side, clear of the row's 3 wide border.
    out.Picture(
        "Annor/DuzeZurez_List.png",
        Box(456, 170, 20, Vertical({0xffffff, 0xfff3da}), {kCream.rim, 3}).AtHeight(21, Box(448, 34, 16, 0xf3d9a8)));
    // The place in this table is the honour's number, from 1 for Island Hopper to 5 for Patron of
    // the Isles. New honours belong at the end.
    const std::tuple<const char*, const char*, Tone> honours[]{{"Island Hopper", "desert-island", kTeal},
                                                               {"Cloud Chaser", "kite", kBlue},
                                                               {"Sky Legend", "crown", kViolet},
                                                               {"Big Spender", "money-bag", kOrange},
                                                               {"Patron of the Isles", "gem-stone", kPink}};
    for (int id = 1; const auto& [name, emblem, tone] : honours) {
        out.Picture(Numbered("Annor/Honour_Name_%d.png", id), FitText(name, 186, 32, Flat(kViolet.dark), Align::Left));
        // The number steps on here, after the name has used it, so that name and emblem agree. The
        // layers go from the gold star to the coloured disc to the emoji.
        out.Picture(Numbered("Annor/Honour_Icon_%d.png", id++), StarShape(100, 14, 0.88, kGold, {kGold.rim, 2})
                                                                    .With(Disc(76, tone, {tone.rim, 2}))
                                                                    .With(Emoji(emblem, 56)));
    }
    // The same emoji at the same size, tinted for 0 and plain for 1, so one can replace the other
    // in place.
    out.Picture("Annor/DuzeZurez_Trophy_0.png", Emoji("trophy", 34).Tinted(0xdcc59c));
    out.Picture("Annor/DuzeZurez_Trophy_1.png", Emoji("trophy", 34));
    out.Button("Annor/DuzeZurez_Claim_0.png", Button(128, 62, kGreen, "Claim"));
    out.Button("Annor/DuzeZurez_Go_0.png", Button(128, 62, kBlue, "Go"));
    // The same size as the Claim button, so the twinkles cover just its face.
    out.Animation("Annor/actions/DuzeZurez.ExportJson", 128, 62, {Loop(2, {Twinkles(128, 62, 5, kSunlight)})});
    out.Picture("Annor/DuzeZurez_Seal.png", Seal(92, "DONE", kGreen).Rotated(-12));
    out.Picture("Annor/DuzeZurez_AchievementCompleted.png", Text("Achievement completed!", 22, kGreenText));
}

void HonourFooter(Book& out)
{
    out.Picture("Annor/DuzeZurez_Rewards.png", Text("Rewards", 20, kBrownText));
    // The order gives the picture's number: 1 coin, 2 heart, 3 endless heart, and then boosters 1
    // to 4 as 4 to 7.
    std::vector<Drawing> icons{Coin(30), Heart(32), EndlessHeart(34)};
    for (int booster = 1; booster <= 4; ++booster) {
        icons.push_back(Booster(booster, 34));
    }
    for (int number = 1; const Drawing& icon : icons) {
        // The count overlaps the picture's right edge.
        out.Picture(Numbered("Annor/DuzeZurez_RewardPic%d.png", number++), icon.On(48, 36));
    }
    // The row sets this font three points tight, which a thin space after each character gives back.
    FontOptions spaced;
    // Each listed character is replaced by itself plus the space: "5" becomes "5" and a thin
    // space. The std::string matters, since a loop over the bare literal would also visit its
    // closing null character. A character that is not listed here gets no extra room.
    for (const char character : std::string("0123456789xminh")) {
        spaced.substitutes.emplace_back(character, character + std::string("\u2009"));
    }
    out.Font("Annor/DuzeZurez_RewardsFont.fnt", 20, kWhiteText, spaced);
    out.Picture("Annor/DuzeZurez_Progress_0.png", BarTrack(140, 26));
    // Six less than the track both ways, so a rim of 3 shows.
    out.Picture("Annor/DuzeZurez_Progress_1.png", BarFill(134, 20, kGreen));
    out.Font("Annor/DuzeZurez_ProgressFont.fnt", 17);
}

const Recipes kRecipes{HonoursBoard, HonourRows, HonourFooter};

} // namespace
} // namespace art
