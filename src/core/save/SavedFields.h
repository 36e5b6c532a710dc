/*
 * Pairs saved keys with members of CGameStatusMgr, so that one loop can load many values by
 * assigning entry.key.Read() to state.*entry.field. The key brings the stored name and the
 * fallback, and the member pointer says where the value goes. The rows are split into integers,
 * floats and garden counters, each table being usable by itself. A new plain value needs a key in
 * SaveKeys.h, a member of the same type and a row here; without the row, such a loop leaves the
 * member as it was.
 */
#pragma once

#include "core/CGameStatusMgr.h"
#include "core/save/SaveKeys.h"

/// A field of the game state that is loaded from its key as it stands.
template <class Value>
struct SavedField {
    // A reference and not a copy, so the key must outlive the table; the inline constants of
    // SaveKeys.h do, as they last for the whole run. The type also keeps families out: kItem(3)
    // returns a Key<int, std::string>, which does not match the Key<int> expected here. Numbered
    // values such as items, stars or bowls therefore have to be loaded by code that supplies their
    // numbers.
    const keys::Key<Value>& key;
    // Names a member without naming an object, so the tables can be built at compile time, before
    // any game state exists. Key and member share the type Value: a row that joins the integer
    // kPigMoney to the float m_fCashValue does not compile. The members must be accessible from
    // here, as the tables stand outside the class.
    Value CGameStatusMgr::*field;
};

