#pragma once

#include "engine/services/KeyValueStore.h"

#include <string>

/// What the notice about a damaged save says, by how many of its values came through.
std::string DamagedSaveText(int valuesSaved);

/// What the notice says while progress cannot be saved: it names the disk only when the disk is full.
std::string CannotSaveText(const engine::WriteFailure& failure);

/// Tells the player what became of the save: that it was found damaged at the start, for a while, and that progress
/// cannot be saved, for as long as writing fails.
void WatchTheSave();
