#include "engine/app/GlWindow.h"

#include "engine/services/Log.h"

#include <SDL.h>

namespace engine {
namespace {

/// SDL falls back by itself to drivers that show nothing; those count only when they were asked for.
bool HasDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (wanted && *wanted) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

Size FittedToDesktop(Size size)
{
    constexpr float kShareOfDesktop = 0.92f;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0) {
        return size;
    }
    return size * std::min({1.0f, kShareOfDesktop * desktop.w / size.width, kShareOfDesktop * desktop.h / size.height});
}

} // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const std::string& title, Size size, std::uint32_t flags)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogErrorOnce("There is no display to open a window on: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<GlWindow> window(new GlWindow);
    if (!(flags & SDL_WINDOW_HIDDEN) && !HasDisplay()) {
        LogErrorOnce("There is no display to open a window on. Is DISPLAY or WAYLAND_DISPLAY set?");
        return nullptr;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Size fitted = FittedToDesktop(size);
    window->m_pWindow =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(fitted.width),
                         static_cast<int>(fitted.height), flags | SDL_WINDOW_OPENGL);
    window->m_pContext = window->m_pWindow ? SDL_GL_CreateContext(window->m_pWindow) : nullptr;
    if (!window->m_pContext) {
        LogErrorOnce("OpenGL ES 2 is not available: {}", SDL_GetError());
        return nullptr;
    }
    return window;
}

GlWindow::~GlWindow()
{
    if (m_pContext) {
        SDL_GL_DeleteContext(m_pContext);
    }
    if (m_pWindow) {
        SDL_DestroyWindow(m_pWindow);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::MakeCurrent() const
{
    SDL_GL_MakeCurrent(m_pWindow, m_pContext);
}

} // namespace engine

#ifdef __SANITIZE_ADDRESS__
// Closing the last window unloads the GL driver, and what that keeps in its globals would then count as leaked.
extern "C" int dlclose(void*)
{
    return 0;
}

// The GL driver's compiler keeps its thread-locals in blocks that the dynamic linker allocates. The runtime guesses
// where such a block begins from the sixteen bytes before it, and a block that starts sixteen bytes into a page is
// preceded by the allocator's own header: the leak check at exit then scans a range that is not memory, and dies. The
// leak check counts what the dynamic linker allocates as reachable anyway, so it loses nothing without the guess.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif
