#pragma once

#include <array>

/// The ids of `AddPlayClick`.
enum eClickInfoType : int {
    ClickRemoveAds = 1,
    ClickHonours,
    ClickLightSky,
    ClickSkyArena,
    ClickMail,
    ClickTurntable,
    ClickDailyAward,
    ClickPiggyBank,
    ClickNewPlayerGift,
    ClickBigSale,
    ClickSpecialOffer,
    ClickShopPurchase,
    ClickDailyVideo,
    ClickIdCount
};

/// The kinds of user information that UpdateUserInfo reports.
enum eUserInfoType : int { UserInfoFirstPurchase = 2, UserInfoNewPlayerPack = 3, UserInfoScreenEntered = 22 };

/// One attempt at a level.
struct StatisticInfo {
    int m_nLevelSet = 0;
    int m_nCurrentStage = 0;
    int m_nLevelResult = 0;  ///< 1 won, 0 lost or left.
    int m_nRecoverTimes = 0; ///< The offer number of the last continue accepted.
};

/// How the player plays: click counts, and the habits from which the special offers are chosen.
class Statistics {
public:
    void AddPlayClick(int id);
    void AddTestGiftHealthToZERO(int count);
    void AddTestGiftCoinUse(int coins);
    void AddTestGiftTotalCoinUse(int coins);
    void AddTestGiftItemUse(int count);
    void AddTestGiftTotalItemUse(int count);
    void SaveFirstInGameTime();
    void SaveLastEnterGameTime();

    // Reporting hooks. Nothing is recorded; the first two are occasions to retry a failed login.
    void UpdateUserInfo(eUserInfoType type, int value);
    void UpdatePlayerLevelInfo(const StatisticInfo& attempt);
    void UpdatePlayerClickInfo(eClickInfoType, int /*count*/) {}
    void UpdateCrystalUseInfo(int /*purpose*/, int /*paid*/) {}
    void UpdateMoneyPayInfo(int /*product*/, int /*paid*/) {}

    /// The frontier from which lost lives and used boosters are counted.
    static constexpr int kHabitsFromStage = 50;

    std::array<int, ClickIdCount> m_vecPlayClick{};
    int m_nTestGiftHealthToZero = 10;
    int m_nTestGiftCoinUse = 0; ///< Coins spent while holding few.
    int m_nTestGiftTotalCoinUse = 0;
    int m_nTestGiftItemUse = 0; ///< Boosters used while holding few.
    int m_nTestGiftTotalItemUse = 6;
    int m_nFirstEnterGameTime = 0;
    int m_nLastEnterGameTime = 0;
};
