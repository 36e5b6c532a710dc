#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A container of the window's size, placed by its lower-left corner and scaled about its middle.
class Layer : public Chainable<Layer, Node> {
public:
    Layer();
};

} // namespace engine
