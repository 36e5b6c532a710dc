#include "engine/nodes/PageTurn.h"

#include "engine/actions/Actions.h"

namespace engine {
namespace {

/// Rolls the part of the page beyond a slanted fold, which sweeps from right to left, over a cylinder.
Vertex Curled(Vec2 unit, Size page, float progress)
{
    constexpr float kSlant = 0.5f;
    constexpr Color kBackOfPage{200, 195, 185};

    const Vec2 outward = Vec2(1, -kSlant * (1 - progress)).Normalized();
    const float radius = page.width * 0.12f * std::sin(kPi * progress) + 1;
    const Vec2 flat(unit.x * page.width, unit.y * page.height);
    const float beyond = (flat.x - page.width * (1 - progress)) * outward.x + flat.y * outward.y;

    Vertex vertex{flat, {unit.x, 1 - unit.y}};
    if (beyond > 0) {
        const float angle = std::min(beyond / radius, kPi);
        const float lyingBack = beyond - angle * radius;
        vertex.position += outward * (radius * std::sin(angle) - lyingBack - beyond);
        vertex.color = Lerp(colors::kWhite, kBackOfPage, angle / kPi);
    }
    return vertex;
}

} // namespace

Action PageTurn(float seconds, int columns, int rows)
{
    return Tween(seconds, [columns, rows](Node& node, float progress) {
        auto* page = dynamic_cast<Sprite*>(&node);
        if (!page) {
            return;
        }
        constexpr std::array<Vec2, 6> kCellCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
        // From left to right, so that the turned part is drawn over the flat one.
        std::vector<Vertex> mesh;
        for (int column = 0; column < columns; ++column) {
            for (int row = rows - 1; row >= 0; --row) {
                for (const Vec2 corner : kCellCorners) {
                    const Vec2 unit((column + corner.x) / columns, (row + corner.y) / rows);
                    mesh.push_back(Curled(unit, page->ContentSize(), progress));
                }
            }
        }
        page->SetTriangles(std::move(mesh));
    });
}

} // namespace engine
