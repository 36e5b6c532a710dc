/*
 * Scrolls a node of rows under the finger and decides itself whether a touch was a tap or a drag.
 * A listener in front of the rows feeds TouchBegan, TouchMoved and TouchEnded, which work the
 * rows' menus by hand through Press and Release. A quick release can hand the movement to a timer
 * that slows it down.
 */
#include "ui/DragList.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace ui {
namespace {

constexpr float kTapSlop = 10;
constexpr float kGlideSpeed = 10;
constexpr float kRestSpeed = 0.1f;
constexpr float kFriction = 0.95f;
constexpr const char* kGlideTimer = "glide";

/// Front first.
void CollectMenus(const Node& node, std::vector<Menu*>& menus)
{
    for (Node* child : node.Children()) {
        if (auto* menu = dynamic_cast<Menu*>(child)) {
            // A menu met later in the walk goes ahead of those before it, so Press offers it the
            // touch first.
            menus.insert(menus.begin(), menu);
        }
        CollectMenus(*child, menus);
    }
}

std::vector<Menu*> MenusIn(const Node& node)
{
    std::vector<Menu*> menus;
    CollectMenus(node, menus);
    return menus;
}

} // namespace

DragList::DragList(Size window) : m_rows(Add<Node>())
{
    SetContentSize(window);
    // In front of the rows, so that it hears a touch before their menus could.
    Add<Node>().Z(1).OnTouch({
        .began =
            [this](const Touch& touch) {
                TouchBegan(touch);
                return true;
            },
        .moved = [this](const Touch& touch) { TouchMoved(touch); },
        .ended = [this](const Touch& touch) { TouchEnded(touch); },
        .cancelled = [this] { Release(); },
        .swallows = false,
    });
}

DragList& DragList::SetRange(float low, float high)
{
    m_nScrollLow = low;
    // Keeps low <= high, which std::clamp requires; a range of 0 to -50 becomes 0 to 0 and the
    // list stays put.
    m_nScrollHigh = std::max(low, high);
    SetOffset(low);
    return *this;
}

DragList& DragList::SetGlides(bool glides)
{
    m_bGlides = glides;
    return *this;
}

void DragList::SetOffset(float offset)
{
    m_rows.SetY(std::clamp(offset, m_nScrollLow, m_nScrollHigh));
}

void DragList::Tap(const Touch& touch)
{
    if (Menu* menu = Press(touch)) {
        menu->TouchEnded(touch);
    }
}

void DragList::TouchBegan(const Touch& touch)
{
    // Repeated for each touch, so that menus in rows added since the last one are switched off
    // too; otherwise they could answer touches on their own.
    for (Menu* menu : MenusIn(m_rows)) {
        menu->SetTouchEnabled(false);
    }
    StopTimer(kGlideTimer);
    m_fDragDistance = 0;
    m_fVelocity = 0;
    m_bBeganInside = HitTest(touch.location);
    m_pressed = Press(touch);
}

void DragList::TouchMoved(const Touch& touch)
{
    m_fVelocity = touch.Delta().y;
    m_fDragDistance += std::abs(m_fVelocity);
    SetOffset(Offset() + m_fVelocity);
    // The distance sums movement both ways: 6 up and 6 down make 12, which ends the press although
    // the list is back where it was.
    if (m_fDragDistance >= kTapSlop) {
        Release();
    }
}

void DragList::TouchEnded(const Touch& touch)
{
    // The button is looked up again, since some lists rebuild their rows while the finger is down.
    Release();
    if (m_fDragDistance < kTapSlop) {
        // A touch that began outside the window fires nothing, even if it ends on a button.
        if (m_bBeganInside) {
            Tap(touch);
        }
    } else if (m_bGlides && std::abs(m_fVelocity) > kGlideSpeed) {
        Every(0.01f, kGlideTimer, [this] { MoveScorllTimeSheduler(); });
    }
}

void DragList::MoveScorllTimeSheduler()
{
    const float wanted = Offset() + m_fVelocity;
    SetOffset(wanted);
    m_fVelocity *= kFriction;
    // The offset differs from the wanted one when SetOffset has clamped it, so the glide ends at
    // the edge of the range. Away from the edges a speed of 20 falls below 0.1 after 104 ticks.
    if (Offset() != wanted || std::abs(m_fVelocity) < kRestSpeed) {
        StopTimer(kGlideTimer);
    }
}

Menu* DragList::Press(const Touch& touch)
{
    if (!HitTest(touch.location)) {
        return nullptr;
    }
    for (Menu* menu : MenusIn(m_rows)) {
        if (menu->TouchBegan(touch)) {
            return menu;
        }
    }
    return nullptr;
}

void DragList::Release()
{
    if (m_pressed) {
        m_pressed->TouchCancelled();
    }
    m_pressed.Reset();
}

} // namespace ui
