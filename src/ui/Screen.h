#pragma once

#include "engine/scene/Scene.h"

/// Screens are laid out in a design area that lies in the middle of the window (`engine::WindowSize`).
namespace ui {

inline constexpr engine::Size kDesignSize{640, 960};

/// The design area's lower-left corner in the window.
engine::Vec2 Origin();

/// A point of the design area, in the window.
inline engine::Vec2 Design(engine::Number auto x, engine::Number auto y)
{
    return Origin() + engine::Vec2(x, y);
}

/// The middle of the screen, moved by `offset`.
engine::Vec2 ScreenCenter(engine::Vec2 offset = {});

/// The y of the window's top edge.
float ScreenTop();

/// The two insets that the device reports for its notch.
engine::Vec2 SafeBorder();

/// Builds a screen, adds it to `parent` and returns it for its setters.
template <class T, class... Args>
T& Open(engine::Node& parent, int z, int tag = engine::kNoTag, Args&&... args)
{
    T& screen = parent.Add<T>(std::forward<Args>(args)...);
    screen.SetZOrder(z);
    screen.SetTag(tag);
    return screen;
}

/// The node's parent, or the running scene once it has been removed.
engine::Node& ParentOrScene(const engine::Node& node);

/// Whether a screen, as a panel or a loading layer, lies above this one among its siblings.
bool IsCovered(const engine::Node& screen);

/// Opens a screen beside its opener, one z above it.
template <class T, class... Args>
T& OpenOver(const engine::Node& opener, int tag = engine::kNoTag, Args&&... args)
{
    return Open<T>(ParentOrScene(opener), opener.ZOrder() + 1, tag, std::forward<Args>(args)...);
}

} // namespace ui
