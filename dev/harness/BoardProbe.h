#pragma once

#include "base/BlankDes.h"

#include <string>

// Looks at the board of the running level, and plays on it.
namespace dev {

class HeadlessGame;

/// Whether a level runs and its board is at rest, as the game's own check sees it.
bool BoardIsReady();

/// Drags the element of one cell onto another.
void SwapCells(HeadlessGame& game, BlankIndexDes from, BlankIndexDes to);

/// The cells row by row, then the moves and the targets. A cell is "#" (a hole), "." (no element), its colour or the
/// letter of its special; "+N" adds its slot block, "/N" each layer (the slime on its element last), and "!N" a state
/// other than rest or empty.
std::string BoardText();

/// Where the records and the sprites of the board disagree, in the words of the game's own check; empty when they
/// do not.
std::string BoardFault();

} // namespace dev
