#pragma once

#include "engine/nodes/Menu.h"

#include <string>

namespace ui {

inline constexpr int kButtonZ = 200;

struct ButtonStyle {
    /// "Shop/Buy" stands for "Shop/Buy_0.png" and, pressed, "Shop/Buy_1.png". A whole file name is taken as it is.
    std::string pictures{};
    /// With a whole file name: the pressed picture, if it differs.
    std::string pressed{};
    engine::Vec2 at{};
    int z = kButtonZ; ///< Of the menu.
    int tag = engine::kNoTag;
    int menuTag = engine::kNoTag;
    std::string sound{};  ///< Played before the callback.
    float jellyAfter = 0; ///< Seconds until it wobbles once; 0 is never.
};

/// An empty menu at its parent's origin.
engine::Menu& AddMenu(engine::Node& parent, int z = kButtonZ, int tag = engine::kNoTag);

/// Adds a picture button in a menu of its own; if `parent` is a menu, the button joins that one.
/// The callback may take the button.
engine::Button& AddButton(engine::Node& parent, const ButtonStyle& style, engine::Callback<engine::Button&> onTap);

/// The menu that holds a button: the node to lift, hide or remove.
engine::Menu& MenuOf(const engine::Button& button);

} // namespace ui
