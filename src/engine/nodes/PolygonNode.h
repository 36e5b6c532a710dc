#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

/// Filled shapes in the node's own coordinates.
class PolygonNode : public Chainable<PolygonNode, Node> {
public:
    /// The outline may be concave but must not cross itself.
    PolygonNode& AddPolygon(std::vector<Vec2> outline, Color color = {});
    PolygonNode& AddRect(Rect box, Color color = {});
    PolygonNode& AddCircle(Vec2 center, float radius, Color color = {});
    void Clear() { m_vecTriangles.clear(); }

protected:
    void Draw(Painter& painter) override;

private:
    std::vector<Vertex> m_vecTriangles;
};

} // namespace engine
