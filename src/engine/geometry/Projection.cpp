/*
 * Maps points between a node's plane and the screen through a perspective camera. Project folds
 * the camera into the node's transform, leaving the divide by z for later; ToScreen does that
 * divide, and LocalAt undoes the whole map.
 */
#include "engine/geometry/Projection.h"

namespace engine {
namespace {

constexpr float kFieldOfView = 60;
constexpr float kNearest = 1e-3f;

} // namespace

Vec3 Projection::HomeEye(Size view)
{
    // At this distance the field of view spans exactly the view's height at depth 0: a height of
    // 1000 puts the eye about 866 away.
    return {view.width / 2, view.height / 2, view.height / 2 / std::tan(Radians(kFieldOfView / 2))};
}

Transform Projection::Project(const Transform& toWorld) const
{
    // Written so that a flat node under the home camera keeps its coordinates to the last bit.
    const auto direction = [this](Vec3 v) {
        const float w = -v.z / m_fFocalLength;
        return Vec3{v.x + m_center.x * w, v.y + m_center.y * w, w};
    };
    // Zero for the home eye. In general the resulting z is the distance in depth from the eye
    // divided by the focal length, so a point at half that length shows at twice the size.
    const Vec3 shift = direction({m_center.x - m_eye.x, m_center.y - m_eye.y, m_fFocalLength - m_eye.z});
    return {direction(toWorld.xAxis), direction(toWorld.yAxis), direction(toWorld.zAxis),
            direction(toWorld.origin) + shift + Vec3{0, 0, 1}};
}

Vec2 Projection::ToScreen(const Transform& toWorld, Vec2 local) const
{
    const Vec3 point = Project(toWorld).Apply(local);
    // For a point level with or behind the eye z is 0 or less; the floor keeps the quotient finite
    // and its sign unflipped.
    return Vec2(point.x, point.y) / std::max(point.z, kNearest);
}

Rect Projection::ToScreen(const Transform& toWorld, const Rect& local) const
{
    std::array<Vec2, 4> corners = local.Corners();
    for (Vec2& corner : corners) {
        corner = ToScreen(toWorld, corner);
    }
    // A tilted rectangle projects to a general quadrilateral, so this is its bounding box.
    return Rect::Around(corners);
}

std::optional<Vec2> Projection::ToLocal(const Transform& toWorld, Vec2 screen) const
{
    return LocalAt(Project(toWorld), screen);
}

std::optional<Vec2> Projection::LocalAt(const Transform& projected, Vec2 screen)
{
    // Solves x * a + y * b + c = 0, which says that the projected point falls on `screen`.
    const auto miss = [screen](Vec3 v) { return Vec2(v.x, v.y) - screen * v.z; };
    const Vec2 a = miss(projected.xAxis);
    const Vec2 b = miss(projected.yAxis);
    const Vec2 c = miss(projected.origin);
    const float determinant = a.x * b.y - a.y * b.x;
    // The plane is collapsed or seen edge-on, so no single point answers.
    if (determinant == 0) {
        return std::nullopt;
    }
    const Vec2 local = Vec2(b.x * c.y - b.y * c.x, a.y * c.x - a.x * c.y) / determinant;
    // The equation also holds for points behind the eye, where z is negative, so those are turned
    // away here.
    return projected.Apply(local).z > 0 ? std::optional(local) : std::nullopt;
}

} // namespace engine
