/*
 * Draws into a framebuffer of the wanted size, while a hidden 1x1 window only lends its GL
 * context.
 */
#include "engine/app/OffscreenSurface.h"

#include <GLES2/gl2.h>
#include <SDL.h>

namespace engine {

std::unique_ptr<Surface> OffscreenSurface::Open(Size size)
{
    // Nobody reads SDL's events here, so it must not turn Ctrl+C into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The hint must be set before GlWindow::Open starts SDL's video, and is reset so that a later
    // window is not forced onto this driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::unique_ptr<GlWindow> window = GlWindow::Open("", {1, 1}, SDL_WINDOW_HIDDEN);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return window ? std::make_unique<OffscreenSurface>(std::move(window), size) : nullptr;
}

OffscreenSurface::OffscreenSurface(std::unique_ptr<GlWindow> window, Size size)
    : m_pWindow(std::move(window)), m_size(size), m_pixels(size), m_framebuffer(m_pixels)
{
}

void OffscreenSurface::Bind()
{
    m_pWindow->MakeCurrent();
    m_framebuffer.Bind();
}

void OffscreenSurface::Present()
{
    // There is nothing to swap, so this waits until the drawing is done.
    glFinish();
}

} // namespace engine
