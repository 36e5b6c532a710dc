#pragma once

#include "ui/ModalPanel.h"

/// Asks the player to rate the game, and pays for the first yes. Posts "rank_close" when it goes.
class RankLayer : public ui::ModalPanel {
public:
    bool init() override;

private:
    void CloseCallBack();
    /// The yes button; it buys nothing.
    void BuyDiamondCallBack();
    void DeleteAllCallBack();
};
