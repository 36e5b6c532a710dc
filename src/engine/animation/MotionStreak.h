#pragma once

#include "engine/render/Vertex.h"
#include "engine/resources/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A fading ribbon along the way that the node has moved in its parent. The picture's width lies across the ribbon,
/// and its bottom is the head.
class MotionStreak : public Chainable<MotionStreak, Node> {
public:
    MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Color color, Picture picture);

    MotionStreak& SetBlend(Blend blend);
    std::string Describe() const override { return m_picture.Name(); }

protected:
    void Update(float seconds) override;
    void Draw(Painter& painter) override;

private:
    struct Point {
        Vec2 position;
        float secondsLeft;
    };

    Picture m_picture;
    float m_fFadeSeconds;
    float m_fMinSegment;
    float m_fStrokeWidth;
    Blend m_blend = Blend::Normal;
    std::vector<Point> m_vecPoints;
};

} // namespace engine
