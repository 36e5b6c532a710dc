#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace dev {

/// Whether the text is the pattern, in which a "*" stands for any run of characters.
bool Fits(std::string_view pattern, std::string_view text);

/// The node's class, without its namespace.
const std::string& ClassName(const engine::Node& node);

/// Visits the nodes of the running scene and the overlay that are not hidden, parents first and back to front.
void ForEachShown(const std::function<void(engine::Node&, int depth)>& visit);

/// The nodes on the screen whose picture, animation name, text or class is `what`, the foremost first.
/// "#12" stands for the tag 12, and a "*" for any run of characters.
std::vector<engine::Node*> FindVisible(const std::string& what);

inline bool IsVisible(const std::string& what)
{
    return !FindVisible(what).empty();
}

/// Where a finger goes to press the node.
engine::Vec2 TouchPoint(const engine::Node& node);

/// The foremost node of a class that is not hidden, wherever it is; null when there is none.
template <class T>
T* FindShown()
{
    T* found = nullptr;
    ForEachShown([&found](engine::Node& node, int) {
        if (auto* match = dynamic_cast<T*>(&node))
            found = match;
    });
    return found;
}

} // namespace dev
