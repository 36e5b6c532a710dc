#pragma once

#include "engine/nodes/Button.h"
#include "map/chapter/MapPart.h"

/// Stars, cash and coins on their way across the map.
class MapFlights : public MapPart {
public:
    using MapPart::MapPart;

    /// Flies the stars just won into the star chest, and then moves the arrow on.
    void ShowAddStarNumber();
    /// Shows cash that has already been credited arriving at the cash board.
    void ShowMoneyFlyUp(float cash);

    bool IsStarShowing() const { return m_bStarShowing; }
    /// False while stars fly: the home overlay waits for them.
    bool IsUiReady() const { return m_bUiReady; }
    bool IsMoneyFlying() const { return m_bMoneyFlying; }

    // Nothing in the game starts these.
    /// The stage's stars gather in its button, which changes its colour.
    void NeedStarMoveCallBack(engine::Button& stageButton);
    /// Pays the three-star award as ten coins.
    void NeedCoinMoveCallBack(const engine::Node& origin);

private:
    void StarMoveOverCallBack();
    void MoneyMoveOverCallBack();
    void StarFlyOverCallBack(engine::Button& stageButton);

    bool m_bStarShowing = false;
    bool m_bUiReady = true;
    bool m_bMoneyFlying = false;
};
