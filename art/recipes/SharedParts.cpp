// The parts that many screens share: speech bubbles, the network wait and the red dot.

#include "kit/Kit.h"

namespace art {
namespace {

// A bubble is opaque behind its text, since a copy of it hides what is not yet revealed.
void Bubbles(Book& out)
{
    // Lies on the face of a guide's speech panel.
    out.Picture("Chat/Speech.png", Box(526, 176, 22, kCream, {kCream.rim, 2}));
    out.Picture("Chat/Story.png", Board(620, 184));
}

void Network(Book& out)
{
    out.Picture("Daily/DailyRewards_Tips_InternetError.png",
                Tip("No connection. Please check your network and try again.", 520, 140));
    const auto caption = [](const std::string& text) { return Track(Text(text, 32)).At(0, -100).Blink(0.6, 1.2); };
    out.Animation("Daily/Network/NetworkLoading.ExportJson", 120, 120,
                  {Loop(1.2, {Spinner(110), caption("Connecting...")}), Loop(1.2, {Spinner(110)}),
                   Loop(1.2, {caption("Signing up...")}), Loop(1.2, {caption("Checking your code...")})});
}

void RedDot(Book& out)
{
    out.Picture("SelectStage/Select_RedDot.png", Badge(36));
    out.Font("SelectStage/Select_RedDotFont.fnt", 20, TextOn(kRed));
}

const Recipes kRecipes{Bubbles, Network, RedDot};

} // namespace
} // namespace art
