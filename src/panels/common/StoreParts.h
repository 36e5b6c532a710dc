#pragma once

#include "data/records/Items.h"
#include "ui/Labels.h"

/// What the panels that sell boosters have in common.
namespace panels {

std::string BoosterPicture(int itemId);
/// The pictures of its name, and of what it does.
std::string BoosterDescription(int itemId);
std::string BoosterDetail(int itemId);

/// Of a pack of three; 0 when none is configured.
int BoosterCoinPrice(int itemId);

/// Writes each of the booster's prices on the button whose tag is the price's type.
void AddPriceLabels(engine::Node& menu, int itemId, const std::function<ui::LabelStyle(const engine::Node&)>& styleOn);

/// A notice with an OK button, unless it already shows.
void ShowShortOfCoins(engine::Node& panel, int z);
void ShowShortOfDiamonds(engine::Node& panel, int z);

/// Credits the first count of a shop entry as diamonds.
void AddShopDiamonds(int shopItemId);

} // namespace panels
