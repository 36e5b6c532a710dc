/*
 * Lets draws land in a texture, which it does not own and which has to outlive it, with an 8-bit
 * stencil buffer of the same size beside it.
 */
#include "engine/render/Framebuffer.h"

#include <GLES2/gl2.h>

namespace engine {

Framebuffer::Framebuffer(const GpuTexture& target)
{
    glGenRenderbuffers(1, &m_nStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_nStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, static_cast<GLsizei>(target.GetSize().width),
                          static_cast<GLsizei>(target.GetSize().height));

    glGenFramebuffers(1, &m_nId);
    // The attachments below go to whichever framebuffer is bound, and this one stays bound
    // afterwards.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_nStencil);
}

Framebuffer::~Framebuffer()
{
    glDeleteFramebuffers(1, &m_nId);
    glDeleteRenderbuffers(1, &m_nStencil);
}

void Framebuffer::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_nId);
}

} // namespace engine
