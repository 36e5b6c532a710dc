#pragma once

#include "engine/app/GlWindow.h"
#include "engine/app/Surface.h"

namespace engine {

/// The surface of a window on the desktop.
class WindowSurface final : public Surface {
public:
    explicit WindowSurface(const GlWindow& window) : m_window(window) {}

    void Bind() override { m_window.MakeCurrent(); }
    Size PixelSize() const override;
    void Present() override;

private:
    const GlWindow& m_window;
};

} // namespace engine
