#pragma once

#include "engine/app/GlWindow.h"
#include "engine/app/Surface.h"
#include "engine/render/Framebuffer.h"

namespace engine {

/// A surface of any size that needs no display.
class OffscreenSurface final : public Surface {
public:
    /// Null, with the reason logged, when there is no GL.
    static std::unique_ptr<Surface> Open(Size size);

    OffscreenSurface(std::unique_ptr<GlWindow> window, Size size);
    ~OffscreenSurface() override { m_pWindow->MakeCurrent(); }

    void Bind() override;
    Size PixelSize() const override { return m_size; }
    void Present() override;

private:
    std::unique_ptr<GlWindow> m_pWindow;
    Size m_size;
    GpuTexture m_pixels;
    Framebuffer m_framebuffer;
};

} // namespace engine
