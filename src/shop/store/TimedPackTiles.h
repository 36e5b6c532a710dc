#pragma once

#include "engine/text/Label.h"
#include "shop/store/ShopTiles.h"

#include <array>
#include <vector>

/// In the order in which they are shown, from the top.
enum class TimedPack { Welcome, Piggy, SpecialOffer, BigSale };

/// The shop's tiles for the packs that the home overlay has put on offer, and their countdowns.
class TimedPackTiles {
public:
    static constexpr int kPackCount = 4;
    static constexpr int kFirstTag = 110;

    TimedPackTiles(ShopLayer& shop, ShopTiles& tiles);

    static std::vector<TimedPack> OnOffer();

    /// The countdown runs until the tile is removed; when it runs out, the pack goes off offer.
    void Add(TimedPack pack, const TilePlace& place, bool foldedView);

private:
    std::vector<engine::Button*> AddButtons(TimedPack pack, engine::Node& tile);
    void TimeSheduler();
    void GiftMoreInfoCallBack(int bigSaleId);

    ShopLayer& m_shop;
    ShopTiles& m_tiles;
    std::array<engine::Handle<engine::Label>, kPackCount> m_timeLabels;
};
