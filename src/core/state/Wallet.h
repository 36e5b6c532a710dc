#pragma once

#include <map>

/// Coins, diamonds and boosters. Coins and boosters are guarded: a change is refused while the checksum is wrong.
class Wallet {
public:
    static constexpr int kItemKinds = 9;
    /// Boosters 1 to this one are covered by the checksum.
    static constexpr int kGuardedItems = 4;

    int GetMoney() const { return m_nMoney; }
    /// A negative amount spends; the balance stops at 0.
    void AddMoney(int amount);
    int GetDiamond() const { return m_nDiamond; }
    void AddDiamond(int amount);
    int GetBlueDiamond() const { return m_nBlueDiamond; }
    void AddBlueDiamond(int amount);

    int GetItemNum(int id) const;
    /// An unknown id changes nothing.
    void AddItem(int id, int count);
    /// Takes one booster, unless it is free on the hard level that introduces it. False when there is none to use.
    bool UseItem(int id);
    /// The level from which the booster may be used.
    int GetItemOpenLevelInfo(int id) const;

    int m_nMoney = 100;
    int m_nDiamond = 0;
    int m_nBlueDiamond = 0;
    std::map<int, int> m_mapItemNum;

private:
    void CountItemUse(int id) const;

    const std::map<int, int> m_mapItemOpenLevel{{1, 11}, {2, 22}, {3, 16},   {4, 7},   {5, 2500},
                                                {6, 1},  {7, 1},  {8, 4400}, {9, 3400}};
};
