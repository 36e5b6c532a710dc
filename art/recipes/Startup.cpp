// The first scenes: consent, the splash, and the board for a damaged save.

#include "kit/Kit.h"

namespace art {
namespace {

// The text is fitted into 150 by 30, but the underline stays 140 wide whatever the text, so a
// short label gets a line longer than itself. Offsets in With count from the middle and upwards,
// so -15 puts the line under the words.
Drawing Link(const std::string& text)
{
    constexpr Color kLinkBlue{0x1f6fd6};
    return Drawing(152, 52).With(FitText(text, 150, 30, Flat(kLinkBlue))).With(Box(140, 2.5, 1, kLinkBlue), 0, -15);
}

Drawing Promise(const std::string& icon, const std::string& text)
{
    // At places middles, measured from the bottom left. The 60 wide icon covers x 22 to 82 and the
    // 384 wide text 100 to 484, which leaves 12 before the slot's right edge at 496.
    return Slot(496, 88).At(52, 44, Emoji(icon, 60)).At(292, 44, Paragraph(text, 384, 76, 25, kBrownText, Align::Left));
}

/// A small board with an illustration over a few lines, which a tap dismisses.
Drawing Notice(const std::string& title, const std::string& icon, const std::string& text, const std::string& hint)
{
    return Board(540, 460, title)
        .AtHeight(298, Emoji(icon, 104))
        .AtHeight(168, Paragraph(text, 450, 140, 28))
        .AtHeight(62, Text(hint, 24, Flat(0x7a4fd6)));
}

void Consent(Book& book)
{
    const Drawing promises = Column({Promise("floppy-disk", "Your progress is saved on this device."),
                                     Promise("id-button", "A player number keeps track of your rewards."),
                                     Promise("shield", "Nothing is ever bought without asking you first.")},
                                    10);
    // The column of promises is 3 * 88 + 2 * 10 = 284 high. Centred on 364 it reaches from 222 to
    // 506, between the heading and the line about the agreement. A fourth promise would run into
    // both. The sentence "Please read the" stops short here because the two links that finish it
    // are pictures of their own.
    book.Picture("MainMenuLayer/InfoProtection_Panel.png",
                 Board(580, 680, "Welcome!")
                     .AtHeight(546, FitText("Before you play Glimmix", 480, 44, kBrownText))
                     .AtHeight(364, promises)
                     .At(124, 166, FitText("Please read the", 168, 30, kBrownText))
                     .AtHeight(122, Box(496, 2, 1, Color(0xd9a85c, 0.6))));
    book.Picture("MainMenuLayer/InfoProtection_User.png", Link("User Agreement"));
    book.Picture("MainMenuLayer/InfoProtection_Privacy.png", Link("& Privacy Policy"));
    book.Picture("MainMenuLayer/InfoProtection_NO_0.png", Button(200, 54, kRed, "Decline"));
    book.Picture("MainMenuLayer/InfoProtection_OK_0.png", Button(200, 54, kGreen, "Agree"));
    book.Picture("MainMenuLayer/InfoProtection_Tips0.png",
                 Notice("Are you sure?", "scroll",
                        "Glimmix can only be played once you agree to the User Agreement and the Privacy Policy. "
                        "Declining again closes the game.",
                        "Tap to go back"));
}

void DataError(Book& book)
{
    book.Picture("SelectStage/SysTip_ErrorData.png",
                 Notice("Save Error", "warning",
                        "Your saved game was changed from outside. Your level, coins and boosters will be restored "
                        "if possible, or else reset.",
                        "Tap to restart"));
}

/// Gems rain into one spot, and a diamond springs from it above the name.
Movement LogoReveal()
{
    // Height above the middle of the animation where the gems meet. The rays, the explosion and
    // the diamond use it too, so that they share one centre.
    constexpr double kGemHeight = 70;
    // Second at which every gem arrives. What follows is timed from it, so moving it moves the
    // whole ending; it has to stay above 0.24, the start of the last gem.
    constexpr double kLanding = 0.6;
    constexpr int kColours = 7;

    std::vector<Track> tracks{
        Track(Rays(560, 0xc9adff)).Rotation({{0, 0}, {2.1, 50}}).At(0, kGemHeight).FadeIn(kLanding, 0.4)};
    for (int i = 0; i < kColours; ++i) {
        // Gems start 0.04 apart but fly for kLanding - start, so they land together: the first
        // takes 0.6, the last starts at 0.24 and takes 0.36.
        const double start = 0.04 * i;
        // Stepping by 3 modulo 7 visits each column once in a mixed order: -270, 0, 270, -90, 180,
        // -180, 90. This works because 3 and 7 have no common factor; another number of colours
        // needs that checked, and the -3 that centres the columns changed.
        const double fromX = (i * 3 % kColours - 3) * 90.0;
        tracks.push_back(Track(Gem(i + 1, 64))
                             .Fly(fromX, 560, 0, kGemHeight, start, kLanding - start, Ease::In)
                             .ShowBetween(start, kLanding));
    }
    tracks.push_back(Explosion(340, kBlue).At(0, kGemHeight).Delayed(kLanding));
    tracks.push_back(Track(Emoji("gem-stone", 200).Glow(0x9fe4ff, 14)).At(0, kGemHeight).Pop(kLanding));
    tracks.push_back(Track(Headline("Glimmix", 92)).At(0, -100).Pop(kLanding + 0.2));
    tracks.push_back(Track(Text("S T U D I O", 30, Flat(0xdccbff))).At(0, -178).FadeIn(kLanding + 0.45, 0.3));
    tracks.push_back(Group({Twinkles(460, 380, 9)}).FadeIn(kLanding));
    return Once(2.1, tracks);
}

void Splash(Book& book)
{
    book.Picture("Loading/TeamLogo_Bg.png", Box(640, 960, 0, Vertical({0x24165c, 0x4a2ca6, 0x24165c})));
    book.Animation("Loading/StudioLogoAni.ExportJson", 520, 440, {LogoReveal()});
}

void MagicBook(Book& book)
{
    book.Picture(
        "Story/MagicBook_Page.png",
        Box(520, 720, 14, Horizontal({0xe9cf9c, 0xfff6e0, 0xfffaf0, 0xffefcf}), {kCream.rim, 4})
            .With(Box(460, 660, 10, kClear, {kGold.dark, 3}))
            .AtHeight(470, Stack({Halo(340), Emoji("castle", 230)}))
            .AtHeight(270, Text("Once upon a time", 44, kBrownText))
            .AtHeight(
                160, Paragraph("high above the clouds, the islands glimmered with gems of every colour...", 400, 130)));
}

// Nothing outside the unnamed namespace can name this object, so its effect comes from being
// constructed. A recipe missing from the list is not reached.
const Recipes kRecipes{Consent, DataError, Splash, MagicBook};

} // namespace
} // namespace art
