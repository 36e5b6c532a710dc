#pragma once

#include "engine/scene/Node.h"

class ShopLayer;
struct Instalments;

/// Pays out the first entry of a coin offer (`kind` is its shop item) in pieces that fly to the shop's counter.
/// Neither flight starts without that entry.
class ShopCoinFly {
public:
    explicit ShopCoinFly(ShopLayer& shop) : m_shop(shop) {}

    /// As coins, each credited when it lands.
    void DoGetDiamondShow(int kind);
    /// As diamonds, each credited when it leaves.
    void FlyDiamonds(int kind);

    bool IsFlying() const { return m_nCoinsInFlight > 0 || m_pDiamonds.IsChild(); }

private:
    Instalments InstalmentsOf(int kind);
    void StartDiamondMove(int kind, const Instalments& coins);
    void NotifyDiamondShow(int coins);
    void PulseCounter();

    ShopLayer& m_shop;
    int m_nFlyTotal = 0;
    int m_nCoinsInFlight = 0;
    engine::Handle<engine::Node> m_pDiamonds;
};
