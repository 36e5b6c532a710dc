// The cards that stand in for videos, purchases, legal pages and the exit dialog on a desktop.
#include "kit/Kit.h"

namespace art {
namespace {

// Draws the desktop cards for watching a video, confirming a purchase, quitting and reading the
// legal pages. The cards share one width and are stacked by AtHeight, which centres an item at a
// height above the card's foot. Buttons, the progress fill and the balloon are separate pictures,
// so the cards leave room for what goes on top of them.
constexpr double kWidth = 580;
// Leaves a margin of (580 - 490) / 2 = 45 at either side of the card.
constexpr double kTextWidth = 490;

// Hides the kit's own Cloud, which takes a second number, for calls within this namespace.
Drawing Cloud(double size)
{
    return Emoji("cloud", size).Tinted(kWhite, 0.7);
}

Drawing Film()
{
    // Serves twice: as the ground on which the scene is built and as the mask that trims it.
    const Drawing sky = Box(500, 370, 24, Vertical({0x4db4ff, 0xd4f1ff}));
    // Later items cover earlier ones, so the hills come before what stands on them. The right
    // hill's top is at -25 + 100 = 75 and the castle's foot at 115 - 60 = 55, so the castle does
    // not float.
    const Drawing scene = sky.At(420, 300, Emoji("sun", 100))
                              .At(90, 300, Cloud(120))
                              .At(290, 325, Cloud(80))
                              .At(110, -10, Oval(420, 200, kGreen))
                              .At(410, -25, Oval(400, 200, kGreen))
                              .At(410, 115, Emoji("castle", 120))
                              .At(60, 118, Emoji("deciduous-tree", 84))
                              .At(170, 100, Emoji("house-with-garden", 84));
    // The hills reach past the frame, and the mask cuts them back to its rounded corners. The
    // border is added after that, with a clear fill, so it is neither trimmed nor hides the scene.
    return scene.Masked(sky).With(Box(500, 370, 24, kClear, {kBlue.rim, 4}));
}

void Video(Book& book)
{
    const char* caption = "No adverts here, just the view.\nWatch to the end for your reward!";
    // From the top, the film covers heights 597 to 227, the bar 194 to 158 and the caption 140 to
    // 56, so nothing overlaps.
    book.Picture("Desktop/Video.png", Board(kWidth, 720, "Video", kBlue)
                                          .AtHeight(412, Film())
                                          .AtHeight(176, BarTrack(490, 36))
                                          .AtHeight(98, Paragraph(caption, kTextWidth, 84)));
    // Ten less than the track in width and height, which leaves 5 of the track showing all round.
    book.Picture("Desktop/Video_Progress.png", BarFill(480, 26, kGreen));
    book.Picture("Desktop/Video_Balloon.png",
                 Drawing(150, 190).At(82, 122, Emoji("balloon", 130)).At(48, 40, Emoji("wrapped-gift", 64)));
}

void Purchase(Book& book)
{
    const Drawing bags = Rays(250).With(Emoji("shopping-bags", 150));
    const char* note = "This is a pretend purchase.\nNothing is charged.";
    // The note ends at 200 - 50 = 150, which leaves the foot of the card free for buttons 80 high.
    book.Picture(
        "Desktop/Purchase.png",
        Board(kWidth, 580, "Purchase").AtHeight(365, bags).AtHeight(200, Paragraph(note, kTextWidth, 100, 34)));
    book.Button("Desktop/Cancel_0.png", Button(210, 80, kRed, "Cancel"));
    book.Button("Desktop/Confirm_0.png", Button(210, 80, kGreen, "Confirm"));
}

void Exit(Book& book)
{
    const Drawing wave = Rays(230).With(Emoji("waving-hand", 130));
    const char* note = "Leave the islands for now?\nYour progress is saved.";
    book.Picture("Desktop/Exit.png",
                 Board(kWidth, 560, "Quit").AtHeight(350, wave).AtHeight(195, Paragraph(note, kTextWidth, 100, 34)));
    book.Button("Desktop/PlayOn_0.png", Button(210, 80, kGreen, "Play on"));
    book.Button("Desktop/Quit_0.png", Button(210, 80, kRed, "Quit"));
}

Drawing LegalPage(const std::string& title, const std::string& icon, const std::string& text)
{
    // The text box covers 593 down to 143 and the icon's lower edge is at 605, just 12 above it. A
    // longer text needs a smaller size or a taller card.
    return Board(kWidth, 820, title)
        .AtHeight(655, Emoji(icon, 100))
        .AtHeight(368, Paragraph(text, kTextWidth, 450, 27, kBrownText, Align::Left));
}

void LegalPages(Book& book)
{
    // The compiler joins neighbouring literals with nothing between them, so a piece that breaks
    // in mid-sentence must end in a space.
    book.Picture("Desktop/Agreement.png",
                 LegalPage("User Agreement", "scroll",
                           "Glimmix is free to play and comes as it is, without warranty.\n\n"
                           "Purchases are pretend: nothing is ever charged.\n\n"
                           "Coins, prizes and cash rewards are play money. They have no value, and the game "
                           "itself pays nothing out.\n\n"
                           "Have fun, and take a break now and then."));
    // These sentences promise what the game stores and sends, so they must change whenever that
    // behaviour does.
    book.Picture("Desktop/Privacy.png",
                 LegalPage("Privacy Policy", "locked",
                           "Your progress is saved on this computer. There are no adverts and no tracking.\n\n"
                           "Nothing leaves this computer unless you name a server in settings.toml. That server "
                           "then gets your player number, level, video count, cash rewards and gift codes.\n\n"
                           "Delete the game's home folder to erase all that is kept here."));
    book.Button("Desktop/Ok_0.png", Button(220, 80, kGreen, "OK"));
}

void Shared(Book& book)
{
    book.Button("Desktop/Close_0.png", CloseButton());
    book.Picture("Desktop/Avatar.png", Box(96, 96, 0, kTeal).With(Emoji("fox", 74)));
}

const Recipes kRecipes{Video, Purchase, Exit, LegalPages, Shared};

} // namespace
} // namespace art
