#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The one definition of the order within the tree, which drawing follows and touches reverse.
class DrawOrder {
public:
    /// Visits the children of negative z, then the node itself, then the other children.
    template <class VisitChild, class VisitSelf>
    static void Walk(Node& node, VisitChild visitChild, VisitSelf visitSelf)
    {
        const std::vector<Ref<Node>>& children = node.SortedChildren();
        auto child = children.begin();
        for (; child != children.end() && (*child)->ZOrder() < 0; ++child) {
            visitChild(**child);
        }
        visitSelf();
        for (; child != children.end(); ++child) {
            visitChild(**child);
        }
    }
};

} // namespace engine
