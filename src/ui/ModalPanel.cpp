/*
 * Runs the life of a panel: it claims touches, brings a board in with an action, and closes
 * through an optional exit action, a callback and its own removal. The board and the mask are kept
 * in handles so that the exits can act on them. SlideOut and ShrinkOut go through CloseAfter, and
 * closing starts in BeginClosing, which lets just the first request through.
 */
#include "ui/ModalPanel.h"

#include "ui/Animations.h"
#include "ui/Screen.h"

#include <limits>

using namespace engine;

namespace ui {
namespace {

constexpr float kBoardX = kDesignSize.width / 2;

} // namespace

ModalPanel::ModalPanel()
{
    OnTouch({
        .began = [this](const Touch&) { return !m_bParked || m_bSwallowsWhileParked; },
        .ended = [this](const Touch& touch) { OnTouchEnded(touch); },
    });
}

Sprite& ModalPanel::Dim(const MaskStyle& style)
{
    m_mask = AddMask(*this, style);
    return *m_mask;
}

Sprite& ModalPanel::AddBoard(Picture picture, Vec2 at, const BoardEntry& entry)
{
    PlaySound(entry.sound);
    m_board = AddSprite(*this, std::move(picture), at, entry.z, entry.tag);
    return *m_board;
}

Sprite& ModalPanel::DropIn(Picture picture, float restY, const BoardEntry& entry)
{
    return AddBoard(std::move(picture), Design(kBoardX, entry.fromY), entry)
        .Run(Sequence(Swing(Design(kBoardX, restY)), Call(entry.onArrived)));
}

Sprite& ModalPanel::PopIn(Picture picture, float y, const BoardEntry& entry)
{
    return AddBoard(std::move(picture), Design(kBoardX, y), entry)
        .Scaled(0.95f)
        .Run(Sequence(Pulse(1.05f, 0.1f, 0.2f), Call(entry.onArrived)));
}

bool ModalPanel::BeginClosing()
{
    // exchange sets the flag and returns the old value: false for the first caller, which goes on,
    // true for later ones.
    if (std::exchange(m_bClosing, true)) {
        return false;
    }
    // An empty node at the highest z takes the touches, so the buttons cannot fire during the
    // exit. It lets them pass while the panel is parked.
    Add<Node>().Z(std::numeric_limits<int>::max()).OnTouch({.began = [this](const Touch&) { return !m_bParked; }});
    return true;
}

bool ModalPanel::CloseNow(Callback<> then)
{
    if (!BeginClosing()) {
        return false;
    }
    then();
    RemoveFromParent();
    return true;
}

bool ModalPanel::CloseAfter(Action boardExit, Callback<> then)
{
    if (!HasBoard()) {
        return CloseNow(std::move(then));
    }
    // Checked before the board is touched, so a second request cannot cut off an exit that is
    // running.
    if (!BeginClosing()) {
        return false;
    }
    // A board that is still arriving turns round, and does not report its arrival.
    m_board->StopAllActions();
    m_board->Run(Sequence(std::move(boardExit), Call([this, then = std::move(then)] {
                              then();
                              RemoveFromParent();
                          })));
    return true;
}

bool ModalPanel::SlideOut(Callback<> then, float toY)
{
    return CloseAfter(Swing(Design(kBoardX, toY)), std::move(then));
}

bool ModalPanel::ShrinkOut(Callback<> then)
{
    constexpr float kSeconds = 0.1f;
    if (!CloseAfter(ScaleTo(kSeconds, 0.7f), std::move(then))) {
        return false;
    }
    if (m_mask) {
        // A fade-in still under way would work against the fade that follows.
        m_mask->StopAllActions();
        m_mask->Run(FadeTo(kSeconds, 10));
    }
    return true;
}

void ModalPanel::Park(Vec2 position)
{
    m_bParked = true;
    SetPosition(position);
}

void ModalPanel::ParkUntil(std::string_view notification, Callback<> onBack)
{
    Park();
    Observe(notification, [this, onBack = std::move(onBack)] {
        // Unparked first, so that onBack finds the panel in place and may park it again.
        Unpark();
        onBack();
    });
}

void ModalPanel::Unpark()
{
    m_bParked = false;
    SetPosition({});
}

} // namespace ui
