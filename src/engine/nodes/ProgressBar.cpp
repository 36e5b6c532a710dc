/*
 * Shows the filled share of a picture by building an outline in the unit square and drawing it as
 * a fan of textured triangles. The bar or sector outline is chosen by the fill direction, and the
 * same unit points give both the position and the texture coordinate, so the picture is cut off
 * rather than squeezed.
 */
#include "engine/nodes/ProgressBar.h"

#include "engine/render/Painter.h"

namespace engine {
namespace {

using Fill = ProgressBar::Fill;

// Both shapes are convex outlines, or fans from their first point, in the unit square with y up.

std::vector<Vec2> BarOutline(Fill fill, float share)
{
    const bool horizontal = fill == Fill::LeftToRight || fill == Fill::RightToLeft;
    // Fills that run left or down begin at the far side: 25 % from right to left covers x from
    // 0.75 to 1.
    const float start = fill == Fill::RightToLeft || fill == Fill::TopToBottom ? 1 - share : 0;
    const auto corners = (horizontal ? Rect(start, 0, share, 1) : Rect(0, start, 1, share)).Corners();
    return {corners.begin(), corners.end()};
}

std::vector<Vec2> SectorOutline(Fill fill, float share)
{
    const auto rim = [fill](float degrees) {
        const Vec2 ray(std::sin(Radians(fill == Fill::Clockwise ? degrees : -degrees)), std::cos(Radians(degrees)));
        // Dividing by the larger component stretches the ray to the edge of the square: at 45
        // degrees both parts become 0.5, which reaches the corner (1, 1).
        return anchors::kCenter + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    std::vector<Vec2> outline{anchors::kCenter, rim(0)};
    // Each corner of the square that the sweep has passed needs its own point, or the edge would
    // cut across it. At 30 % the sweep is 108 degrees, so only the corner at 45 is added before
    // the end point.
    for (int corner = 45; corner < 360 * share; corner += 90) {
        outline.push_back(rim(static_cast<float>(corner)));
    }
    outline.push_back(rim(360 * share));
    return outline;
}

} // namespace

ProgressBar::ProgressBar(Picture picture, Fill fill) : m_fill(fill)
{
    SetAnchor(anchors::kCenter);
    SetPicture(std::move(picture));
}

ProgressBar& ProgressBar::SetPercent(float percent)
{
    // Written so that the NaN of "0 of 0" becomes 0.
    m_fPercent = percent > 0 ? std::min(percent, 100.0f) : 0;
    return *this;
}

ProgressBar& ProgressBar::SetPicture(Picture picture)
{
    m_picture = std::move(picture);
    SetContentSize(m_picture.GetSize());
    return *this;
}

void ProgressBar::Draw(Painter& painter)
{
    if (m_picture.IsEmpty() || m_fPercent == 0) {
        return;
    }
    const bool radial = m_fill == Fill::Clockwise || m_fill == Fill::CounterClockwise;
    const std::vector<Vec2> outline = (radial ? SectorOutline : BarOutline)(m_fill, m_fPercent / 100);
    // Texture coordinates run downwards, hence 1 - y.
    const auto vertex = [this](Vec2 at) { return Vertex{{at.x * Width(), at.y * Height()}, {at.x, 1 - at.y}}; };
    for (std::size_t i = 2; i < outline.size(); ++i) {
        painter.DrawTriangles(m_picture, std::array{vertex(outline[0]), vertex(outline[i - 1]), vertex(outline[i])},
                              {GetColor()});
    }
}

} // namespace engine
