/*
 * Flattens a node tree into items, sorts them by global Z and draws them through the painter into
 * the list. Collect() notes for each item its transform and the index of its innermost clip, and
 * the clips link outward to form chains. Record() sets up a chain anew whenever the clip changes
 * between neighbouring items. Begin() must come first, as it sets the view that unclipped drawing
 * uses.
 */
#include "engine/render/SceneRecorder.h"

#include "engine/scene/DrawOrder.h"

#include <algorithm>

namespace engine {
namespace {

/// Where a box shows, if that is an upright rectangle, which the scissor can cut without the stencil buffer.
std::optional<Rect> UprightBox(const Rect& box, const Transform& toScreen)
{
    // Rotation or skew makes the first two nonzero, a tilt out of the plane the others. Without a
    // tilt, both corners have the same depth.
    if (toScreen.xAxis.y != 0 || toScreen.yAxis.x != 0 || toScreen.xAxis.z != 0 || toScreen.yAxis.z != 0) {
        return std::nullopt;
    }
    const Vec3 low = toScreen.Apply(box.Origin());
    const Vec3 high = toScreen.Apply({box.Right(), box.Top()});
    return Rect::Around(std::array{Vec2(low.x, low.y) / low.z, Vec2(high.x, high.y) / high.z});
}

} // namespace

void SceneRecorder::Begin(Size view)
{
    m_view = {{}, view};
    m_list.Reset(view);
}

void SceneRecorder::Record(Node& root, const Projection& projection, unsigned cameraFlag)
{
    m_nCameraFlag = cameraFlag;
    m_vecItems.clear();
    m_vecClips.clear();
    Collect(root, projection.Project({}), kUnclipped);
    if (!std::ranges::is_sorted(m_vecItems, {}, &Item::globalZ)) {
        // Stable, so that nodes of equal Z keep their order in the tree.
        std::ranges::stable_sort(m_vecItems, {}, &Item::globalZ);
    }

    int clip = kUnclipped;
    for (const Item& item : m_vecItems) {
        if (std::exchange(clip, item.clip) != item.clip) {
            SwitchClip(clip);
        }
        m_painter.SetTransform(item.toScreen);
        item.node->Draw(m_painter);
    }
    // Leaves the list unclipped for what is recorded next, whose clips are numbered afresh.
    if (clip != kUnclipped) {
        SwitchClip(kUnclipped);
    }
}

void SceneRecorder::Cover(Color color)
{
    m_painter.SetTransform(Projection(m_view.Extent()).Project({}));
    m_painter.FillRect(m_view, {color});
}

void SceneRecorder::Collect(Node& node, const Transform& parentToScreen, int clip)
{
    if (!node.IsVisible()) {
        return;
    }
    const Transform toScreen = parentToScreen * node.ToParentTransform();
    // A node without children sets up no clip. One that has them is itself drawn inside its own
    // clip.
    if (const std::optional<Clip> own = node.ChildCount() > 0 ? node.Clipping() : std::nullopt) {
        m_vecClips.push_back({*own, node.LocalBox(), toScreen, clip});
        clip = static_cast<int>(m_vecClips.size()) - 1;
    }
    DrawOrder::Walk(
        node, [&](Node& child) { Collect(child, toScreen, clip); },
        [&] {
            // A node that this camera leaves out still has its children visited, as they have
            // masks of their own.
            if (node.CameraMask() & m_nCameraFlag) {
                m_vecItems.emplace_back(&node, toScreen, node.GlobalZ(), clip);
            }
        });
}

void SceneRecorder::SwitchClip(int index)
{
    m_list.SetClip(EnterClip(index));
}

/// Records what it takes to set up a clip and those around it, and answers the state in which to draw its content.
ClipState SceneRecorder::EnterClip(int index)
{
    if (index == kUnclipped) {
        return {.scissor = m_view};
    }
    const ClipEntry& entry = m_vecClips[index];
    const Clip& clip = entry.clip;
    // Outer clips are set up first, since this one narrows their scissor and builds on their
    // stencil level.
    ClipState state = EnterClip(entry.outer);
    if (const auto box = UprightBox(entry.box, entry.toScreen); box && !clip.stencil && !clip.inverted) {
        state.scissor = state.scissor.Intersection(*box);
        return state;
    }

    // Only the outermost stencil of a chain clears the buffer; those inside it add to what is
    // there.
    if (!std::exchange(state.usesStencil, true)) {
        m_list.SetClip(state);
        m_list.ClearStencil();
    }
    ClipState writing = state;
    writing.mode = clip.inverted ? ClipState::Mode::Exclude : ClipState::Mode::Admit;
    writing.alphaThreshold = clip.alphaThreshold;
    m_list.SetClip(writing);

    const std::size_t firstQuad = m_list.Quads().size();
    if (clip.stencil) {
        DrawStencil(*clip.stencil, entry.toScreen);
    } else {
        m_painter.SetTransform(entry.toScreen);
        m_painter.FillRect(entry.box, {});
    }
    // Admitted pixels now hold the next level, so two nested stencils go from 0 to 1 to 2.
    // Excluded pixels no longer match, so the level stays and the scissor cannot shrink to the
    // shape.
    if (!clip.inverted) {
        ++state.level;
        state.scissor = state.scissor.Intersection(m_list.BoundsFrom(firstQuad));
    }
    return state;
}

// The shapes of the whole subtree add up to one stencil. Camera masks, global Z and the nodes' own
// clips play no part here.
void SceneRecorder::DrawStencil(Node& node, const Transform& parentToScreen)
{
    if (!node.IsVisible()) {
        return;
    }
    const Transform toScreen = parentToScreen * node.ToParentTransform();
    m_painter.SetTransform(toScreen);
    node.Draw(m_painter);
    for (Node* child : node.Children()) {
        DrawStencil(*child, toScreen);
    }
}

} // namespace engine