// Only values that can be copied unchanged belong here. One whose default comes from the clock or
// the configuration needs ReadOr, which a plain loop over Read would bypass. With an empty save
// the rows give each key's own fallback: m_nReachStage becomes 1, m_nHealth 5, m_nSkyExpressIndex
// 7 and m_nSkyArenaLives 10. Key and member names do not always agree, as with kCurrentStage and
// m_nReachStage, so follow the row when looking for a value. The rows are independent of each
// other, and their order does not affect the result.
inline constexpr SavedField<int> kSavedIntegers[] = {
    {keys::kFirstLogin, &CGameStatusMgr::m_nFirstLogin},
    {keys::kCurrentStage, &CGameStatusMgr::m_nReachStage},
    {keys::kBlueDiamond, &CGameStatusMgr::m_nBlueDiamond},
    {keys::kNewestLevelFailureTimes, &CGameStatusMgr::m_nNewestLevelFailureTimes},
    {keys::kMaxMailID, &CGameStatusMgr::m_nMaxMailID},

    {keys::kCurrentHealth, &CGameStatusMgr::m_nHealth},
    {keys::kHealthRecoverTime, &CGameStatusMgr::m_nHealthRecoverTime},
    {keys::kUseUlimitedHealth, &CGameStatusMgr::m_nUseUnlimitedHealth},
    {keys::kUlimitedHealthLastTime, &CGameStatusMgr::m_nUnlimitedHealthLastTime},
    {keys::kUlimitedHealthStartTime, &CGameStatusMgr::m_nUnlimitedHealthStartTime},

    {keys::kLastEnterGameTime, &CGameStatusMgr::m_nLastEnterGameTime},
    {keys::kAlreadyGetServerTime, &CGameStatusMgr::m_nAlreadyGetServerTime},
    {keys::kLoginRecordIndex, &CGameStatusMgr::m_nLoginRecordIndex},
    {keys::kStandordServerTime, &CGameStatusMgr::m_nStandardServerTime},
    {keys::kStandordLocalTime, &CGameStatusMgr::m_nStandardLocalTime},
    {keys::kJumpTime, &CGameStatusMgr::m_nJumpTimes},

    {keys::kDailyAward, &CGameStatusMgr::m_nDailyAward},
    {keys::kDailyAwardTime, &CGameStatusMgr::m_nDailyAwardTime},
    {keys::kFirstDaily, &CGameStatusMgr::m_nFirstDaily},
    {keys::kCurrentSkyExpressIndex, &CGameStatusMgr::m_nSkyExpressIndex},
    {keys::kCurrentSkyExpressTime, &CGameStatusMgr::m_nSkyExpressTime},
    {keys::kLastZeluAwardTime, &CGameStatusMgr::m_nLastZeluAwardTime},

    {keys::kOneSpecial, &CGameStatusMgr::m_nOneSpecialTime},
    {keys::kBigSale, &CGameStatusMgr::m_nBigSaleTime},
    {keys::kSpecialOffer, &CGameStatusMgr::m_nSpecialOfferTime},
    {keys::kLastBigSaleID, &CGameStatusMgr::m_nLastBigSaleID},
    {keys::kLastSpecialOffer, &CGameStatusMgr::m_nLastSpecialOfferID},
    {keys::kOneSpecialShowFlag, &CGameStatusMgr::m_nOneSpecialShowFlag},
    {keys::kOneCutOffShowFlag, &CGameStatusMgr::m_nOneCutOffShowFlag},
    {keys::kTestGiftShowFlag, &CGameStatusMgr::m_nTestGiftShowFlag},
    {keys::kTG1, &CGameStatusMgr::m_nTestGiftHealthToZero},
    {keys::kTG2, &CGameStatusMgr::m_nTestGiftCoinUse},
    {keys::kTG3, &CGameStatusMgr::m_nTestGiftTotalCoinUse},
    {keys::kTG4, &CGameStatusMgr::m_nTestGiftItemUse},
    {keys::kTG5, &CGameStatusMgr::m_nTestGiftTotalItemUse},
    {keys::kGeneralSpecialOffer, &CGameStatusMgr::m_nGeneralSpecialOffer},
    {keys::kBigSaleBuyStatus, &CGameStatusMgr::m_nBigSaleBuyStatus},
    {keys::kSpecialOfferStatus, &CGameStatusMgr::m_nSpecialOfferBuyStatus},
    {keys::kNewPlayerBuyStatus, &CGameStatusMgr::m_nNewPlayerBuyStatus},
    {keys::kLastShowBestGift, &CGameStatusMgr::m_nLastShowBestGift},
    {keys::kLastBestGiftsShowTime, &CGameStatusMgr::m_nLastBestGiftShowTime},
    {keys::kPigStatus, &CGameStatusMgr::m_nPigStatus},
    {keys::kPigTime, &CGameStatusMgr::m_nPigTime},
    {keys::kPigMoney, &CGameStatusMgr::m_nPigMoney},

    {keys::kSpPower, &CGameStatusMgr::m_nSpPower},
    {keys::kSpBigAward, &CGameStatusMgr::m_nSpBigAward},
    {keys::kSpStartTime, &CGameStatusMgr::m_nSpStartTime},
    {keys::kSpTotalUse, &CGameStatusMgr::m_nSpTotalUse},
    {keys::kLastEnterSpinTime, &CGameStatusMgr::m_nLastEnterSpinTime},
    {keys::kSpOwedPrize, &CGameStatusMgr::m_nSpOwedPrize},
    {keys::kSpOwedPrizeByVideo, &CGameStatusMgr::m_nSpOwedPrizeByVideo},

    {keys::kSkyHealth, &CGameStatusMgr::m_nSkyHealth},
    {keys::kSkyLevel, &CGameStatusMgr::m_nSkyLevel},
    {keys::kSkyStage, &CGameStatusMgr::m_nSkyStage},
    {keys::kSkyLightRecoveTime, &CGameStatusMgr::m_nSkyLightRecoveTime},
    {keys::kSkyCurrentTime, &CGameStatusMgr::m_nSkyCurrentTime},
    {keys::kLightCompleted, &CGameStatusMgr::m_nLightCompleted},
    {keys::kSkyArenaTerms, &CGameStatusMgr::m_nSkyArenaTerms},
    {keys::kSkyArenaStartTime, &CGameStatusMgr::m_nSkyArenaStartTime},
    {keys::kSkyArenaRecoverTime, &CGameStatusMgr::m_nSkyArenaRecoverTime},
    {keys::kSkyArenaArenaLives, &CGameStatusMgr::m_nSkyArenaLives},
    {keys::kSkyArenaBuyCard, &CGameStatusMgr::m_nSkyArenaBuyCard},
    {keys::kSkyArenaCurrentStage, &CGameStatusMgr::m_nSkyArenaCurrentStage},
    {keys::kSkyArenaComplete, &CGameStatusMgr::m_nSkyArenaComplete},
    {keys::kSkyArenaHealthRecoverTimes, &CGameStatusMgr::m_nSkyArenaHealthRecoverTimes},

    {keys::kVideoTime, &CGameStatusMgr::m_nVideoTime},
    {keys::kVideoLife, &CGameStatusMgr::m_nVideoLife},
    {keys::kVideoMoney, &CGameStatusMgr::m_nVideoMoney},
    {keys::kOtherVideoMoney, &CGameStatusMgr::m_nOtherVideoMoney},
    {keys::kThisVideoLifeTime, &CGameStatusMgr::m_nThisVideoLifeTime},
    {keys::kThisVideoMoneyTime, &CGameStatusMgr::m_nThisVideoMoneyTime},
    {keys::kCurrentVideoIndex, &CGameStatusMgr::m_nCurrentVideoIndex},
    {keys::kCurrentVideoGetStatus, &CGameStatusMgr::m_nCurrentVideoGetStatus},
    {keys::kTodayFreeVideoTimes, &CGameStatusMgr::m_nTodayFreeVideoTimes},
    {keys::kFreeVideo, &CGameStatusMgr::m_nLastFreeVideoTime},
    {keys::kPlayerTotalVideoTimes, &CGameStatusMgr::m_nPlayerTotalVideoTimes},
    {keys::kTodayAwardBoxUseTimes, &CGameStatusMgr::m_nTodayAwardBoxUseTimes},
    {keys::kLastAwardBoxUseTime, &CGameStatusMgr::m_nLastAwardBoxUseTime},

    {keys::kCurrentMaxLevelTask, &CGameStatusMgr::m_nCurrentMaxLevelTask},
    {keys::kCurrentLevelAwardIndex, &CGameStatusMgr::m_nCurrentLevelAwardIndex},
    {keys::kCurrentStarAwardIndex, &CGameStatusMgr::m_nCurrentStarAwardIndex},

    {keys::kSpeedTimeFlag, &CGameStatusMgr::m_nSpeedTimeFlag},
    {keys::kRank, &CGameStatusMgr::m_nRankStatus},
    {keys::kAlreadyRank, &CGameStatusMgr::m_nAlreadyRank},
    {keys::kFirstShop, &CGameStatusMgr::m_nFirstShop},
    {keys::kFirstSpin, &CGameStatusMgr::m_nFirstSpin},
    {keys::kFirstSmallLevel, &CGameStatusMgr::m_nFirstSmallLevel},
    {keys::kFirstDeliveLevel, &CGameStatusMgr::m_nFirstDeliverLevel},
    {keys::kColorBallGuide, &CGameStatusMgr::m_nColorBallGuide},
    {keys::kUiSpinShow, &CGameStatusMgr::m_nUiSpinShow},
    {keys::kBigSceneBuildGuide, &CGameStatusMgr::m_nBigSceneBuildGuide},
    {keys::kAdsGuide, &CGameStatusMgr::m_nAdsGuide},
    {keys::kNewPlayerGiftGet, &CGameStatusMgr::m_nNewPlayerGiftGet},
    {keys::kAnnorUiShow, &CGameStatusMgr::m_nAnnorUiShow},
    {keys::kFirstEnterAnnor, &CGameStatusMgr::m_nFirstEnterAnnor},
    {keys::kPigUiShow, &CGameStatusMgr::m_nPigUiShow},
    {keys::kLightSkyUiShow, &CGameStatusMgr::m_nLightSkyUiShow},
    {keys::kSkyArenaUiShow, &CGameStatusMgr::m_nSkyArenaUiShow},
    {keys::kBuildSceneShow, &CGameStatusMgr::m_nBuildSceneShow},
    {keys::kSkyExpressShow, &CGameStatusMgr::m_nSkyExpressShow},
    {keys::kGreenHouseShow, &CGameStatusMgr::m_nGreenHouseShow},
    {keys::kEnterGardenFlag, &CGameStatusMgr::m_nEnterGardenFlag},
    {keys::kEnterFriendGardenFlag, &CGameStatusMgr::m_nEnterFriendGardenFlag},
};

