#pragma once

#include "engine/geometry/Color.h"
#include "engine/geometry/Rect.h"
#include "engine/geometry/Transform.h"

#include <optional>
#include <vector>

namespace engine {

class GpuTexture;
class Shader;

struct GpuVertex {
    Vec3 position; ///< Homogeneous screen coordinates.
    Vec2 uv;
    Color color; ///< Premultiplied. With an alpha of 0 it adds, so both blend modes share a draw call.
};

/// A triangle is a quad whose last corner is repeated.
using Quad = std::array<GpuVertex, 4>;

struct Material {
    const GpuTexture* texture = nullptr;
    const Shader* shader = nullptr;
    bool repeats = false;
    bool opaque = false;

    bool operator==(const Material&) const = default;
};

/// Clips nest by counting in the stencil buffer: a pixel shows if its count is `level`.
struct ClipState {
    enum class Mode {
        Draw,
        Admit,  ///< The shapes raise the count.
        Exclude ///< The shapes spoil the count.
    };

    Rect scissor;
    Mode mode = Mode::Draw;
    bool usesStencil = false;
    int level = 0;
    float alphaThreshold = 1;

    bool operator==(const ClipState&) const = default;
};

/// Quads that one draw call draws.
struct Batch {
    Material material;
    ClipState clip;
    bool clearsStencil = false;
    int firstQuad = 0;
    int quadCount = 0;
    Rect bounds; ///< On the screen, round its quads.
};

/// A frame as batches of quads, before any of it goes to GL.
class DrawList {
public:
    /// What 16-bit indices can reach.
    static constexpr int kMostQuadsInBatch = 16384;

    void Reset(Size view);

    const ClipState& CurrentClip() const { return m_clip; }
    void SetClip(const ClipState& clip);
    void ClearStencil();

    const Material& CurrentMaterial() const { return m_material; }
    void SetMaterial(const Material& material);

    /// The box on the screen round the shape with these three or four corners, if any of it may lie within the scissor.
    std::optional<Rect> ShownBox(std::span<const Vec3> corners) const;
    /// With the box that ShownBox gave for its corners.
    void Add(const Quad& quad, const Rect& box);
    /// The box round the quads from `firstQuad` on.
    Rect BoundsFrom(std::size_t firstQuad) const;
    /// Moves each batch into an earlier one of the same material and clip where nothing drawn in between overlaps it,
    /// so that the frame looks the same in fewer draw calls. Once all is added.
    void Merge();
    /// Narrows the scissor of what an opaque quad over the whole of its own scissor hides, and drops what it hides
    /// altogether, so that a software rasteriser fills no pixel twice for nothing. Once all is added.
    void SkipHidden();

    const std::vector<Quad>& Quads() const { return m_vecQuads; }
    const std::vector<Batch>& Batches() const { return m_vecBatches; }

private:
    /// Batches that Merge joins, each a chain of the batches as they were added.
    struct Run {
        Batch batch;
        int firstSource = 0;
        int lastSource = 0;
    };

    std::vector<Quad> m_vecQuads;
    std::vector<Rect> m_vecBoxes; ///< Of each quad on the screen, for Merge.
    std::vector<Batch> m_vecBatches;
    // Merge's working space, kept from frame to frame.
    std::vector<int> m_vecNextSource;
    std::vector<Run> m_vecRuns;
    std::vector<Quad> m_vecMerged;
    std::vector<Batch> m_vecMergedBatches;
    Material m_material;
    ClipState m_clip;
    bool m_bBatchOpen = false;
};

} // namespace engine
