#pragma once

#include "data/records/Items.h"
#include "engine/scene/Node.h"

/// One day of the login reward's board. `day` counts from 1; the seventh has the big cell.
namespace daycell {

/// An empty cell at the day's place.
engine::Node& Add(engine::Node& menu, float boardWidth, int day);

/// For a day that is still to be taken.
void ShowEgg(engine::Node& cell, int day);
void ShowTaken(engine::Node& cell, int day, const ItemList& rewards);
/// Swaps the egg for a check mark and pops the rewards in, one after another.
void Stamp(engine::Node& cell, int day, const ItemList& rewards, engine::Callback<> onOver);

} // namespace daycell
