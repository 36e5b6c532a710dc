#pragma once

namespace engine {
class Node;
}

namespace panels {

/// Lays the current level's targets out on the board: an icon and a count for each, tagged from 1001.
void AddTarget(engine::Node& board);

} // namespace panels
