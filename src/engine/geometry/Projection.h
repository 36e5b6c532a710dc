#pragma once

#include "engine/geometry/Rect.h"
#include "engine/geometry/Transform.h"

#include <optional>

namespace engine {

/// A perspective camera that looks straight down the depth axis. From its home it shows the plane of depth 0 unchanged.
class Projection {
public:
    explicit Projection(Size view) : Projection(view, HomeEye(view)) {}
    Projection(Size view, Vec3 eye) : m_center(view.Center()), m_eye(eye), m_fFocalLength(HomeEye(view).z) {}

    static Vec3 HomeEye(Size view);

    /// The same map with results in homogeneous screen coordinates: (x / z, y / z) is the point on the screen.
    Transform Project(const Transform& toWorld) const;
    Vec2 ToScreen(const Transform& toWorld, Vec2 local) const;
    Rect ToScreen(const Transform& toWorld, const Rect& local) const;
    /// The point of the local plane that shows at `screen`; none when the plane is collapsed or behind the eye there.
    std::optional<Vec2> ToLocal(const Transform& toWorld, Vec2 screen) const;
    /// The same through a map that Project made, which serves many points.
    static std::optional<Vec2> LocalAt(const Transform& projected, Vec2 screen);

private:
    Vec2 m_center;
    Vec3 m_eye;
    float m_fFocalLength;
};

} // namespace engine
