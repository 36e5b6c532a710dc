#include "engine/render/DrawList.h"

#include <limits>

namespace engine {
namespace {

// Bounds on the search for an earlier batch, so that a frame of many small batches costs no more than linear time.
constexpr int kMostBatchesPassed = 16;
constexpr int kMostQuadsPassed = 2048;

Rect ScreenBox(const Quad& quad)
{
    std::array<Vec2, 4> corners;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec3& position = quad[i].position;
        if (position.z <= 0) {
            // What reaches behind the eye may cover anything.
            constexpr float kFar = std::numeric_limits<float>::max() / 4;
            return {-kFar, -kFar, 2 * kFar, 2 * kFar};
        }
        corners[i] = Vec2(position.x, position.y) / position.z;
    }
    return Rect::Around(corners);
}

Rect Union(const Rect& a, const Rect& b)
{
    return Rect::Around(std::array{a.Origin(), Vec2(a.Right(), a.Top()), b.Origin(), Vec2(b.Right(), b.Top())});
}

/// Quads drawn together, before they are laid out one batch after another.
struct Run {
    Batch batch;
    std::vector<Quad> quads;
    std::vector<Rect> boxes;
    Rect bounds;

    /// Stencil work changes what every later draw does, so nothing moves across it.
    bool IsBarrier() const { return batch.clearsStencil || batch.clip.mode != ClipState::Mode::Draw; }

    bool Takes(const Batch& other) const
    {
        return !IsBarrier() && batch.material == other.material && batch.clip.scissor == other.clip.scissor &&
               batch.clip.usesStencil == other.clip.usesStencil && batch.clip.level == other.clip.level &&
               batch.clip.alphaThreshold == other.clip.alphaThreshold &&
               std::ssize(quads) + other.quadCount <= DrawList::kMostQuadsInBatch;
    }

    bool Overlaps(const Rect& otherBounds, std::span<const Rect> otherBoxes) const
    {
        if (!bounds.Intersects(otherBounds)) {
            return false;
        }
        return std::ranges::any_of(boxes, [&](const Rect& box) {
            return box.Intersects(otherBounds) &&
                   std::ranges::any_of(otherBoxes, [&](const Rect& other) { return box.Intersects(other); });
        });
    }
};

/// The earlier run that a batch can join without changing what the frame shows, if there is one.
Run* FindRun(std::vector<Run>& runs, const Batch& batch, const Rect& bounds, std::span<const Rect> boxes)
{
    int quadsPassed = 0;
    for (int passed = 0; passed < std::min<int>(kMostBatchesPassed, std::ssize(runs)); ++passed) {
        Run& run = runs[runs.size() - 1 - passed];
        if (run.Takes(batch)) {
            return &run;
        }
        quadsPassed += static_cast<int>(run.quads.size());
        if (run.IsBarrier() || quadsPassed > kMostQuadsPassed || run.Overlaps(bounds, boxes)) {
            return nullptr;
        }
    }
    return nullptr;
}

Rect BoundsOf(std::span<const Quad> quads)
{
    Rect bounds = quads.empty() ? Rect() : ScreenBox(quads.front());
    for (const Quad& quad : quads) {
        bounds = Union(bounds, ScreenBox(quad));
    }
    return bounds;
}

/// The upright rectangle that a quad fills, if it is one.
std::optional<Rect> UprightRect(const Quad& quad)
{
    std::array<Vec2, 4> corners;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec3& position = quad[i].position;
        if (position.z <= 0) {
            return std::nullopt;
        }
        corners[i] = Vec2(position.x, position.y) / position.z;
    }
    const bool upright = (corners[0].x == corners[3].x && corners[1].x == corners[2].x &&
                          corners[0].y == corners[1].y && corners[2].y == corners[3].y) ||
                         (corners[0].x == corners[1].x && corners[2].x == corners[3].x &&
                          corners[0].y == corners[3].y && corners[1].y == corners[2].y);
    return upright ? std::optional(Rect::Around(corners)) : std::nullopt;
}

