/*
 * Collects a frame's quads into batches by material and clip, then rewrites the list so that it
 * costs less to draw. A change of clip or material closes the open batch, and Add begins another
 * when it needs one. Merge uses the boxes stored beside the quads to join batches, and SkipHidden
 * cuts away what opaque quads cover. Both rely on the batches being drawn in their order in the
 * list. Reset begins the next frame.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace engine {
namespace {

// Bounds on the search for earlier batches, so that a frame full of overlapping effects costs little more than one
// that is merged well.
constexpr int kMostBatchesPassed = 16;
constexpr int kMostQuadsPassed = 2048;
constexpr int kMostComparisons = 20'000;

/// Where a shape lies on the screen, and whether all of it lies beyond one edge of a scissor.
struct Extent {
    Rect box;
    bool beyond = false;
};

// Corners are homogeneous: the point on the screen is x / z, y / z. A shape that only touches an
// edge of the scissor from outside counts as beyond it.
Extent ScreenExtent(std::span<const Vec3> corners, const Rect& scissor)
{
    if (std::ranges::all_of(corners, [](const Vec3& corner) { return corner.z == 1; })) {
        // Flat under the home camera, as most are: no division, and the box says what the scissor leaves.
        Vec2 low(corners[0].x, corners[0].y);
        Vec2 high = low;
        for (const Vec3& corner : corners.subspan(1)) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
        const bool beyond =
            high.x <= scissor.x || low.x >= scissor.Right() || high.y <= scissor.y || low.y >= scissor.Top();
        return {{low.x, low.y, high.x - low.x, high.y - low.y}, beyond};
    }

    // Beyond only if all the corners lie beyond one and the same edge.
    bool beyondLeft = true;
    bool beyondRight = true;
    bool beyondBottom = true;
    bool beyondTop = true;
    for (const Vec3& corner : corners) {
        // Multiplied out rather than divided, so that the test also holds for a shape that reaches
        // behind the eye, where z is 0 or less. At z 2, an x of 150 lies beyond a left edge of
        // 100, as 150 <= 200.
        beyondLeft &= corner.x <= scissor.x * corner.z;
        beyondRight &= corner.x >= scissor.Right() * corner.z;
        beyondBottom &= corner.y <= scissor.y * corner.z;
        beyondTop &= corner.y >= scissor.Top() * corner.z;
    }
    const bool beyond = beyondLeft || beyondRight || beyondBottom || beyondTop;
    if (std::ranges::any_of(corners, [](const Vec3& corner) { return corner.z <= 0; })) {
        // What reaches behind the eye may cover anything.
        constexpr float kFar = std::numeric_limits<float>::max() / 4;
        // A quarter of the largest float keeps the doubled width finite.
        return {{-kFar, -kFar, 2 * kFar, 2 * kFar}, beyond};
    }
    std::array<Vec2, 4> points;
    std::ranges::transform(corners, points.begin(),
                           [](const Vec3& corner) { return Vec2(corner.x, corner.y) / corner.z; });
    return {Rect::Around(std::span(points).first(corners.size())), beyond};
}

/// Stencil work changes what every later draw does, so nothing moves across it.
bool IsBarrier(const Batch& batch)
{
    return batch.clearsStencil || batch.clip.mode != ClipState::Mode::Draw;
}

bool CanJoin(const Batch& run, const Batch& batch)
{
    return !IsBarrier(run) && !IsBarrier(batch) && run.material == batch.material && run.clip == batch.clip &&
           run.quadCount + batch.quadCount <= DrawList::kMostQuadsInBatch;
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
    // The corners may set out along a horizontal or a vertical edge, so quads that are mirrored or
    // turned by a quarter pass too. A triangle, with its last corner repeated, passes only if it
    // is flat and has no area.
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
    m_vecBoxes.clear();
    m_vecBatches.clear();
    m_material = {};
    // This also closes the open batch, which has just been cleared away.
    SetClip({.scissor = {{}, view}});
}

void DrawList::SetClip(const ClipState& clip)
{
    m_clip = clip;
    // Closed even if the clip is equal to the last one; Merge can join the two batches again.
    m_bBatchOpen = false;
}

void DrawList::ClearStencil()
{
    // This batch holds no quads, and it is closed at once so that later quads do not land in it.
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

std::optional<Rect> DrawList::ShownBox(std::span<const Vec3> corners) const
{
    const Extent extent = ScreenExtent(corners, m_clip.scissor);
    return extent.beyond || m_clip.scissor.IsEmpty() ? std::nullopt : std::optional(extent.box);
}

void DrawList::Add(const Quad& quad, const Rect& box)
{
    if (!m_bBatchOpen || m_vecBatches.back().quadCount == kMostQuadsInBatch) {
        m_vecBatches.push_back(
            {.material = m_material, .clip = m_clip, .firstQuad = static_cast<int>(m_vecQuads.size())});
        m_bBatchOpen = true;
    }
    Batch& batch = m_vecBatches.back();
    // The first box is taken as it is, so that the default bounds do not count.
    batch.bounds = batch.quadCount++ == 0 ? box : batch.bounds.Union(box);
    m_vecQuads.push_back(quad);
    // Kept at the same index as its quad: Merge finds the boxes by a batch's range of quads.
    m_vecBoxes.push_back(box);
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
    // Each run is a chain of batch indices that ends at -1. Materials A, B, A with nothing
    // overlapping give two runs: 0 then 2, and 1 alone.
    m_vecNextSource.assign(m_vecBatches.size(), -1);
    m_vecRuns.clear();

    const auto boxesOf = [this](int source) {
        const Batch& batch = m_vecBatches[source];
        return std::span(m_vecBoxes).subspan(batch.firstQuad, batch.quadCount);
    };
    int comparisons = 0;
    // Unsure counts as overlapping.
    const auto overlaps = [&](const Run& run, int source, const Rect& bounds) {
        if (!run.batch.bounds.Intersects(bounds)) {
            return false;
        }
        for (int part = run.firstSource; part >= 0; part = m_vecNextSource[part]) {
            if (!m_vecBatches[part].bounds.Intersects(bounds)) {
                continue;
            }
            for (const Rect& box : boxesOf(part)) {
                if (!box.Intersects(bounds)) {
                    continue;
                }
                for (const Rect& other : boxesOf(source)) {
                    // The count goes on through the whole merge, so once it passes the limit,
                    // every pair that gets this far is taken to overlap.
                    if (++comparisons > kMostComparisons || box.Intersects(other)) {
                        return true;
                    }
                }
            }
        }
        return false;
    };
    // The earlier run that a batch can join without changing what the frame shows, if there is one.
    const auto findRun = [&](int source, const Rect& bounds) -> Run* {
        const Batch& batch = m_vecBatches[source];
        int quadsPassed = 0;
        const int most = std::min<int>(kMostBatchesPassed, std::ssize(m_vecRuns));
        // Goes back from the newest run. Joining a run draws the batch before all the runs passed
        // on the way, so none of those may overlap it. The run that it joins may, since quads
        // within a run keep their order.
        for (int passed = 0; passed < most && !IsBarrier(batch); ++passed) {
            Run& run = m_vecRuns[m_vecRuns.size() - 1 - passed];
            if (CanJoin(run.batch, batch)) {
                return &run;
            }
            quadsPassed += run.batch.quadCount;
            if (IsBarrier(run.batch) || quadsPassed > kMostQuadsPassed || overlaps(run, source, bounds)) {
                return nullptr;
            }
        }
        return nullptr;
    };

    for (int source = 0; source < std::ssize(m_vecBatches); ++source) {
        const Batch& batch = m_vecBatches[source];
        const Rect& bounds = batch.bounds;
        if (Run* run = findRun(source, bounds)) {
            run->batch.bounds = run->batch.bounds.Union(bounds);
            run->batch.quadCount += batch.quadCount;
            m_vecNextSource[run->lastSource] = source;
            run->lastSource = source;
        } else {
            m_vecRuns.push_back({.batch = batch, .firstSource = source, .lastSource = source});
        }
    }

    if (m_vecRuns.size() == m_vecBatches.size()) {
        return; // Nothing joined.
    }
    m_vecMerged.clear();
    m_vecMergedBatches.clear();
    for (Run& run : m_vecRuns) {
        run.batch.firstQuad = static_cast<int>(m_vecMerged.size());
        for (int part = run.firstSource; part >= 0; part = m_vecNextSource[part]) {
            const Batch& source = m_vecBatches[part];
            const auto quads = std::span(m_vecQuads).subspan(source.firstQuad, source.quadCount);
            m_vecMerged.insert(m_vecMerged.end(), quads.begin(), quads.end());
        }
        m_vecMergedBatches.push_back(run.batch);
    }
    // The old vectors become working space for the next merge. m_vecBoxes stays in the order of
    // adding and no longer matches the quads, so nothing may be added or merged again before
    // Reset.
    std::swap(m_vecQuads, m_vecMerged);
    std::swap(m_vecBatches, m_vecMergedBatches);
    m_bBatchOpen = false;
}

void DrawList::SkipHidden()
{
    for (std::size_t cover = 0; cover < m_vecBatches.size(); ++cover) {
        const Batch& over = m_vecBatches[cover];
        const ClipState& clip = over.clip;
        // At a level above 0 a batch shows only inside admitted shapes, so it cannot be counted on
        // to hide its whole scissor.
        if (!over.material.opaque || over.clearsStencil || clip.mode != ClipState::Mode::Draw ||
            clip.alphaThreshold < 1 || clip.level != 0) {
            continue;
        }
        const auto quads = std::span(m_vecQuads).subspan(over.firstQuad, over.quadCount);
        // One quad has to cover the scissor by itself: two that cover half each do not count.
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
            // Without a clearing in the list, there is no telling what the stencil holds.
            if (first == 0) {
                continue;
            }
            bool onlyExcluded = true;
            for (std::size_t i = first; i < cover; ++i) {
                const Batch& batch = m_vecBatches[i];
                if (batch.clip.mode == ClipState::Mode::Admit) {
                    onlyExcluded = false;
                } else if (batch.clip.mode == ClipState::Mode::Exclude && batch.quadCount > 0) {
                    // Bounds may be larger than the shapes themselves, which at worst leaves too
                    // much to be drawn.
                    shown = shown ? shown->Union(batch.bounds) : batch.bounds;
                }
            }
            if (!onlyExcluded) {
                continue;
            }
            --first; // The clearing.
        }

        for (std::size_t i = 0; i < first; ++i) {
            Batch& under = m_vecBatches[i];
            // The lower batch's scissor must lie wholly within the cover's, because a scissor is
            // one rectangle and cannot have a piece cut out of it.
            if (under.clearsStencil || under.clip.mode != ClipState::Mode::Draw ||
                !Holds(clip.scissor, under.clip.scissor)) {
                continue;
            }
            // If the cover spans 0 to 800 and the excluded shapes' bounds span 100 to 200, what
            // lies under it is cut to 100 to 200. With nothing excluded it is cut to nothing.
            under.clip.scissor = shown ? under.clip.scissor.Intersection(*shown) : Rect();
            if (under.clip.scissor.IsEmpty()) {
                under.quadCount = 0;
            }
        }
    }
    // Left until now, since erasing earlier would shift the indices that the loops use. Clearings
    // stay, though they hold no quads.
    std::erase_if(m_vecBatches, [](const Batch& batch) { return batch.quadCount == 0 && !batch.clearsStencil; });
}

} // namespace engine
