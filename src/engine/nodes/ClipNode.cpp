/*
 * Keeps the stencil as the node's hidden child and reports it through Clipping, together with the
 * alpha threshold and the inversion flag, as they stand at each call.
 */
#include "engine/nodes/ClipNode.h"

namespace engine {

ClipNode::ClipNode(Ref<Node> stencil)
{
    SetStencil(std::move(stencil));
}

ClipNode& ClipNode::SetStencil(Ref<Node> stencil)
{
    SetHiddenChild(std::move(stencil));
    return *this;
}

ClipNode& ClipNode::SetAlphaThreshold(float threshold)
{
    m_fAlphaThreshold = threshold;
    return *this;
}

ClipNode& ClipNode::SetInverted(bool inverted)
{
    m_bInverted = inverted;
    return *this;
}

std::optional<Clip> ClipNode::Clipping() const
{
    return Clip{Stencil(), m_fAlphaThreshold, m_bInverted};
}

} // namespace engine
