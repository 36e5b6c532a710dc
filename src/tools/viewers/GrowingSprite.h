#pragma once

#include "engine/nodes/Sprite.h"

/// A picture seen through one outline after another, so that it seems to grow. At first it shows whole.
class GrowingSprite : public engine::Sprite {
public:
    using Outline = std::vector<engine::Vec2>;

    static constexpr std::size_t kMaxPoints = 100;

    using Sprite::Sprite;

    /// Each is null, with the reason logged, when there is no such description or picture.
    static engine::Ref<GrowingSprite> create(int id);
    static engine::Ref<GrowingSprite> create(const std::string& path);

    void StartShow(int id);
    void SetID(int id) { m_nID = id; }
    /// Starts over from this outline, at fifty changes a second.
    void InitVerts(const Outline& points);
    /// Shows the triangles that fan out from the first point. Fewer than three points change nothing.
    void updateVericle(const Outline& points);
    /// Makes the picture ripple like water.
    void initGLProgram();

    const Outline& CurrentOutline() const { return m_vecOutline; }

private:
    void StartTicking(float interval);
    void TimeSheduler();

    Outline m_vecOutline;
    int m_nID = 0;
    std::size_t m_nTicks = 0;
};
