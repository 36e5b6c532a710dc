/*
 * Owns one GL texture: the constructor allocates it at a fixed size, Write fills parts of it, and
 * Bind selects it together with its wrapping.
 */
#include "engine/render/GpuTexture.h"

#include <GLES2/gl2.h>

namespace engine {

GpuTexture::GpuTexture(Size size) : m_size(size)
{
    glGenTextures(1, &m_nId);
    Bind(false);
    // GL's default minifying filter needs mipmaps, which are not made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Null allocates without pixels: the contents are undefined until Write.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

GpuTexture::~GpuTexture()
{
    glDeleteTextures(1, &m_nId);
}

void GpuTexture::Write(const Image& image, int x, int y) const
{
    glBindTexture(GL_TEXTURE_2D, m_nId);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

void GpuTexture::Bind(bool repeats) const
{
    glBindTexture(GL_TEXTURE_2D, m_nId);
    // Wrapping is state of the texture, so each Bind sets it anew.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

} // namespace engine
