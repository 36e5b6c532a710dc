#pragma once

#include "level/LevelOwner.h"

#include <source_location>
#include <string>
#include <vector>

/// Closes the board to touches and falls while swaps, flights and effects play. Each holder is a node whose own end
/// lets go: it takes the lock once and releases it once, and the board opens only when every holder has let go.
///
/// A release by a node that holds nothing, a second take by a holder, or a holder that leaves the layer still holding
/// is a breach. The tests, the tools and the developer modes report it as an error; the player's game goes on, and lets
/// go for a holder that has gone, since nothing else ever would.
class ActionLock : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void Take(engine::Node& holder, std::source_location where = std::source_location::current());
    /// The last release lets the rules look for matches and opens the board.
    void Release(const engine::Node& holder, std::source_location where = std::source_location::current());
    void PauseControl(bool pause);
    /// Lets go for the holders that have left the layer without releasing. Called on each tick of the drop control.
    void WatchHolders();

private:
    struct Holder {
        engine::Handle<engine::Node> node;
        std::string where; ///< Where it took the lock.
    };

    void Open();
    void ReportBreach(const std::string& breach) const;

    std::vector<Holder> m_vHolders;
};
