#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A window, placed by its corner, on a larger container. Content goes into Container(), whose content size says how
/// far there is to scroll. The offset is the container's position: 0 or less while it fills the view.
class ScrollView : public Chainable<ScrollView, Layer> {
public:
    enum class Direction { Horizontal, Vertical, Both };

    /// Without a container it makes an empty layer of the view's size.
    explicit ScrollView(Size viewSize, Direction direction = Direction::Vertical, Ref<Node> container = nullptr);

    Node& Container() const { return *m_pContainer; }
    Vec2 ContentOffset() const { return m_pContainer->Position(); }
    /// Not clamped.
    void SetContentOffset(Vec2 offset);
    void ScrollTo(Vec2 offset, float seconds = 0.15f);
    /// The offset that shows the container's top right.
    Vec2 MinOffset() const;
    Vec2 MaxOffset() const { return {}; }

    /// Whether a drag may pass the ends and spring back, as it does by default.
    ScrollView& SetBounces(bool bounces);
    ScrollView& SetClipsContent(bool clips);
    ScrollView& OnScroll(Callback<ScrollView&> callback);
    bool IsDragging() const { return m_bDragging; }

protected:
    virtual void Scrolled() {}
    /// A touch that ended without dragging.
    virtual void Tapped(const Touch& /*touch*/) {}
    void Update(float seconds) override;
    std::optional<Clip> Clipping() const override;

private:
    bool TouchBegan(const Touch& touch);
    void TouchMoved(const Touch& touch);
    void Release();
    void MoveContainer(Vec2 offset);
    Vec2 Clamped(Vec2 offset) const;
    Vec2 AlongAxes(Vec2 step) const;

    Ref<Node> m_pContainer;
    Direction m_direction;
    Callback<ScrollView&> m_onScroll;
    Vec2 m_velocity; ///< In points a frame.
    bool m_bBounces = true;
    bool m_bClips = true;
    bool m_bDragging = false;
};

} // namespace engine
