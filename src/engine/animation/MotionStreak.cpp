/*
 * Draws a fading ribbon behind a moving node. Update ages the recorded points, drops the spent
 * ones and adds the node's position once it has moved far enough; Draw widens the points into a
 * strip. Points are kept oldest first and in the parent's space.
 */
#include "engine/animation/MotionStreak.h"

#include "engine/render/Painter.h"

namespace engine {

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Color color, Picture picture)
    : m_picture(std::move(picture)), m_fFadeSeconds(fadeSeconds), m_fMinSegment(minSegment), m_fStrokeWidth(strokeWidth)
{
    SetColor(color);
    SetUpdating(true);
}

MotionStreak& MotionStreak::SetBlend(Blend blend)
{
    m_blend = blend;
    return *this;
}

void MotionStreak::Update(float seconds)
{
    for (Point& point : m_vecPoints) {
        point.secondsLeft -= seconds;
    }
    std::erase_if(m_vecPoints, [](const Point& point) { return point.secondsLeft <= 0; });
    // A node at rest adds nothing until its old points are gone; a negative minimum counts as 0.
    if (m_vecPoints.empty() || m_vecPoints.back().position.DistanceTo(Position()) > std::max(m_fMinSegment, 0.0f)) {
        m_vecPoints.push_back({Position(), m_fFadeSeconds});
    }
}

void MotionStreak::Draw(Painter& painter)
{
    // With a single point there is no direction, and `last` would be 0 as a divisor.
    if (m_vecPoints.size() < 2 || m_picture.IsEmpty()) {
        return;
    }
    const std::size_t last = m_vecPoints.size() - 1;
    std::vector<Vertex> strip;
    for (std::size_t i = 0; i <= last; ++i) {
        const Point& point = m_vecPoints[i];
        // Inner points take their direction from both neighbours, the two ends from their only
        // one.
        const Vec2 along =
            (m_vecPoints[std::min(i + 1, last)].position - m_vecPoints[i > 0 ? i - 1 : 0].position).Normalized();
        const Vec2 side = Vec2(-along.y, along.x) * (m_fStrokeWidth / 2);
        // Taking off the present position leaves old points where they were while the node moves
        // on.
        const Vec2 middle = point.position - Position();
        const float v = static_cast<float>(i) / static_cast<float>(last);
        const Color color = colors::kWhite.WithAlpha(static_cast<int>(255 * point.secondsLeft / m_fFadeSeconds));
        strip.push_back({middle + side, {0, v}, color});
        strip.push_back({middle - side, {1, v}, color});
    }
    painter.DrawStrip(m_picture, strip, {GetColor(), m_blend});
}

} // namespace engine
