#pragma once

#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"

namespace engine {

/// For a Sprite: curls it away to the left from its lower-right corner, like the page of a book.
Action PageTurn(float seconds, int columns = 15, int rows = 10);

} // namespace engine
