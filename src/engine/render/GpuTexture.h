#pragma once

#include "engine/render/Image.h"

namespace engine {

/// A GL texture of premultiplied pixels, top row first.
class GpuTexture {
public:
    explicit GpuTexture(Size size);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    void Write(const Image& image, int x, int y) const;
    void Bind(bool repeats) const;

    unsigned Id() const { return m_nId; }
    Size GetSize() const { return m_size; }

    /// Such a texture can be drawn without blending, which a software rasteriser does much faster.
    bool IsOpaque() const { return m_bOpaque; }
    void SetOpaque(bool opaque) { m_bOpaque = opaque; }

private:
    unsigned m_nId = 0;
    Size m_size;
    bool m_bOpaque = false;
};

} // namespace engine
