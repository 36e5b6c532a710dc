#pragma once

#include <string>

/// What the notice about a damaged save says, by how many of its values came through.
std::string DamagedSaveText(int valuesSaved);

/// Tells the player what became of the save: that it was found damaged at the start, for a while, and that progress
/// cannot be saved, for as long as writing fails.
void WatchTheSave();
