/*
 * Moves a container inside a fixed view by dragging, gliding and tweening. A drag sets the
 * position directly and records its last step as the velocity; after release, Update carries the
 * container on with that velocity until it is slow, then stops or tweens it back within the ends.
 * The tween and the glide exclude each other, so whatever starts a new movement first stops the
 * tween and the updates. Position changes pass through MoveContainer, which also tells the
 * callback.
 */
#include "engine/nodes/ScrollView.h"

#include "engine/actions/Actions.h"

namespace engine {
namespace {

constexpr int kScrollActionTag = -2;
constexpr float kDragThreshold = 7;
constexpr float kFriction = 0.95f;
constexpr float kSlowestGlide = 1;
/// How much of a drag counts, and how much speed survives a frame, beyond the ends.
constexpr float kGiveBeyondEnds = 0.4f;

} // namespace

ScrollView::ScrollView(Size viewSize, Direction direction, Ref<Node> container)
    : m_pContainer(std::move(container)), m_direction(direction)
{
    SetContentSize(viewSize);
    if (!m_pContainer) {
        m_pContainer = Make<Layer>();
        m_pContainer->SetContentSize(viewSize);
    }
    // With this anchor the container's position is its lower-left corner, which the offset
    // calculations rely on.
    Add(m_pContainer).SetAnchor(anchors::kBottomLeft);
    // The touch is not swallowed, so listeners behind can claim it too. It counts as a tap only if
    // it never became a drag.
    OnTouch({.began = [this](const Touch& touch) { return TouchBegan(touch); },
             .moved = [this](const Touch& touch) { TouchMoved(touch); },
             .ended =
                 [this](const Touch& touch) {
                     if (!m_bDragging) {
                         Tapped(touch);
                     }
                     Release();
                 },
             .cancelled = [this] { Release(); },
             .swallows = false});
}

void ScrollView::SetContentOffset(Vec2 offset)
{
    StopAction(kScrollActionTag);
    SetUpdating(false);
    MoveContainer(offset);
}

void ScrollView::ScrollTo(Vec2 offset, float seconds)
{
    StopAction(kScrollActionTag);
    SetUpdating(false);
    // At the end the target itself is set, since interpolation may miss it by a rounding error and
    // Clamped results are compared exactly.
    Run(Tween(seconds, [this, from = ContentOffset(),
                        offset](Node&, float t) { MoveContainer(t == 1 ? offset : Lerp(from, offset, t)); }),
        kScrollActionTag);
}

Vec2 ScrollView::MinOffset() const
{
    // A view 300 wide over a container 500 wide at scale 1 gives -200. Content smaller than the
    // view gives a positive value.
    return {Width() - m_pContainer->Width() * m_pContainer->ScaleX(),
            Height() - m_pContainer->Height() * m_pContainer->ScaleY()};
}

ScrollView& ScrollView::SetBounces(bool bounces)
{
    m_bBounces = bounces;
    return *this;
}

ScrollView& ScrollView::SetClipsContent(bool clips)
{
    m_bClips = clips;
    return *this;
}

ScrollView& ScrollView::OnScroll(Callback<ScrollView&> callback)
{
    m_onScroll = std::move(callback);
    return *this;
}

std::optional<Clip> ScrollView::Clipping() const
{
    return m_bClips ? std::optional(Clip{}) : std::nullopt;
}

bool ScrollView::TouchBegan(const Touch& touch)
{
    if (!IsShown() || !HitTest(touch.location)) {
        return false;
    }
    StopAction(kScrollActionTag);
    SetUpdating(false);
    m_velocity = {};
    return true;
}

void ScrollView::TouchMoved(const Touch& touch)
{
    if (!m_bDragging && AlongAxes(touch.location - touch.start).Length() < kDragThreshold) {
        return;
    }
    // The first step of a drag is measured from the start of the touch, so the distance spent
    // reaching the threshold is not lost.
    const Vec2 from = std::exchange(m_bDragging, true) ? touch.previous : touch.start;
    const Vec2 step = AlongAxes(ToLocal(touch.location) - ToLocal(from));
    const bool beyondEnds = Clamped(ContentOffset()) != ContentOffset();
    const Vec2 offset = ContentOffset() + step * (beyondEnds ? kGiveBeyondEnds : 1);
    // The velocity is the finger's full step, even where the container moved by less.
    m_velocity = step;
    SetUpdating(true);
    MoveContainer(m_bBounces ? offset : Clamped(offset));
}

void ScrollView::Release()
{
    m_bDragging = false;
    // This is needed after a mere tap as well: the touch may have halted the container beyond its
    // ends, and the next Update then sends it back.
    SetUpdating(true);
}

void ScrollView::Update(float)
{
    if (m_bDragging) {
        m_velocity = m_velocity * kFriction * kFriction; // A finger that has come to rest throws nothing.
        return;
    }
    const Vec2 offset = ContentOffset() + m_velocity;
    const bool beyondEnds = Clamped(offset) != offset;
    // The velocity is in units per update, not per second. From 10 it falls below 1 after 45
    // updates within the ends, and after 3 beyond them.
    m_velocity = m_velocity * (beyondEnds ? kGiveBeyondEnds : kFriction);
    if (m_velocity.Length() >= kSlowestGlide) {
        MoveContainer(m_bBounces ? offset : Clamped(offset));
    } else if (beyondEnds) {
        // ScrollTo also switches the updates off, so the glide does not work against the tween.
        ScrollTo(Clamped(offset));
    } else {
        SetUpdating(false);
    }
}

void ScrollView::MoveContainer(Vec2 offset)
{
    // The position is set first, so the callback already sees the new offset.
    m_pContainer->SetPosition(offset);
    Scrolled();
    m_onScroll(*this);
}

/// Content smaller than the view rests at its top left.
Vec2 ScrollView::Clamped(Vec2 offset) const
{
    const Vec2 low = MinOffset();
    const Vec2 high = MaxOffset();
    // The nesting differs between the axes on purpose, for when low exceeds high: with low 200 and
    // high 0, x becomes 0 but y becomes 200. An axis that does not scroll passes through
    // unchanged.
    return {m_direction == Direction::Vertical ? offset.x : std::min(std::max(offset.x, low.x), high.x),
            m_direction == Direction::Horizontal ? offset.y : std::max(std::min(offset.y, high.y), low.y)};
}

Vec2 ScrollView::AlongAxes(Vec2 step) const
{
    return {m_direction == Direction::Vertical ? 0 : step.x, m_direction == Direction::Horizontal ? 0 : step.y};
}

} // namespace engine
