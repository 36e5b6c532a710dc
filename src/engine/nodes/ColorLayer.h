#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A rectangle of one colour, by default the whole window. The colour's alpha is its opacity.
class ColorLayer : public Chainable<ColorLayer, Layer> {
public:
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

protected:
    void Draw(Painter& painter) override;
};

} // namespace engine
