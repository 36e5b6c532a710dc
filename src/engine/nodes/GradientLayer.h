#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A rectangle, by default the whole window, that shades from one colour to another along a direction.
class GradientLayer : public Chainable<GradientLayer, Layer> {
public:
    /// By default from the top down.
    GradientLayer(Color start, Color end, Vec2 direction = {0, -1});

    void SetColors(Color start, Color end);

protected:
    void Draw(Painter& painter) override;

private:
    Color m_start;
    Color m_end;
    Vec2 m_direction;
};

} // namespace engine
