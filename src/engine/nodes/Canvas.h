#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

/// A sprite whose picture is painted off the screen. It starts transparent, and its picture is upright.
class Canvas : public Chainable<Canvas, Sprite> {
public:
    explicit Canvas(Size size);

    /// Gives the canvas a new picture of a parentless node, placed from the canvas's lower-left corner.
    /// The painting waits until the picture is first drawn, so the node should not change after this.
    Canvas& Paint(Ref<Node> content);
};

} // namespace engine
