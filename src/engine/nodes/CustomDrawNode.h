#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace engine {

/// Draws by a callback. A class of one's own can override Node::Draw instead.
class CustomDrawNode : public Chainable<CustomDrawNode, Node> {
public:
    explicit CustomDrawNode(Callback<Painter&> draw) : m_draw(std::move(draw)) {}

protected:
    void Draw(Painter& painter) override { m_draw(painter); }

private:
    Callback<Painter&> m_draw;
};

} // namespace engine
