#pragma once

#include "engine/geometry/Size.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// An SDL window with an OpenGL ES 2 context.
class GlWindow {
public:
    /// Null, with the reason logged, when there is no display or no GL. `flags` are SDL's.
    static std::unique_ptr<GlWindow> Open(const std::string& title, Size size, std::uint32_t flags);

    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Get() const { return m_pWindow; }
    void MakeCurrent() const;

private:
    GlWindow() = default;

    SDL_Window* m_pWindow = nullptr;
    void* m_pContext = nullptr;
};

} // namespace engine