bool Holds(const Rect& outer, const Rect& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && outer.Right() >= inner.Right() && outer.Top() >= inner.Top();
}

} // namespace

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

void DrawList::Merge()
{
    std::vector<Run> runs;
    for (const Batch& batch : m_vecBatches) {
        const auto quads = std::span(m_vecQuads).subspan(batch.firstQuad, batch.quadCount);
        std::vector<Rect> boxes(quads.size());
        std::ranges::transform(quads, boxes.begin(), ScreenBox);
        const Rect bounds = BoundsOf(quads);

        Run* run = batch.clearsStencil || batch.clip.mode != ClipState::Mode::Draw
                       ? nullptr
                       : FindRun(runs, batch, bounds, boxes);
        if (run) {
            run->bounds = Union(run->bounds, bounds);
        } else {
            run = &runs.emplace_back(Run{.batch = batch, .bounds = bounds});
        }
        run->quads.insert(run->quads.end(), quads.begin(), quads.end());
        run->boxes.insert(run->boxes.end(), boxes.begin(), boxes.end());
    }

    m_vecQuads.clear();
    m_vecBatches.clear();
    for (Run& run : runs) {
        run.batch.firstQuad = static_cast<int>(m_vecQuads.size());
        run.batch.quadCount = static_cast<int>(run.quads.size());
        m_vecBatches.push_back(run.batch);
        m_vecQuads.insert(m_vecQuads.end(), run.quads.begin(), run.quads.end());
    }
    m_bBatchOpen = false;
}

void DrawList::SkipHidden()
{
    for (std::size_t cover = 0; cover < m_vecBatches.size(); ++cover) {
        const Batch& over = m_vecBatches[cover];
        const ClipState& clip = over.clip;
        if (!over.material.opaque || over.clearsStencil || clip.mode != ClipState::Mode::Draw ||
            clip.alphaThreshold < 1 || clip.level != 0) {
            continue;
        }
        const auto quads = std::span(m_vecQuads).subspan(over.firstQuad, over.quadCount);
        if (std::ranges::none_of(quads, [&](const Quad& quad) {
                const std::optional<Rect> box = UprightRect(quad);
                return box && Holds(*box, clip.scissor);
            })) {
            continue;
        }

        // Through a stencil, it shows everywhere but in the shapes that were excluded since the stencil was cleared.
        std::size_t first = cover;
        std::optional<Rect> shown;
        if (clip.usesStencil) {
            while (first > 0 && !m_vecBatches[first - 1].clearsStencil) {
                --first;
            }
            if (first == 0) {
                continue;
            }
            bool onlyExcluded = true;
            for (std::size_t i = first; i < cover; ++i) {
                const Batch& batch = m_vecBatches[i];
                if (batch.clip.mode == ClipState::Mode::Admit) {
                    onlyExcluded = false;
                } else if (batch.clip.mode == ClipState::Mode::Exclude && batch.quadCount > 0) {
                    const Rect bounds = BoundsOf(std::span(m_vecQuads).subspan(batch.firstQuad, batch.quadCount));
                    shown = shown ? Union(*shown, bounds) : bounds;
                }
            }
            if (!onlyExcluded) {
                continue;
            }
            --first; // The clearing.
        }

        for (std::size_t i = 0; i < first; ++i) {
            Batch& under = m_vecBatches[i];
            if (under.clearsStencil || under.clip.mode != ClipState::Mode::Draw ||
                !Holds(clip.scissor, under.clip.scissor)) {
                continue;
            }
            under.clip.scissor = shown ? under.clip.scissor.Intersection(*shown) : Rect();
            if (under.clip.scissor.IsEmpty()) {
                under.quadCount = 0;
            }
        }
    }
    std::erase_if(m_vecBatches, [](const Batch& batch) { return batch.quadCount == 0 && !batch.clearsStencil; });
}

} // namespace engine
