#pragma once

#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"

namespace engine {

class NotificationCenter;
class Picture;
class Renderer;
struct ResourceCache;
class Scheduler;
class Surface;
class Texture;

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

enum class ResolutionPolicy { ShowAll, FixedWidth, FixedHeight };

/// What drawing the last frame took.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Owns the running scene and advances it. There is one at a time; another may be made after it is destroyed.
/// It opens no display and decodes no picture until it is asked to draw.
class Director {
public:
    /// One that draws off the screen.
    explicit Director(Size frameSize = {640, 1138});
    Director(Size frameSize, std::unique_ptr<Surface> surface);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    static Director& Current();
    /// Null when there is none.
    static Director* Find();

    /// One frame of 1/60 s: input, HTTP replies, actions, animations, timers, scene change, store commit.
    /// The clock is not its business: whoever drives a manual one advances it.
    void Step();
    std::uint64_t StepCount() const { return m_nSteps; }

    /// The device's screen, in pixels.
    Size FrameSize() const { return m_frameSize; }
    /// The visible area in design units.
    Size WindowSize() const { return m_windowSize; }
    void SetDesignResolution(Size design, ResolutionPolicy policy);

    Scene& RunningScene() const;
    void ReplaceScene(Ref<Scene> scene, Transition transition = {});
    /// Whether a change of scene is pending or under way.
    bool IsChangingScene() const;
    /// Above every scene, across scene changes, and untouched by the time scale.
    Node& Overlay() const;

    float TimeScale() const { return m_fTimeScale; }
    void SetTimeScale(float scale) { m_fTimeScale = scale; }

    /// Asks whoever runs the frames to end the program.
    void Quit(int status = 0) { m_exitStatus = status; }
    std::optional<int> ExitStatus() const { return m_exitStatus; }

    /// Draws the scene and waits until that is done. False, with an error logged, when there is no GL.
    bool Draw();
    /// Draws, and reads the pixels back. Off the screen the image has the frame size. Empty when there is no GL.
    Image Capture();
    bool SaveScreenshot(const std::string& pngPath) { return Capture().SavePng(pngPath); }
    FrameStats LastFrame() const { return m_lastFrame; }
    /// When off, Draw does all its own work and counts its draw calls, but does not issue them.
    void SetRasterising(bool rasterises) { m_bRasterises = rasterises; }
    /// Decodes and uploads the picture in the next drawn frame, so that the frame which first shows it does not pay
    /// for that. Holds no picture alive.
    void Prepare(const Picture& picture);

    Input& GetInput() const { return *m_pInput; }

    // For the engine's own parts.
    Stage& GetStage() const { return *m_pStage; }
    Scheduler& GetScheduler() const { return *m_pScheduler; }
    NotificationCenter& GetNotifications() const { return *m_pNotifications; }
    ResourceCache& GetResources() const { return *m_pResources; }

private:
    bool Render();

    Size m_frameSize;
    Size m_windowSize;
    float m_fTimeScale = 1;
    std::uint64_t m_nSteps = 0;
    std::optional<int> m_exitStatus;
    FrameStats m_lastFrame;
    bool m_bRasterises = true;
    std::vector<std::weak_ptr<Texture>> m_vecToPrepare;

    std::unique_ptr<Surface> m_pSurface;
    std::unique_ptr<Renderer> m_pRenderer;
    std::unique_ptr<ResourceCache> m_pResources;
    std::unique_ptr<Scheduler> m_pScheduler;
    std::unique_ptr<NotificationCenter> m_pNotifications;
    std::unique_ptr<Stage> m_pStage;
    std::unique_ptr<Input> m_pInput;
};

} // namespace engine
