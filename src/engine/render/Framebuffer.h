#pragma once

#include "engine/render/GpuTexture.h"

namespace engine {

/// Makes a texture a target to draw on, with a stencil buffer.
class Framebuffer {
public:
    explicit Framebuffer(const GpuTexture& target);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    void Bind() const;

private:
    unsigned m_nId = 0;
    unsigned m_nStencil = 0;
};

} // namespace engine
