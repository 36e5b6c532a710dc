/*
 * Drives the game in fixed steps and draws it on request. A step runs input, services, scheduler
 * and stage in that order and needs neither surface nor renderer. Drawing creates those two on
 * first need and shows the stage as the last step left it. One file-level pointer, set while a
 * Director lives, is how other code reaches it.
 */
#include "engine/app/Director.h"

#include "engine/actions/Scheduler.h"
#include "engine/app/OffscreenSurface.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Picture.h"
#include "engine/resources/ResourceCache.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Stage.h"
#include "engine/services/Services.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

Director* g_pCurrent = nullptr;

} // namespace

Director::Director(Size frameSize) : Director(frameSize, nullptr) {}

Director::Director(Size frameSize, std::unique_ptr<Surface> surface)
    : m_frameSize(frameSize), m_windowSize(frameSize), m_pSurface(std::move(surface)),
      m_pResources(std::make_unique<ResourceCache>()), m_pScheduler(std::make_unique<Scheduler>()),
      m_pNotifications(std::make_unique<NotificationCenter>())
{
    // Throwing here runs no destructor for this object, so the first Director stays registered.
    if (g_pCurrent) {
        throw std::logic_error("There is a Director already.");
    }
    g_pCurrent = this;
    // Made after g_pCurrent is set, so that whatever its constructor builds can already call
    // Current().
    m_pStage = std::make_unique<Stage>();
    m_pInput = std::make_unique<Input>(*m_pStage);
}

Director::~Director()
{
    // The scene is cleared before g_pCurrent is reset, so its teardown can still call Current().
    m_pStage->Clear();
    m_pScheduler->Sweep();
    g_pCurrent = nullptr;
    // Render() makes a renderer only once it has a surface, so m_pSurface is not null here. The
    // renderer is declared after the surface and is therefore destroyed before it.
    if (m_pRenderer) {
        m_pSurface->Bind(); // The renderer frees its GL objects.
    }
}

Director& Director::Current()
{
    if (!g_pCurrent) {
        throw std::logic_error("Scenes, pictures and actions need a Director.");
    }
    return *g_pCurrent;
}

Director* Director::Find()
{
    return g_pCurrent;
}

void Director::Step()
{
    ++m_nSteps;
    m_pInput->Dispatch();
    Services::Current().BeginFrame();
    // The scheduler gets the step and the scale apart, the stage only their product: at a scale of
    // 0.5 that is 1/120 s.
    m_pScheduler->Advance(kStepSeconds, m_fTimeScale);
    m_pStage->EndFrame(kStepSeconds * m_fTimeScale);
    Services::Current().EndFrame();
}

void Director::SetDesignResolution(Size design, ResolutionPolicy policy)
{
    // ShowAll keeps the design size and leaves any border to FitInside. For a 640x1138 frame and a
    // 320x480 design, FixedWidth gives 320x569 and FixedHeight gives 270x480.
    m_windowSize = design;
    if (policy == ResolutionPolicy::FixedWidth) {
        m_windowSize.height = std::ceil(m_frameSize.height * design.width / m_frameSize.width);
    } else if (policy == ResolutionPolicy::FixedHeight) {
        m_windowSize.width = std::ceil(m_frameSize.width * design.height / m_frameSize.height);
    }
}

Scene& Director::RunningScene() const
{
    return m_pStage->RunningScene();
}

void Director::ReplaceScene(Ref<Scene> scene, Transition transition)
{
    m_pStage->Replace(std::move(scene), transition);
}

bool Director::IsChangingScene() const
{
    return m_pStage->IsChanging();
}

Node& Director::Overlay() const
{
    return m_pStage->Overlay();
}

void Director::Prepare(const Picture& picture)
{
    // Without drawing the list would only grow, so a picture is asked for once however often it is prepared.
    const std::shared_ptr<Texture> texture = picture.WeakTexture().lock();
    // An expired entry locks to null, so it cannot match the live texture.
    if (!texture || std::ranges::any_of(m_vecToPrepare, [&](const auto& queued) { return queued.lock() == texture; })) {
        return;
    }
    m_vecToPrepare.push_back(texture);
}

bool Director::Render()
{
    // A failed opening leaves this null, so the next call tries again.
    if (!m_pSurface) {
        m_pSurface = OffscreenSurface::Open(m_frameSize);
    }
    if (!m_pSurface) {
        return false;
    }
    m_pSurface->Bind();
    if (!m_pRenderer) {
        m_pRenderer = std::make_unique<Renderer>();
    }
    m_pRenderer->Prepare(std::exchange(m_vecToPrepare, {}));
    const Size pixels = m_pSurface->PixelSize();
    const Rect viewport = FitInside(m_windowSize, pixels);
    // A 320x480 window on 640x1138 pixels gets a 640x960 viewport at y = 89, and the surface size
    // goes along; it is empty when the viewport fills the surface. The clock ignores the time
    // scale: 120 steps make 2 s.
    m_lastFrame = m_pRenderer->Render(*m_pStage, {.view = m_windowSize,
                                                  .viewport = viewport,
                                                  .surface = viewport == Rect({}, pixels) ? Size{} : pixels,
                                                  .clock = static_cast<float>(m_nSteps) * kStepSeconds,
                                                  .rasterises = m_bRasterises});
    return true;
}

bool Director::Draw()
{
    if (!Render()) {
        return false;
    }
    m_pSurface->Present();
    return true;
}

Image Director::Capture()
{
    return Render() ? Renderer::ReadPixels(m_pSurface->PixelSize()) : Image();
}

} // namespace engine
