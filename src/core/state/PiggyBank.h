#pragma once

/// Fills with coins from levels. Once full it is on sale for a day, and comes back empty after three.
class PiggyBank {
public:
    static constexpr int kPigFullCoins = 3000;
    static constexpr int kPigMaxCoins = 5000;

    void AddCoinToPigGift(int coins);
    /// Coins given from outside the levels also restamp the bank: full now, or never full, by what it then holds.
    void GrantPigCoins(int coins);
    bool IsPigFull() const { return m_nPigMoney >= kPigFullCoins; }
    /// Whether it is on sale now; opens and closes it by the clock.
    bool CheckPigGiftOpen();
    /// Empties and closes it.
    void OverPigGift();
    /// The older rules, without the pause before it comes back.
    bool CheckAndHandlePigGiftInfo();
    bool StartPigGift();

    int m_nPigMoney = 0;
    int m_nPigTime = 0;   ///< When it became full; 0 if it never has.
    int m_nPigStatus = 0; ///< 1 while on sale.

private:
    void SavePigTime(int time);
    void EmptyPig(int status);
};
