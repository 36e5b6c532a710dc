#pragma once

#include "engine/scene/Scene.h"

namespace engine {

class Camera;

/// What is on the screen: the running scene, the change to the next one, and the overlay.
class Stage {
public:
    Stage();

    Scene& RunningScene() const { return *m_pScene; }
    Node& Overlay() const { return *m_pOverlay; }

    void Replace(Ref<Scene> scene, Transition transition);
    bool IsChanging() const { return m_pending.scene || IsFading(); }
    bool IsFading() const { return m_fade.has_value(); }
    /// What a fade lays over the scene now.
    Color Curtain() const;
    /// Grows with each change of scene.
    int SceneNumber() const { return m_nSceneNumber; }

    const std::vector<Camera*>& Cameras() const { return m_vecCameras; }
    void AddCamera(Camera& camera) { m_vecCameras.push_back(&camera); }
    void RemoveCamera(Camera& camera) { std::erase(m_vecCameras, &camera); }

    /// Lets the callbacks of a removed node run to their end.
    void KeepUntilFrameEnds(Ref<Node> node) { m_vecRemoved.push_back(std::move(node)); }
    /// Changes the scene if that is due, and destroys the nodes removed in this frame.
    void EndFrame(float seconds);
    /// Ends every node while the Director can still answer their hooks and destructors.
    void Clear();

private:
    struct Change {
        Ref<Scene> scene;
        Transition transition;
        float elapsed = 0;
    };

    void BeginChange(Change change);
    void AdvanceFade(float seconds);
    void Swap(Ref<Scene> scene);
    void DestroyRemoved();

    Ref<Scene> m_pScene;
    Ref<Node> m_pOverlay;
    Change m_pending;
    std::optional<Change> m_fade;
    int m_nSceneNumber = 0;
    std::vector<Camera*> m_vecCameras;
    std::vector<Ref<Node>> m_vecRemoved;
};

} // namespace engine
