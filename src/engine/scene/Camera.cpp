/*
 * Places a new camera at the home eye point for the window's size, and keeps it registered with
 * the stage only while it is running.
 */
#include "engine/scene/Camera.h"

#include "engine/app/Director.h"
#include "engine/geometry/Projection.h"
#include "engine/scene/Stage.h"

namespace engine {

Camera::Camera(unsigned flag) : m_nFlag(flag)
{
    const Vec3 eye = Projection::HomeEye(WindowSize());
    SetPosition({eye.x, eye.y});
    SetDepth(eye.z);
}

void Camera::OnEnter()
{
    Director::Current().GetStage().AddCamera(*this);
}

void Camera::OnExit()
{
    Director::Current().GetStage().RemoveCamera(*this);
}

} // namespace engine
