#pragma once

#include "engine/nodes/Button.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Works the buttons that are its direct children: claims and swallows a touch on one, and fires it on release.
/// It starts at (0, 0). With SetTouchEnabled(false) its owner can pass it touches by hand.
class Menu : public Chainable<Menu, Layer> {
public:
    Menu();

    /// A disabled menu claims nothing, by hand either.
    Menu& SetEnabled(bool enabled);
    bool IsEnabled() const { return m_bEnabled; }
    Menu& SetSwallowsTouches(bool swallows);

    bool TouchBegan(const Touch& touch);
    void TouchMoved(const Touch& touch);
    void TouchEnded(const Touch& touch);
    void TouchCancelled();

    /// The foremost visible, enabled button at a point of the world.
    Button* ButtonAt(Vec2 world) const;

protected:
    void OnExit() override { TouchCancelled(); }

private:
    void Press(Button* button);

    TouchListener& m_listener;
    Handle<Button> m_pressed;
    bool m_bEnabled = true;
};

} // namespace engine
