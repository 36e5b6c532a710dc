#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Reset(Size view)
{
    m_vecQuads.clear();
    m_vecBatches.clear();
    m_material = {};
    SetClip({.scissor = {{}, view}});
}

void DrawList::SetClip(const ClipState& clip)
{
    m_clip = clip;
    m_bBatchOpen = false;
}

void DrawList::ClearStencil()
{
    m_vecBatches.push_back({.clip = m_clip, .clearsStencil = true});
    m_bBatchOpen = false;
}

void DrawList::SetMaterial(const Material& material)
{
    if (material != m_material) {
        m_material = material;
        m_bBatchOpen = false;
    }
}

bool DrawList::MayShow(std::span<const Vec3> corners) const
{
    const Rect& box = m_clip.scissor;
    unsigned beyondForAll = 0b1111;
    for (const Vec3& corner : corners) {
        beyondForAll &= (corner.x <= box.x * corner.z) << 0 | (corner.x >= box.Right() * corner.z) << 1 |
                        (corner.y <= box.y * corner.z) << 2 | (corner.y >= box.Top() * corner.z) << 3;
    }
    return beyondForAll == 0 && !box.IsEmpty();
}

void DrawList::Add(const Quad& quad)
{
    if (!m_bBatchOpen || m_vecBatches.back().quadCount == kMostQuadsInBatch) {
        m_vecBatches.push_back(
            {.material = m_material, .clip = m_clip, .firstQuad = static_cast<int>(m_vecQuads.size())});
        m_bBatchOpen = true;
    }
    ++m_vecBatches.back().quadCount;
    m_vecQuads.push_back(quad);
}

Rect DrawList::BoundsFrom(std::size_t firstQuad) const
{
    std::vector<Vec2> points;
    for (const Quad& quad : std::span(m_vecQuads).subspan(firstQuad)) {
        for (const GpuVertex& vertex : quad) {
            if (vertex.position.z <= 0) {
                return m_clip.scissor; // What reaches behind the eye has no bounds.
            }
            points.push_back(Vec2(vertex.position.x, vertex.position.y) / vertex.position.z);
        }
    }
    return Rect::Around(points);
}

} // namespace engine
