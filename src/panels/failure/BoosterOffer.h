#pragma once

#include "engine/scene/Node.h"

namespace panels {

class LevelBoardPanel;

/// The board on which the failure panel suggests a level's booster, to use or to buy.
class BoosterOffer {
public:
    explicit BoosterOffer(LevelBoardPanel& panel) : m_panel(panel) {}

    /// Opens the offer if the level asks for it at this very failure.
    void ShowCanUseItems();
    /// Once the slot has counted a purchase up, the booster is chosen.
    void ChooseBoughtItemSoon();

private:
    void AddUseButton(engine::Vec2 at);
    void AddBuyButton(engine::Node& picture);
    void CloseItem();
    void BuyItem();
    void Pay(int price);
    void UseItem();
    void DelayAddGouSheduler();

    static constexpr int kNoItem = -1;

    LevelBoardPanel& m_panel;
    engine::Handle<engine::Node> m_pBoard;
    engine::Handle<engine::Node> m_pMask;
    bool m_bOpen = false;
    int m_nItem = kNoItem;
    int m_nBoughtItem = kNoItem;
};

} // namespace panels
