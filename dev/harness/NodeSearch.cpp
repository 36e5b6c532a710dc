/*
 * Finds nodes in the scene tree by text, class or tag, and tells where to touch them. Searches go
 * through ForEachShown, which walks the running scene and then the overlay, parents before
 * children. FindVisible filters that walk and reverses it, so what is drawn last comes first.
 */
#include "harness/NodeSearch.h"

#include "engine/app/Director.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace dev {
namespace {

using engine::Node;

// A hidden node hides its whole subtree, so its children are not visited either.
void Walk(Node& node, int depth, const std::function<void(Node&, int)>& visit)
{
    if (!node.IsVisible())
        return;
    visit(node, depth);
    for (Node* child : node.Children())
        Walk(*child, depth + 1, visit);
}

bool IsOnScreen(const Node& node)
{
    // A node without a size only groups others, and they may be anywhere.
    if (node.ContentSize().IsEmpty())
        return true;
    const engine::Rect window({}, engine::WindowSize());
    return !node.WorldBox().Intersection(window).IsEmpty();
}

// Only the description may use "*"; a class name must match exactly. A "#" pattern that is not the
// node's tag is still tried as text, and a fully transparent node cannot be found by its
// description.
bool Matches(const Node& node, const std::string& what)
{
    if (what.starts_with('#') && what == "#" + std::to_string(node.Tag()))
        return true;
    return ClassName(node) == what || (node.Opacity() > 0 && Fits(what, node.Describe()));
}

} // namespace

bool Fits(std::string_view pattern, std::string_view text)
{
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return pattern == text;
    if (!text.starts_with(pattern.substr(0, star)))
        return false;
    // Tries each length for the star, the empty run and the whole rest included. For "a*c" and
    // "abc" it compares "c" with "bc", then with "c", which fits.
    for (std::size_t rest = star; rest <= text.size(); ++rest) {
        if (Fits(pattern.substr(star + 1), text.substr(rest)))
            return true;
    }
    return false;
}

const std::string& ClassName(const Node& node)
{
    static std::unordered_map<std::type_index, std::string> names;
    // Each class is demangled once. References into an unordered_map survive later insertions, so
    // callers may keep the result.
    const auto [entry, isNew] = names.try_emplace(typeid(node));
    if (isNew) {
        char* demangled = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
        const std::string_view name = demangled;
        // Searching back from the "<" keeps colons in template arguments out of it: "a::Box<b::C>"
        // gives "Box<b::C>". The copy must be made before the buffer is freed.
        entry->second = name.substr(name.rfind(':', name.find('<')) + 1);
        std::free(demangled);
    }
    return entry->second;
}

void ForEachShown(const std::function<void(Node&, int)>& visit)
{
    const engine::Director& director = engine::Director::Current();
    Walk(director.RunningScene(), 0, visit);
    Walk(director.Overlay(), 0, visit);
}

std::vector<Node*> FindVisible(const std::string& what)
{
    std::vector<Node*> found;
    ForEachShown([&](Node& node, int) {
        if (Matches(node, what) && IsOnScreen(node))
            found.push_back(&node);
    });
    std::ranges::reverse(found);
    return found;
}

// Aims at the middle of the part inside the window: a node from x = -60 to 40 is pressed at 20.
// With no such part, it falls back to the node's position.
engine::Vec2 TouchPoint(const Node& node)
{
    const engine::Rect seen = node.WorldBox().Intersection({{}, engine::WindowSize()});
    return seen.IsEmpty() ? node.WorldPosition() : seen.Center();
}

} // namespace dev
