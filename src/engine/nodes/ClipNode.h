#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil draws or, inverted, only where it does not. It has no size.
/// The stencil is placed like a child and runs its actions, but is not among the children and is not seen.
class ClipNode : public Chainable<ClipNode, Node> {
public:
    explicit ClipNode(Ref<Node> stencil = nullptr);

    Node* Stencil() const { return HiddenChild(); }
    ClipNode& SetStencil(Ref<Node> stencil);
    /// Only stencil pixels with a greater alpha (0 to 1) count. At 1, the default, its whole shapes do.
    ClipNode& SetAlphaThreshold(float threshold);
    ClipNode& SetInverted(bool inverted = true);

protected:
    std::optional<Clip> Clipping() const override;

private:
    float m_fAlphaThreshold = 1;
    bool m_bInverted = false;
};

} // namespace engine
