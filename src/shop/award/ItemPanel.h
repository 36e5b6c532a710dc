#pragma once

#include "engine/text/Label.h"
#include "ui/ModalPanel.h"

/// What the booster card, the video reward panel and the welcome-back panel have in common: a booster's description,
/// diamonds from the shop's goods, and the short show of a payout.
class ItemPanel : public ui::ModalPanel {
public:
    /// Each of the panels has pictures of its own for these.
    struct Look {
        const char* descriptionFrame;
        const char* diamondBar;
        const char* light;
    };

    /// Shows a booster with its prices, in place of any board that the panel had.
    void InitWithItem(int itemId);
    /// Credits the first count of a shop item as diamonds.
    void GetItemCallBack(int shopItemId);
    /// The same in instalments that fly to the counter.
    void StartDiamondMove(int shopItemId, int pieces);
    void CloseCallBack();
    void PlayGoBackCallBack();

protected:
    explicit ItemPanel(const Look& look) : m_look(look) {}

    /// The card's diamond button.
    virtual void DiamondBuyCallBack(engine::Node& /*button*/) {}

    /// Swaps the board for a picture with its amount in a turning light, and a second later removes the panel.
    /// An empty picture leaves the light alone.
    void ShowPayout(const std::string& picture, int amount);
    void RemoveBoard();

private:
    void AddDiamondBar();
    void DiamondAndCoinCheckSheduler();
    void NotifyDiamondShow();

    Look m_look;
    engine::Handle<engine::Label> m_pCounterLabel;
};
