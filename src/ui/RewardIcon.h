#pragma once

#include "data/records/Items.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"

#include <string>

namespace ui {

inline constexpr const char* kRewardCoinPicture = "shop/New/Shop_RewardIcon_Ticrys.png";
inline constexpr const char* kRewardCountFont = "shop/New/Shop_RewardIcon_NumFont.fnt";

/// The reward's picture; empty for a type that has none.
std::string RewardPicture(const sItemOutInfo& reward);

/// "3", or for unlimited lives "30min" and "2h"; empty for a pass or a card, which are not counted.
std::string RewardCountText(const sItemOutInfo& reward);

/// The reward's picture with its count, which is the child tagged kTagCountLabel. Several periods of unlimited lives
/// get a second number.
engine::Sprite& AddRewardIcon(engine::Node& parent, const sItemOutInfo& reward, engine::Vec2 at, int z = 0);

/// The count along the bottom of an icon of the caller's own.
engine::Label& AddRewardCount(engine::Node& icon, std::string_view text);

} // namespace ui
