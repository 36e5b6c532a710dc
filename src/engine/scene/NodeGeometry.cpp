/*
 * Works out where a node lies, from its own fields up to the screen. ToParentTransform places it
 * in its parent, ToWorldTransform multiplies these up to the root on each call, and a Projection
 * turns the result into screen points and back.
 */
#include "engine/geometry/Projection.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform Node::ToParentTransform() const
{
    const Vec2 pivot =
        m_placement == Placement::ByOrigin ? Vec2() : Vec2(m_anchor.x * m_size.width, m_anchor.y * m_size.height);
    // For size 100 x 50, anchor (0.5, 0.5) and position (10, 20) the pivot is (50, 25). ByCorner
    // puts it at (60, 45) in the parent, so that the corner lands on (10, 20).
    const Vec2 pivotInParent = m_placement == Placement::ByCorner ? m_position + pivot : m_position;

    Transform transform = Transform::Flat(pivotInParent, m_fRotation, m_scale);
    transform.origin.z = m_fDepth;
    if (m_fRotationX != 0) {
        const float sine = std::sin(Radians(m_fRotationX));
        const float cosine = std::cos(Radians(m_fRotationX));
        transform = transform * Transform{.yAxis = {0, cosine, sine}, .zAxis = {0, -sine, cosine}};
    }
    // Comes last, as it needs the finished axes to bring the pivot to its place.
    transform.origin = transform.Apply(-pivot);
    return transform;
}

Transform Node::ToWorldTransform() const
{
    return m_pParent ? m_pParent->ToWorldTransform() * ToParentTransform() : ToParentTransform();
}

Vec2 Node::ToWorld(Vec2 local) const
{
    return Projection(WindowSize()).ToScreen(ToWorldTransform(), local);
}

Vec2 Node::ToLocal(Vec2 world) const
{
    return Projection(WindowSize()).ToLocal(ToWorldTransform(), world).value_or(Vec2());
}

Vec2 Node::WorldPosition() const
{
    return m_pParent ? m_pParent->ToWorld(m_position) : m_position;
}

Rect Node::LocalBox() const
{
    return {m_placement == Placement::ByOrigin ? -m_size.Center() : Vec2(), m_size};
}

Rect Node::BoundingBox() const
{
    const Transform toParent = ToParentTransform();
    std::array<Vec2, 4> corners = LocalBox().Corners();
    for (Vec2& corner : corners) {
        const Vec3 placed = toParent.Apply(corner);
        corner = {placed.x, placed.y};
    }
    return Rect::Around(corners);
}

Rect Node::WorldBox() const
{
    return Projection(WindowSize()).ToScreen(ToWorldTransform(), LocalBox());
}

bool Node::HitTest(Vec2 world) const
{
    // Not Node::ToLocal, which turns a failed conversion into the zero point, and that could count
    // as a hit.
    const std::optional<Vec2> local = Projection(WindowSize()).ToLocal(ToWorldTransform(), world);
    return local && LocalBox().Contains(*local);
}

} // namespace engine
