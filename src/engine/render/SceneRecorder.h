#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace engine {

/// Walks trees of nodes and has them draw themselves, in order and clipped, into a draw list.
class SceneRecorder {
public:
    static constexpr unsigned kAnyCamera = ~0u;

    explicit SceneRecorder(TextureStore& textures) : m_painter(m_list, textures) {}

    void Begin(Size view);
    /// Adds the nodes under `root` that have `cameraFlag` in their mask.
    void Record(Node& root, const Projection& projection, unsigned cameraFlag);
    /// Lays a colour over the whole view.
    void Cover(Color color);

    const DrawList& List() const { return m_list; }
    /// Once all is recorded: leaves out what cannot be seen, and joins batches where that changes nothing on the
    /// screen.
    const DrawList& Finish()
    {
        m_list.SkipHidden();
        m_list.Merge();
        return m_list;
    }

private:
    static constexpr int kUnclipped = -1;

    struct Item {
        Node* node;
        Transform toScreen;
        float globalZ;
        int clip;
    };

    struct ClipEntry {
        Clip clip;
        Rect box;
        Transform toScreen;
        int outer;
    };

    void Collect(Node& node, const Transform& parentToScreen, int clip);
    void SwitchClip(int index);
    ClipState EnterClip(int index);
    void DrawStencil(Node& node, const Transform& parentToScreen);

    DrawList m_list;
    Painter m_painter;
    Rect m_view;
    unsigned m_nCameraFlag = kAnyCamera;
    std::vector<Item> m_vecItems;
    std::vector<ClipEntry> m_vecClips;
};

} // namespace engine
