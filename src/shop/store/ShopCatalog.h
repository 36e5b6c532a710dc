#pragma once

#include "shop/store/ShopTiles.h"
#include "shop/store/TimedPackTiles.h"

/// The shop's two views: a folded page of highlights, and everything in a scroll view.
class ShopCatalog {
public:
    explicit ShopCatalog(ShopLayer& shop);

    /// Each takes the place of the view that is shown.
    void AddFirstScroll();
    void AddSecScroll();
    /// Builds the view that is shown again.
    void DoUpdateShow();
    void MoreCallBack();
    void FoldCallBack() { AddFirstScroll(); }
    /// Until the next view is built.
    void RemoveBanner();

    bool IsFolded() const { return m_bFirstScroll; }
    /// Null in the full view.
    engine::Button* MoreOffers() const { return m_pMoreOffers.Get(); }
    ShopTiles& Tiles() { return m_tiles; }

private:
    void BeginView(bool folded, float titleY);
    void AddMoreOffers(float y);
    void ShowOverCallBack();
    void FillFullView(engine::Node& content, const std::vector<TimedPack>& timed);

    ShopLayer& m_shop;
    ShopTiles m_tiles;
    TimedPackTiles m_timedTiles;
    bool m_bFirstScroll = true;
    engine::Handle<engine::Node> m_pScrollView;
    engine::Handle<engine::Node> m_pScrollGuard;
    engine::Handle<engine::Button> m_pMoreOffers;
};
