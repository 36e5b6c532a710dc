#pragma once

#include "engine/nodes/Menu.h"

#include <vector>

namespace ui {

/// A window, placed by its lower-left corner, on rows that a drag anywhere on the screen moves up and down.
/// It works the menus among its rows itself, so a button fires only on a tap, and only inside the window.
class DragList : public engine::Chainable<DragList, engine::Node> {
public:
    explicit DragList(engine::Size window);

    /// Rows go in here. Its y is the list's offset.
    engine::Node& Rows() const { return m_rows; }

    /// The offsets that a drag can reach; a `high` below `low` counts as `low`. Moves to `low`, which shows the top.
    DragList& SetRange(float low, float high);
    /// Whether a quick drag glides on after the release.
    DragList& SetGlides(bool glides = true);

    float Offset() const { return m_rows.Y(); }
    /// Kept within the range.
    void SetOffset(float offset);

    /// Fires the button under the finger, for a guide that lies over the list and has taken the touch.
    void Tap(const engine::Touch& touch);

protected:
    std::optional<engine::Clip> Clipping() const override { return engine::Clip{}; }

private:
    void TouchBegan(const engine::Touch& touch);
    void TouchMoved(const engine::Touch& touch);
    void TouchEnded(const engine::Touch& touch);
    void MoveScorllTimeSheduler();
    engine::Menu* Press(const engine::Touch& touch);
    void Release();

    engine::Node& m_rows;
    engine::Handle<engine::Menu> m_pressed;
    float m_nScrollLow = 0;
    float m_nScrollHigh = 0;
    float m_fDragDistance = 0;
    float m_fVelocity = 0;
    bool m_bGlides = false;
    bool m_bBeganInside = false;
};

} // namespace ui
