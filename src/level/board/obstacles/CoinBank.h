#pragma once

#include "level/LevelOwner.h"

/// Flies the coins that specials drop into the top bar's bank.
class CoinBank : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void HandleDiamondFlyToTop(engine::Node& coin);
    /// Another look of the bank: a board that slides down from behind the top bar.
    void BankBackCallBack();
    /// What the bank holds before the first coin arrives.
    int StartingCoins() const;

private:
    void DiamondReachToTopCallBack(engine::Node& coin);
    void DiamondBankDownCallBack(engine::Node& bank);
};