// Kept apart from the integers because SavedField<float> is a different type and cannot share
// their array. With an empty save, m_fSpeedTime becomes 1.8, m_fLastOnlineRed and m_fLastLvRed
// become -1, and the other two 0.
inline constexpr SavedField<float> kSavedFloats[] = {
    {keys::kSpeedTime, &CGameStatusMgr::m_fSpeedTime}, {keys::kTotalBuy, &CGameStatusMgr::m_fTotalPay},
    {keys::kCashValue, &CGameStatusMgr::m_fCashValue}, {keys::kLastOnlineRed, &CGameStatusMgr::m_fLastOnlineRed},
    {keys::kLastLvRed, &CGameStatusMgr::m_fLastLvRed},
};

// Has the same type as kSavedIntegers, so the same loop can serve both, and loading one table does
// not touch the members of the other. All of these counters and times read 0 when absent.
inline constexpr SavedField<int> kSavedGardenCounters[] = {
    {keys::kLastEnterGardenTime, &CGameStatusMgr::m_nLastEnterGardenTime},
    {keys::kCurrentDayWaterTimeLeft, &CGameStatusMgr::m_nWaterTimeLeft},
    {keys::kCurrentDayWaterGetTime, &CGameStatusMgr::m_nWaterGetTime},
    {keys::kTodayFreeTimeVisit, &CGameStatusMgr::m_nFreeVisitLeft},
    {keys::kTodayFreeVisitGetTime, &CGameStatusMgr::m_nFreeVisitGetTime},
    {keys::kTodayVideoSeedsLeft, &CGameStatusMgr::m_nVideoSeedsLeft},
    {keys::kTodayVideoSeedsGetTime, &CGameStatusMgr::m_nVideoSeedsGetTime},
    {keys::kTodayVideoVisitTimesLeft, &CGameStatusMgr::m_nVideoVisitLeft},
    {keys::kTodayVideoWaterTimes, &CGameStatusMgr::m_nVideoWaterLeft},
};
