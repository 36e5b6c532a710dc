#pragma once

namespace engine {
class Node;
}

namespace award {

/// Removes a welcome-back board and leaves in its place a bag that shows the coin balance.
void SwapForMoneyBag(engine::Node& board);

} // namespace award
