/*
 * Follows one touch over the child buttons and keeps at most one of them pressed. Each move looks
 * up the button under the finger again, so a touch can slide from one button to another, and the
 * release fires the one pressed last. Changes of the pressed button go through Press, which
 * releases the old one first.
 */
#include "engine/nodes/Menu.h"

namespace engine {

Menu::Menu()
    : m_listener(OnTouch({.began = [this](const Touch& touch) { return TouchBegan(touch); },
                          .moved = [this](const Touch& touch) { TouchMoved(touch); },
                          .ended = [this](const Touch& touch) { TouchEnded(touch); },
                          .cancelled = [this] { TouchCancelled(); }}))
{
}

Menu& Menu::SetEnabled(bool enabled)
{
    m_bEnabled = enabled;
    return *this;
}

Menu& Menu::SetSwallowsTouches(bool swallows)
{
    m_listener.swallows = swallows;
    return *this;
}

Button* Menu::ButtonAt(Vec2 world) const
{
    Button* foremost = nullptr;
    for (Node* child : Children()) {
        auto* button = dynamic_cast<Button*>(child);
        const bool hit = button && button->IsEnabled() && button->IsShown() && button->HitTest(world);
        // Of buttons with equal z, the later child wins.
        if (hit && (!foremost || button->GlobalZ() >= foremost->GlobalZ())) {
            foremost = button;
        }
    }
    return foremost;
}

bool Menu::TouchBegan(const Touch& touch)
{
    TouchMoved(touch);
    // The touch is claimed only if the lookup just made has pressed a button.
    return static_cast<bool>(m_pressed);
}

void Menu::TouchMoved(const Touch& touch)
{
    Press(m_bEnabled ? ButtonAt(touch.location) : nullptr);
}

void Menu::TouchEnded(const Touch&)
{
    Button* button = m_pressed.Get();
    // The button is released before its callback runs, so the callback finds the menu with nothing
    // pressed.
    Press(nullptr);
    // The button may have been moved, hidden or its menu disabled since it was pressed.
    if (button && m_bEnabled && button->Parent() == this && button->IsShown()) {
        button->Activate();
    }
}

void Menu::TouchCancelled()
{
    Press(nullptr);
}

void Menu::Press(Button* button)
{
    if (m_pressed == button) {
        return;
    }
    if (m_pressed) {
        m_pressed->SetPressed(false);
    }
    m_pressed = button;
    if (button) {
        button->SetPressed(true);
    }
}

} // namespace engine
