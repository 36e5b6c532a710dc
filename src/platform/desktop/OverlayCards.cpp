/*
 * Shows the desktop Java side's questions, video and legal pages as cards on the overlay, and
 * reports how each one ends. Every public call but Quit goes through Show, which builds a Card or
 * refuses when one of that kind is already up, and then adds what is particular to that kind. A
 * button, the back key or the end of the video leads to Card::Close, which takes the card down and
 * hands the answer to the outcome stored in it.
 */
#include "platform/desktop/OverlayCards.h"

#include "engine/Engine.h"

#include <algorithm>

using namespace engine;

namespace desktop {
namespace {

// Shared by the balloon's flight and the progress bar, so that both finish together.
constexpr float kVideoSeconds = 3.0f;
constexpr Size kRoomNeeded{640, 900};
constexpr float kButtonHeight = 84;

// Show looks a card up by its tag, so the values must differ: each kind can be up once, while
// cards of different kinds may be up together.
enum CardTag : int { kTagVideo = 1, kTagPurchase, kTagLegalPage, kTagExit };

/// A board over a dimmed game. It takes every touch and key; its close button and the back key decline.
class Card : public ColorLayer {
public:
    Card(std::string picture, Screens::Outcome outcome)
        : ColorLayer(Color{20, 10, 50, 215}), m_picture(std::move(picture)), m_outcome(std::move(outcome))
    {
    }

    bool init() override
    {
        SwallowTouches();
        OnKey([this](Key key) {
            if (key == Key::Back) {
                Close(false);
            }
            return true;
        });

        // Shrinks the board on small screens and never enlarges it: a layer of 480 by 900 gives
        // min(1, 0.75, 1) = 0.75.
        const float scale = std::min({1.0f, Width() / kRoomNeeded.width, Height() / kRoomNeeded.height});
        m_pBoard = Add<Sprite>(m_picture).At(Center()).Scaled(0.85f * scale).Run(BackOut(ScaleTo(0.2f, scale)));
        AddButton("Desktop/Close", {m_pBoard->Width() - 38, m_pBoard->Height() - 70}, false);
        return true;
    }

    Node& Board() { return *m_pBoard; }

    void AddButton(const std::string& pictures, Vec2 at, bool accepts)
    {
        Board().Add<Menu>().Add<Button>(pictures + "_0.png", pictures + "_1.png", [=, this] { Close(accepts); }).At(at);
    }

    void Close(bool accepted)
    {
        // The card goes before the outcome runs, so an outcome that asks for another card of this
        // kind is not refused by Show. The exchange empties the member first, so a second Close
        // reports nothing; a legal page has no outcome at all.
        RemoveFromParent();
        if (const auto outcome = std::exchange(m_outcome, nullptr)) {
            outcome(accepted);
        }
    }

private:
    std::string m_picture;
    Screens::Outcome m_outcome;
    Handle<Sprite> m_pBoard;
};

/// Null while a card of the kind is up; its outcome will do for both callers.
Card* Show(CardTag kind, std::string picture, Screens::Outcome outcome = {})
{
    Node& overlay = Director::Current().Overlay();
    if (overlay.ChildByTag(kind)) {
        return nullptr;
    }
    return &overlay.Add(Make<Card>(std::move(picture), std::move(outcome)), 0, kind);
}

/// What the video shows: a balloon that crosses the islands.
void AddFilm(Node& board)
{
    const float middle = board.Width() / 2;
    // One bob takes 1.5 seconds and ends at the height where it began, so two fit into the three
    // seconds of the crossing.
    const Action bob = Sequence(SineInOut(MoveBy(0.75f, {0, 26})), SineInOut(MoveBy(0.75f, {0, -26})));
    board.Add<Sprite>("Desktop/Video_Balloon.png")
        .At(middle - 160, 400)
        .Run(MoveBy(kVideoSeconds, {320, 30}))
        .Run(Forever(bob));
}

/// A question with two answers side by side, the one that declines on the left.
void AddChoice(Card& card, const std::string& declines, const std::string& accepts)
{
    const float middle = card.Board().Width() / 2;
    card.AddButton(declines, {middle - 115, kButtonHeight}, false);
    card.AddButton(accepts, {middle + 115, kButtonHeight}, true);
}

} // namespace

void OverlayCards::ShowVideo(Outcome outcome)
{
    if (Card* card = Show(kTagVideo, "Desktop/Video.png", std::move(outcome))) {
        Node& board = card->Board();
        AddFilm(board);
        // Only a bar that has filled reports true. The close button and the back key end the video
        // early with false.
        board.Add<ProgressBar>("Desktop/Video_Progress.png")
            .At(board.Width() / 2, 176)
            .Run(Sequence(ProgressTo(kVideoSeconds, 100), Call([card] { card->Close(true); })));
    }
}

void OverlayCards::AskToPurchase(Outcome outcome)
{
    if (Card* card = Show(kTagPurchase, "Desktop/Purchase.png", std::move(outcome))) {
        AddChoice(*card, "Desktop/Cancel", "Desktop/Confirm");
    }
}

void OverlayCards::AskToQuit(Outcome outcome)
{
    if (Card* card = Show(kTagExit, "Desktop/Exit.png", std::move(outcome))) {
        AddChoice(*card, "Desktop/PlayOn", "Desktop/Quit");
    }
}

void OverlayCards::ShowLegalPage(LegalPage page)
{
    // Without an outcome, Ok and the close button both merely take the page down.
    if (Card* card = Show(kTagLegalPage, page == LegalPagePrivacy ? "Desktop/Privacy.png" : "Desktop/Agreement.png")) {
        card->AddButton("Desktop/Ok", {card->Board().Width() / 2, kButtonHeight}, true);
    }
}

void OverlayCards::Quit()
{
    Director::Current().Quit();
}

} // namespace desktop
