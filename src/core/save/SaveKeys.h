/*
 * Turns the names of saved values into compile-time constants through which they are read, written
 * and removed. A plain key is used directly, while a family must first be called with a number,
 * which builds the full name. The constants are inline, so the including files share one object
 * per key, and SavedFields.h keeps references to those objects. Where several families describe
 * one thing, an array copies them for use in loops and has to stand after them. A changed name
 * leaves the old value unread, and the fallback is returned instead.
 */
#pragma once

#include "core/save/SaveKey.h"
#include "core/save/SavedMarks.h"

/// The saved format: every key with its kind, its value when absent and whether writing it flushes.
/// Players' saves depend on these exact spellings.
namespace keys {

// Economy
inline constexpr IntKey kCoin{"Coin", 0, Flush::Now};
// Neither this key nor kCoin has a row in kSavedIntegers, so a loop over that table leaves both
// amounts unloaded; kBlueDiamond has one.
inline constexpr IntKey kDiamond{"Diamond", 0, Flush::Now};
// A write here waits for a later flush, unlike a write to the two keys above, so a sudden end of
// the game may lose it.
inline constexpr IntKey kBlueDiamond{"BlueDiamond", 0};
inline constexpr KeyFamily kItem{"Item_%d", 0, Flush::Now};
inline constexpr IntKey kFirstEnterGameFlag{"FirstEnterGameFlag", 0};

// Progress
inline constexpr IntKey kCurrentStage{"CurrentStage", 1, Flush::Now};
inline constexpr KeyFamily kStarNum{"StarNum_%d", 0, Flush::Now};
inline constexpr KeyFamily kScore{"Score_%d", 0, Flush::Now};
// The underscore is part of the spelling: kGuide(3) is Guide3, while kStarNum(3) is StarNum_3.
// Adding one here would make progress already saved read as 0.
inline constexpr KeyFamily kGuide{"Guide%d", 0, Flush::Now};
inline constexpr KeyFamily kStagePassAward{"StagePassAward%d", 0, Flush::Now};
inline constexpr IntKey kStarStatus{"StarStatus", 0};
// The one family of this group that reads 1 when absent, so a state of 0 exists only once it has
// been written.
inline constexpr KeyFamily kUnlock{"Unlock_%d", 1, Flush::Now};
// From here to the end of the group no key flushes by itself; these values reach the disk with a
// later flush.
inline constexpr KeyFamily kFirstSelectStage{"FirstSelectStage_%d", 0};
inline constexpr KeyFamily kHardLevelGuide{"HardLevelGuide%d", 0};
inline constexpr KeyFamily kHardLevelFailure{"HardLevelFailure%d", 0};
inline constexpr IntKey kNewestLevelFailureTimes{"NewestLevelFailureTimes", 0};

// Lives
inline constexpr IntKey kCurrentHealth{"CurrentHealth", 5, Flush::Now};
inline constexpr IntKey kHealthRecoverTime{"HealthRecoverTime", 0, Flush::Now};
// The spelling Ulimited is the stored one, though the fields loaded from these three keys say
// Unlimited. Correcting it here would make existing saves read as 0.
inline constexpr IntKey kUseUlimitedHealth{"UseUlimitedHealth", 0, Flush::Now};
inline constexpr IntKey kUlimitedHealthLastTime{"UlimitedHealthLastTime", 0, Flush::Now};
inline constexpr IntKey kUlimitedHealthStartTime{"UlimitedHealthStartTime", 0, Flush::Now};

// Launches, clock and player
inline constexpr IntKey kFirstEnterZumbo{"First_Enter_Zumbo", 1};
inline constexpr IntKey kShowPrivacy{"ShowPrivacy", 0};
inline constexpr IntKey kFirstLogin{"FirstLogin", 0, Flush::Now};
inline constexpr IntKey kLastEnterTime{"LastEnterTime", 0};
inline constexpr IntKey kFirstEnterGameTime{"FirstEnterGameTime", 0};
// Separate from kLastEnterTime despite the likeness. Of the two, only this one is loaded through
// kSavedIntegers.
inline constexpr IntKey kLastEnterGameTime{"LastEnterGameTime", 0};
inline constexpr IntKey kAlreadyGetServerTime{"AlreadyGetServerTime", 0};
inline constexpr IntKey kStandordServerTime{"StandordServerTime", 0};
inline constexpr IntKey kStandordLocalTime{"StandordLocalTime", 0};
inline constexpr IntKey kJumpTime{"JumpTime", 0};
inline constexpr IntKey kLoginRecordIndex{"LoginRecordIndex", 0};
// This family and the next five are copied into kLoginRecordFields, so they must be declared
// before it. The array's index picks the field and the call's number the record:
// kLoginRecordFields[1](3) is LoginRecordHealth3.
inline constexpr KeyFamily kLoginRecordTime{"LoginRecordTime%d", 0};
inline constexpr KeyFamily kLoginRecordHealth{"LoginRecordHealth%d", 0};
inline constexpr KeyFamily kLoginRecordLevel{"LoginRecordLevel%d", 0};
inline constexpr KeyFamily kLoginRecordHealthRecoveTime{"LoginRecordHealthRecoveTime%d", 0};
inline constexpr KeyFamily kLoginRecordMoney{"LoginRecordMoney%d", 0};
inline constexpr KeyFamily kLoginRecordServerTime{"LoginRecordServerTime%d", 0};
/// The fields of one login record, by its slot.
inline constexpr KeyFamily kLoginRecordFields[] = {kLoginRecordTime,  kLoginRecordHealth,
                                                   kLoginRecordLevel, kLoginRecordHealthRecoveTime,
                                                   kLoginRecordMoney, kLoginRecordServerTime};
// An absent value reads as -1, which keeps it apart from a stored 0.
inline constexpr IntKey kPlayID{"PlayID", -1};

// Daily rewards and mail
inline constexpr IntKey kDailyAward{"DailyAward", 0, Flush::Now};
inline constexpr IntKey kDailyAwardTime{"DailyAwardTime", 0, Flush::Now};
inline constexpr IntKey kFirstDaily{"FirstDaily", 0};
// A save without this key starts from 7, not from 0, so code using the index has to accept 7 as a
// first value.
inline constexpr IntKey kCurrentSkyExpressIndex{"CurrentSkyExpressIndex", 7};
inline constexpr IntKey kCurrentSkyExpressTime{"CurrentSkyExpressTime", 0};
inline constexpr IntKey kLastZeluAwardTime{"LastZeluAwardTime", 0};
inline constexpr IntKey kMaxMailID{"MaxMailID", 1, Flush::Now};

// Offers and purchases
inline constexpr IntKey kOneSpecial{"OneSpecial", 0};
inline constexpr IntKey kBigSale{"BigSale", 0};
inline constexpr IntKey kSpecialOffer{"SpecialOffer", 0};
inline constexpr IntKey kLastBigSaleID{"LastBigSaleID", 0};
inline constexpr IntKey kLastSpecialOffer{"LastSpecialOffer", 0};
inline constexpr IntKey kOneSpecialShowFlag{"OneSpecialShowFlag", 0};
inline constexpr IntKey kOneCutOffShowFlag{"OneCutOffShowFlag", 0};
inline constexpr IntKey kTestGiftShowFlag{"TestGiftShowFlag", 0};
// The fields loaded from TG1 to TG5 tell them apart: in order m_nTestGiftHealthToZero,
// m_nTestGiftCoinUse, m_nTestGiftTotalCoinUse, m_nTestGiftItemUse and m_nTestGiftTotalItemUse.
inline constexpr IntKey kTG1{"TG1", 0};
inline constexpr IntKey kTG2{"TG2", 0};
inline constexpr IntKey kTG3{"TG3", 0};
inline constexpr IntKey kTG4{"TG4", 0};
inline constexpr IntKey kTG5{"TG5", 0};
inline constexpr IntKey kGeneralSpecialOffer{"GeneralSpecialOffer", 0};
inline constexpr IntKey kBigSaleBuyStatus{"BigSaleBuyStatus", 0};
inline constexpr IntKey kSpecialOfferStatus{"SpecialOfferStatus", 0};
inline constexpr IntKey kNewPlayerBuyStatus{"NewPlayerBuyStatus", 0};
inline constexpr KeyFamily kBestGiftsGet{"BestGiftsGet%d", 0};
inline constexpr IntKey kLastShowBestGift{"LastShowBestGift", 0};
inline constexpr IntKey kLastBestGiftsShowTime{"LastBestGiftsShowTime", 0};
// The float kind selects GetFloat and SetFloat. Changing it to an integer key would read values
// already saved through a different call of the store.
inline constexpr FloatKey kTotalBuy{"TotalBuy", 0.0f};
inline constexpr IntKey kPigStatus{"PigStatus", 0};
inline constexpr IntKey kPigTime{"PigTime", 0};
inline constexpr IntKey kPigMoney{"PigMoney", 0};

// Turntable
inline constexpr IntKey kSpPower{"SpPower", 0, Flush::Now};
inline constexpr IntKey kSpBigAward{"SpBigAward", 0, Flush::Now};
inline constexpr IntKey kSpStartTime{"SpStartTime", 0, Flush::Now};
inline constexpr IntKey kSpTotalUse{"SpTotalUse", 0, Flush::Now};
inline constexpr KeyFamily kSpEveryDayUse{"SpEveryDayUse%d", 0, Flush::Now};
inline constexpr KeyFamily kSpEveryDayVideoUse{"SpEveryDayVideoUse%d", 0, Flush::Now};
inline constexpr KeyFamily kSpNodeAward{"SpNodeAward%d", 0, Flush::Now};
inline constexpr IntKey kLastEnterSpinTime{"LastEnterSpinTime", 0};
/// The slot of a spin whose wheel has started and whose prize is not yet credited, or -1.
inline constexpr IntKey kSpOwedPrize{"SpOwedPrize", -1, Flush::Now};
// Written and flushed apart from kSpOwedPrize, so a stop between the two writes keeps only the
// first; the order of writing them matters.
inline constexpr IntKey kSpOwedPrizeByVideo{"SpOwedPrizeByVideo", 0, Flush::Now};

// Light sky
inline constexpr IntKey kSkyHealth{"SkyHealth", 3};
inline constexpr IntKey kSkyLevel{"SkyLevel", 0};
inline constexpr IntKey kSkyStage{"SkyStage", 0};
inline constexpr IntKey kSkyLightRecoveTime{"SkyLightRecoveTime", 0};
inline constexpr IntKey kSkyCurrentTime{"SkyCurrentTime", 0};
inline constexpr IntKey kLightCompleted{"LightCompleted", 0};
inline constexpr KeyFamily kLightAward{"LightAward%d", 0};

// Sky arena
inline constexpr IntKey kSkyArenaTerms{"SkyArenaTerms", 0};
inline constexpr IntKey kSkyArenaStartTime{"SkyArenaStartTime", 0};
inline constexpr IntKey kSkyArenaRecoverTime{"SkyArenaRecoverTime", 0};
// The doubled Arena belongs to the stored name. Without the key the lives read as 10, so a new
// player needs no first write.
inline constexpr IntKey kSkyArenaArenaLives{"SkyArenaArenaLives", 10};
inline constexpr IntKey kSkyArenaBuyCard{"SkyArenaBuyCard", 0};
// The only pattern here with two numbers. kSkyArenaAwardInfo(2, 5) is SkyArenaAwardInfo2_5, and
// leaving out the second number gives SkyArenaAwardInfo2_0.
inline constexpr KeyFamily kSkyArenaAwardInfo{"SkyArenaAwardInfo%d_%d", 0};
inline constexpr IntKey kSkyArenaCurrentStage{"SkyArenaCurrentStage", 0};
inline constexpr IntKey kSkyArenaComplete{"SkyArenaComplete", 0};
inline constexpr IntKey kSkyArenaHealthRecoverTimes{"SkyArenaHealthRecoverTimes", 0};

// Videos and award boxes
inline constexpr IntKey kVideoTime{"VideoTime", 0};
inline constexpr IntKey kVideoLife{"VideoLife", 0};
inline constexpr IntKey kVideoMoney{"VideoMoney", 0};
inline constexpr IntKey kOtherVideoMoney{"OtherVideoMoney", 0};
inline constexpr IntKey kThisVideoLifeTime{"ThisVideoLifeTime", 0};
inline constexpr IntKey kThisVideoMoneyTime{"ThisVideoMoneyTime", 0};
inline constexpr IntKey kCurrentVideoIndex{"CurrentVideoIndex", 0};
inline constexpr IntKey kCurrentVideoGetStatus{"CurrentVideoGetStatus", 0};
inline constexpr IntKey kTodayFreeVideoTimes{"TodayFreeVideoTimes", 0};
// Loaded into m_nLastFreeVideoTime, so it holds a time and not a flag or a count, as its name
// might suggest.
inline constexpr IntKey kFreeVideo{"FreeVideo", 0};
inline constexpr IntKey kPlayerTotalVideoTimes{"PlayerTotalVideoTimes", 0};
inline constexpr IntKey kTodayAwardBoxUseTimes{"TodayAwardBoxUseTimes", 0};
inline constexpr IntKey kLastAwardBoxUseTime{"LastAwardBoxUseTime", 0};

// Cash and red envelopes
inline constexpr FloatKey kCashValue{"CashValue", 0.0f};
// For this key and the next, -1 stands for a value not yet saved, since 0 could be a real one.
inline constexpr FloatKey kLastOnlineRed{"LastOnlineRed", -1.0f};
inline constexpr FloatKey kLastLvRed{"LastLvRed", -1.0f};
// A family makes integer keys only, so these values are whole numbers, unlike the float
// kCashValue.
inline constexpr KeyFamily kLevelCash{"LevelCash_%d", 0};
inline constexpr KeyFamily kRedAutoShow{"RedAutoShow_%d", 0};
/// Each change of the total asked of the back-end and not yet answered, by "ACCOUNT KIND NUMBER": see CashChange.
inline constexpr SavedMarks kCashChangesAsked{"CashChangesAsked"};

// Honours, story tasks and chests
inline constexpr KeyFamily kAnnorGet{"AnnorGet%d", 0};
inline constexpr KeyFamily kSceneTask{"SceneTask%d", 0};
// An absent key reads as 1001, so the first task number comes from this fallback and not from a
// write.
inline constexpr IntKey kCurrentMaxLevelTask{"CurrentMaxLevelTask", 1001};
inline constexpr KeyFamily kSceneTaskAward{"SceneTaskAward%d", 0};
inline constexpr IntKey kCurrentLevelAwardIndex{"CurrentLevelAwardIndex", 0};
inline constexpr IntKey kCurrentStarAwardIndex{"CurrentStarAwardIndex", 0};

// Settings and things shown once
inline constexpr FloatKey kSpeedTime{"SpeedTime", 1.8f};
inline constexpr IntKey kSpeedTimeFlag{"SpeedTimeFlag", 0};
inline constexpr IntKey kRank{"Rank", 0, Flush::Now};
inline constexpr IntKey kAlreadyRank{"AlreadyRank", 0};
// The only key of this group to read 1 when absent; a test for 0 therefore fails until 0 has been
// written.
inline constexpr IntKey kGiftFlag{"GiftFlag", 1, Flush::Now};
inline constexpr IntKey kNewPlayerRed{"NewPlayerRed", 0}; ///< Cash has been seen flying to its counter.
inline constexpr KeyFamily kClick{"Click_%d", 0};
inline constexpr KeyFamily kEventUseInfo{"EventUseInfo%d", 0};
inline constexpr IntKey kFirstShop{"FirstShop", 0};
inline constexpr IntKey kFirstSpin{"FirstSpin", 0};
inline constexpr IntKey kFirstSmallLevel{"FirstSmallLevel", 0};
inline constexpr IntKey kFirstDeliveLevel{"FirstDeliveLevel", 0};
inline constexpr IntKey kColorBallGuide{"ColorBallGuide", 0};
inline constexpr IntKey kUiSpinShow{"UiSpinShow", 0};
inline constexpr IntKey kBigSceneBuildGuide{"BigSceneBuildGuide", 0};
inline constexpr IntKey kAdsGuide{"AdsGuide", 0};
inline constexpr IntKey kNewPlayerGiftGet{"NewPlayerGiftGet", 0};
inline constexpr IntKey kAnnorUiShow{"AnnorUiShow", 0};
inline constexpr IntKey kFirstEnterAnnor{"FirstEnterAnnor", 0};
inline constexpr IntKey kPigUiShow{"PigUiShow", 0};
inline constexpr IntKey kLightSkyUiShow{"LightSkyUiShow", 0};
inline constexpr IntKey kSkyArenaUiShow{"SkyArenaUiShow", 0};
inline constexpr IntKey kBuildSceneShow{"BuildSceneShow", 0};
inline constexpr IntKey kSkyExpressShow{"SkyExpressShow", 0};
inline constexpr IntKey kGreenHouseShow{"GreenHouseShow", 0};

// Garden
inline constexpr KeyFamily kBowlID{"BowlID_%d", 1};
// This family and the next four read -1 when absent, while kBowlID reads 1. Reordering kBowlFields
// would break its match with BowlField: as it stands, kBowlFields[2](4) is FodID_4.
inline constexpr KeyFamily kPlantID{"PlantID_%d", -1};
inline constexpr KeyFamily kFodID{"FodID_%d", -1};
inline constexpr KeyFamily kPlantStage{"PlantStage_%d", -1};
inline constexpr KeyFamily kStageStartTime{"StageStartTime_%d", -1};
inline constexpr KeyFamily kStoleCoins{"StoleCoins_%d", -1};
/// Indexed by BowlField.
inline constexpr KeyFamily kBowlFields[] = {kBowlID, kPlantID, kFodID, kPlantStage, kStageStartTime, kStoleCoins};
// A seed number never written reads as 3, so even a kind the player has not touched starts with
// three.
inline constexpr KeyFamily kSeed{"Seed_%d", 3};
inline constexpr IntKey kLastEnterGardenTime{"LastEnterGardenTime", 0};
inline constexpr IntKey kCurrentDayWaterTimeLeft{"CurrentDayWaterTimeLeft", 0};
inline constexpr IntKey kCurrentDayWaterGetTime{"CurrentDayWaterGetTime", 0};
inline constexpr IntKey kTodayFreeTimeVisit{"TodayFreeTimeVisit", 0};
inline constexpr IntKey kTodayFreeVisitGetTime{"TodayFreeVisitGetTime", 0};
inline constexpr IntKey kTodayVideoSeedsLeft{"TodayVideoSeedsLeft", 0};
inline constexpr IntKey kTodayVideoSeedsGetTime{"TodayVideoSeedsGetTime", 0};
// Loaded into m_nVideoWaterLeft: the number is what remains, although the key's name lacks the
// Left of its neighbours.
inline constexpr IntKey kTodayVideoWaterTimes{"TodayVideoWaterTimes", 0};
inline constexpr IntKey kTodayVideoVisitTimesLeft{"TodayVideoVisitTimesLeft", 0};
// This flag and the next are loaded with kSavedIntegers, not with the garden counters.
inline constexpr IntKey kEnterGardenFlag{"EnterGardenFlag", 0};
inline constexpr IntKey kEnterFriendGardenFlag{"EnterFriendGardenFlag", 0};

// The checksum over the guarded values, and their backups in the same order
inline constexpr int kNoChecksum = -987654321;
// The stored name speaks of a time, but the value is the checksum. Reading kNoChecksum normally
// means that none was saved; IsStored tells for certain.
inline constexpr IntKey kChecksum{"PlayerEnterTimeValue", kNoChecksum};
// The position ties each backup to its guarded value, so inserting or swapping entries would pair
// values with the wrong backups. The first reads 1 when absent, the other five 0, and none flushes
// by itself.
inline constexpr IntKey kBackups[] = {{"a", 1}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", 0}, {"f", 0}};

} // namespace keys
