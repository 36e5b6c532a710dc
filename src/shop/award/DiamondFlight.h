#pragma once

#include "data/records/Items.h"
#include "engine/scene/Node.h"

/// The goods of a shop item; empty when the configuration lacks it.
const ItemList& ShopItemGoods(int shopItemId);

/// An amount cut into equal pieces, the last of which takes the remainder.
struct Instalments {
    int total = 0;
    int pieces = 0;

    int Piece(int index) const
    {
        const int each = total / pieces;
        return index < pieces - 1 ? each : total - each * (pieces - 1);
    }
};

/// Credits diamonds piece by piece, sends one flying to the counter for each, and removes itself after the last.
/// The diamonds are children of its parent.
class DiamondFlight : public engine::Node {
public:
    struct Plan {
        Instalments diamonds;
        engine::Vec2 from;
        const char* sound = "";
        engine::Callback<> onLanded{};
    };

    explicit DiamondFlight(Plan plan);

private:
    void CoinFlySheduler();

    Plan m_plan;
    int m_nSent = 0;
};
