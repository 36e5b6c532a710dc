#pragma once

#include "engine/nodes/Button.h"
#include "ui/Buttons.h"

class ShopLayer;

/// A tile's place in a view, and its turn in the view's entrance.
struct TilePlace {
    engine::Node& parent;
    engine::Vec2 at;
    float delay;
};

/// Builds the tiles that are always on sale, for either view of the shop.
class ShopTiles {
public:
    /// Pack 1 to 5, pack 6, the free coins, coin offers 2 to 6, coin offer 7.
    enum Tag : int { TagPack = 101, TagBiggestPack, TagFreeCoins, TagCoins, TagMostCoins };

    explicit ShopTiles(ShopLayer& shop) : m_shop(shop) {}

    /// 1 to 6.
    void AddPackOffer(int offer, const TilePlace& place);
    /// 1 to 7; the first is free for a video.
    void AddCoinOffer(int offer, const TilePlace& place);

    /// A button that buys what its tag stands for. Its pictures carry the price, unless m_nBigFont is set.
    engine::Button& AddPriceButton(engine::Node& tile, ui::ButtonStyle style, int priceIndex);
    engine::Button& AddBuyButton(engine::Node& tile, const ui::ButtonStyle& style);

    /// Fades a node in with a bounce.
    engine::Action Entrance(float delay) const;
    void Appear(engine::Node& node, float delay) const;

    /// 0: this store's prices are painted on the buttons.
    static int GetBigFontCanUse() { return 0; }

    /// Added to the delay of every entrance.
    float m_fShowDelay = 0;
    /// If not 0, buttons are blank and the store's price is written on them in this size.
    int m_nBigFont = GetBigFontCanUse();

private:
    engine::Button& AddFreeButton(engine::Node& tile, engine::Vec2 at);
    void AddPriceLabels(engine::Button& button, int priceIndex) const;

    ShopLayer& m_shop;
};
