#pragma once

#include "engine/scene/Node.h"

namespace engine {

inline constexpr unsigned kDefaultCameraFlag = 1;
inline constexpr unsigned kSecondCameraFlag = 2;

/// A further point of view, which draws the nodes whose camera mask has its flag, behind all that the default camera
/// draws. It starts where the default camera is (the middle of the window, at a positive depth), relative to its
/// parent, and always looks straight down the depth axis: move it or its parent to a greater depth to see more.
class Camera : public Chainable<Camera, Node> {
public:
    explicit Camera(unsigned flag = kSecondCameraFlag);

    unsigned Flag() const { return m_nFlag; }

private:
    void OnEnter() override;
    void OnExit() override;

    unsigned m_nFlag;
};

} // namespace engine
