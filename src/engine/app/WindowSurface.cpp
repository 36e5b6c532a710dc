/*
 * Measures and swaps a desktop window; the size is asked for on each call, so it follows a resize.
 */
#include "engine/app/WindowSurface.h"

#include <SDL.h>

namespace engine {

Size WindowSurface::PixelSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window.Get(), &width, &height);
    return {width, height};
}

void WindowSurface::Present()
{
    SDL_GL_SwapWindow(m_window.Get());
}

} // namespace engine
