/*
 * Gives writes to the save a name each, so that callers need not know the key or how a numbered
 * entry is addressed. The savers defined here write at once and leave the live state alone, so
 * whoever changes a value must also update CGameStatusMgr. Some take the value from the caller,
 * some stamp the current GameTime(), and some write a fixed 1 that marks a thing as done. None of
 * them compares with what is stored: the last write stands. LoadData is the way back, from the
 * save to the live state.
 */
#pragma once

#include "base/Singleton.h"
#include "core/GameTime.h"
#include "core/save/SaveKeys.h"

/// Loads the saved game into CGameStatusMgr and writes each change back. It holds no state.
class CUserDataMgr : public Singleton<CUserDataMgr> {
public:
    /// Reads the whole save, repairing and migrating old ones. The configuration must be loaded first.
    static void LoadData();
    static void LoadGardenRelatedData();

    // Economy
    static void SaveCurrentCoin(int coins) { keys::kCoin.Write(coins); }
    // Takes the new total and not the change, like the coin saver above: after 3 of 10 are spent
    // the caller passes 7.
    static void SaveCurrentDiamond(int diamonds) { keys::kDiamond.Write(diamonds); }
    static void SaveBlueDiamond(int count) { keys::kBlueDiamond.Write(count); }
    // The id picks the entry and the count replaces what it held, so other items keep theirs.
    static void SaveItemNum(int id, int count) { keys::kItem(id).Write(count); }

    // Progress
    static void SaveCurrentStage(int reachStage) { keys::kCurrentStage.Write(reachStage); }
    // Overwrites without comparing, and so does the score below. Saving 1 star over 3 leaves 1, so
    // a caller that wants the best result kept must compare first.
    static void SaveStageStarNum(int stage, int stars) { keys::kStarNum(stage).Write(stars); }
    static void SaveStageHighScore(int stage, int score) { keys::kScore(stage).Write(score); }
    static void SaveStageGuideInfo(int stage, int status) { keys::kGuide(stage).Write(status); }
    static void SaveStagePassAwardInfo(int stage, int flag) { keys::kStagePassAward(stage).Write(flag); }
    // The chapter picks the entry and the value is a fixed 1. Calling it again changes nothing,
    // and it cannot lock a chapter again.
    static void SaveBigStageUnlockInfo(int chapter) { keys::kUnlock(chapter).Write(1); }
    // This key counts chapters from 0 while the argument counts from 1: chapter 1 is stored under
    // 0 and chapter 3 under 2. The unlock mark above uses the chapter unshifted, so code that
    // reads both keys must not share one index.
    static void SaveSelectStageFirstEnter(int chapter) { keys::kFirstSelectStage(chapter - 1).Write(1); }
    static void SaveHardLevelGuideInfo(int hardLevel) { keys::kHardLevelGuide(hardLevel).Write(1); }
    // Adds nothing itself: going from 2 failures to 3 is a call with 3.
    static void SaveHardLevelFailureInfo(int hardLevel, int count) { keys::kHardLevelFailure(hardLevel).Write(count); }
    // Unlike the hard level count above, this key carries no level number. The save holds one such
    // count, and a new value replaces it whatever level the old one was for.
    static void SaveNewestLevelFailureTimes(int count) { keys::kNewestLevelFailureTimes.Write(count); }

    // Lives
    static void SaveCurrentHealth(int lives) { keys::kCurrentHealth.Write(lives); }
    // Independent of the number of lives: a change that affects both needs both calls.
    static void SaveHealthRecoverTime(int time) { keys::kHealthRecoverTime.Write(time); }
    // The flag, the length and the start are three keys written by three calls. A caller that
    // changes only one leaves the other two from before, and a later load would read them
    // together.
    static void SaveUseUlimitedHealthFlag(int flag) { keys::kUseUlimitedHealth.Write(flag); }
    static void SaveUlimitedHealthTotalLast(int seconds) { keys::kUlimitedHealthLastTime.Write(seconds); }
    static void SaveUlimitedHealthStartTime(int time) { keys::kUlimitedHealthStartTime.Write(time); }

    // Launches, clock and player
    static void SaveEnterGame();
    // Reads the clock itself, so it has to be called when the event happens; a late call stores a
    // late time.
    static void SaveEnterGameThisTime() { keys::kLastEnterTime.Write(GameTime()); }
    static void SaveFirstEnterGameTime(int time) { keys::kFirstEnterGameTime.Write(time); }
    // Its key is not the one that SaveEnterGameThisTime writes. The two are separate entries, and
    // saving one leaves the other as it was.
    static void SaveLastEnterGameTime(int time) { keys::kLastEnterGameTime.Write(time); }
    static void SaveGetServerTime() { keys::kAlreadyGetServerTime.Write(1); }
    // Writes both clocks in one call, so the two stored values belong to the same reading by the
    // caller.
    static void SaveStandardServerAndLocalTime(int serverTime, int localTime);
    static void SaveJumpTimeTimes(int count) { keys::kJumpTime.Write(count); }
    // Neither this call nor SaveLoginRecord updates the other's keys, so the caller has to keep
    // this number and the slots in step.
    static void SaveLoginRecordIndex(int count) { keys::kLoginRecordIndex.Write(count); }
    // Replaces all six values of the slot. Every parameter is an int, so two swapped arguments
    // still compile and would be stored under each other's keys.
    static void SaveLoginRecord(int slot, int time, int lives, int level, int recoverTime, int coins, int serverTime);
    // Removes the slot's entries themselves and does not write zeros into them.
    static void RemoveLoginRecord(int slot);
    static void SavePlayerID(int id) { keys::kPlayID.Write(id); }

    // Daily rewards and mail
    static void SaveDailyAwardInfo(int day) { keys::kDailyAward.Write(day); }
    static void SaveLastAwardTime(int time) { keys::kDailyAwardTime.Write(time); }
    static void SaveFirstDaily(int flag) { keys::kFirstDaily.Write(flag); }
    static void SaveCurrentSkyExpressIndex(int index) { keys::kCurrentSkyExpressIndex.Write(index); }
    // Saving a new index does not stamp the time, so a newly generated one needs this call as
    // well.
    static void SaveCurrentSkyExpressGenerateTime() { keys::kCurrentSkyExpressTime.Write(GameTime()); }
    static void SaveLastZeluAwardTime(int time) { keys::kLastZeluAwardTime.Write(time); }
    static void SaveMaxMailID(int id) { keys::kMaxMailID.Write(id); }
    // Encodes the list that CConfigFileMgr holds at that moment, so the list must be changed
    // before the call. Any kind other than MailKindAsk saves the gift list.
    static void SaveMailData(int kind);

    // Offers and purchases
    static void SaveOneSpecialTime(int time) { keys::kOneSpecial.Write(time); }
    static void SaveBigSaleTime(int time) { keys::kBigSale.Write(time); }
    static void SaveSpecialOfferTime(int time) { keys::kSpecialOffer.Write(time); }
    static void SaveLastBigSaleID(int id) { keys::kLastBigSaleID.Write(id); }
    static void SaveLastSpecialOfferID(int id) { keys::kLastSpecialOffer.Write(id); }
    static void SaveOneSpecialShowFlag(int flag) { keys::kOneSpecialShowFlag.Write(flag); }
    static void SaveOneCutOffShowFlag(int flag) { keys::kOneCutOffShowFlag.Write(flag); }
    static void SaveTestGiftShowFlag(int flag) { keys::kTestGiftShowFlag.Write(flag); }
    // The five test gift savers from here on write keys numbered 1 to 5 in this order. The keys do
    // not tell what they hold, so the method names are the guide to them.
    static void SaveTestGiftHealthToZERO(int count) { keys::kTG1.Write(count); }
    static void SaveTestGiftCoinUse(int coins) { keys::kTG2.Write(coins); }
    static void SaveTestGiftTotalCoinUse(int coins) { keys::kTG3.Write(coins); }
    static void SaveTestGiftItemUse(int count) { keys::kTG4.Write(count); }
    static void SaveTestGiftTotalItemUse(int count) { keys::kTG5.Write(count); }
    static void SaveGeneralSpecialOfferTimes(int count) { keys::kGeneralSpecialOffer.Write(count); }
    static void SaveBigSaleBuyStatus(int status) { keys::kBigSaleBuyStatus.Write(status); }
    static void SaveSpecialOfferBuyStatus(int status) { keys::kSpecialOfferStatus.Write(status); }
    static void SaveNewPlayerBuyStatus(int status) { keys::kNewPlayerBuyStatus.Write(status); }
    static void SaveBestGiftsBuyStatus(int product, int status) { keys::kBestGiftsGet(product).Write(status); }
    // One entry for the whole save, unlike the status above, which is kept for each product: 4
    // saved after 2 leaves only 4.
    static void SaveLastBestGiftShow(int product) { keys::kLastShowBestGift.Write(product); }
    static void SaveLastBestGiftsShowTime() { keys::kLastBestGiftsShowTime.Write(GameTime()); }
    // Takes the new sum as a float: a purchase of 1.5 on top of 5 is a call with 6.5.
    static void SaveTotalBuy(float amount) { keys::kTotalBuy.Write(amount); }
    static void SavePigStatus(int status) { keys::kPigStatus.Write(status); }
    static void SavePigTime(int time) { keys::kPigTime.Write(time); }
    static void SavePigMoney(int coins) { keys::kPigMoney.Write(coins); }

    // Turntable
    static void SaveSpPower(int power) { keys::kSpPower.Write(power); }
    static void SaveBigAwardInfo(int flag) { keys::kSpBigAward.Write(flag); }
    static void SaveSpStartTime(int time) { keys::kSpStartTime.Write(time); }
    static void SaveSpTotalUseTime(int count) { keys::kSpTotalUse.Write(count); }
    // Each day has an entry of its own, and video uses are kept apart from these. For day 3, two
    // uses and one by video are (3, 2) here and (3, 1) in the call below.
    static void SaveSpEverydayUseInfo(int day, int count) { keys::kSpEveryDayUse(day).Write(count); }
    static void SaveSpEverydayVideoUseInfo(int day, int count) { keys::kSpEveryDayVideoUse(day).Write(count); }
    static void SaveSpNodeAcquireInfo(int node, int flag) { keys::kSpNodeAward(node).Write(flag); }
    static void SaveLastEnterSpinTime(int time) { keys::kLastEnterSpinTime.Write(time); }
    // Writes the slot and the mark together, so the mark of an earlier prize cannot stay beside a
    // new slot.
    static void SaveSpOwedPrize(int slot, int byVideo)
    {
        keys::kSpOwedPrize.Write(slot);
        keys::kSpOwedPrizeByVideo.Write(byVideo);
    }

    // Light sky
    static void SaveLightHealthNumber(int lives) { keys::kSkyHealth.Write(lives); }
    static void SaveLightLevel(int level) { keys::kSkyLevel.Write(level); }
    static void SaveLightStage(int stage) { keys::kSkyStage.Write(stage); }
    // Takes no time, unlike SaveSkyArenaRecoverTime, so it can record only the present moment.
    static void SaveLightHealthRecoveTime() { keys::kSkyLightRecoveTime.Write(GameTime()); }
    static void SaveCurrentLightTime() { keys::kSkyCurrentTime.Write(GameTime()); }
    static void SaveLightCompleted(int flag) { keys::kLightCompleted.Write(flag); }
    // The flag comes from the caller, so an award's entry can also be set back to 0.
    static void SaveLightAwardGetInfo(int award, int flag) { keys::kLightAward(award).Write(flag); }

    // Sky arena
    static void SaveSkyArenaTerms(int term) { keys::kSkyArenaTerms.Write(term); }
    static void SaveSkyArenaStartTime(int time) { keys::kSkyArenaStartTime.Write(time); }
    static void SaveSkyArenaRecoverTime(int time) { keys::kSkyArenaRecoverTime.Write(time); }
    static void SaveSkyArenaLives(int lives) { keys::kSkyArenaArenaLives.Write(lives); }
    static void SaveSkyArenaBuyCardInfo(int status) { keys::kSkyArenaBuyCard.Write(status); }
    // Stage and slot together pick the entry and the value comes last. All three are ints, so
    // swapping stage and slot compiles but writes to a different entry.
    static void SaveSkyArenaAwardInfo(int stage, int slot, int value)
    {
        keys::kSkyArenaAwardInfo(stage, slot).Write(value);
    }
    static void SaveSkyArenaCurrentStage(int stage) { keys::kSkyArenaCurrentStage.Write(stage); }
    static void SaveSkyArenaCompleted(int flag) { keys::kSkyArenaComplete.Write(flag); }
    static void SaveSkyArenaHealthRecoverTimes(int count) { keys::kSkyArenaHealthRecoverTimes.Write(count); }

    // Videos and award boxes
    static void SaveVideoTime() { keys::kVideoTime.Write(GameTime()); }
    static void SaveVideoLife(int count) { keys::kVideoLife.Write(count); }
    static void SaveVideoMoney(int count) { keys::kVideoMoney.Write(count); }
    static void SaveOtherVideoMoney(int count) { keys::kOtherVideoMoney.Write(count); }
    // Lives and money have separate stamps, so saving this one does not move the one below.
    static void SaveThisVideoLifeTime() { keys::kThisVideoLifeTime.Write(GameTime()); }
    static void SaveThisVideoMoneyTime() { keys::kThisVideoMoneyTime.Write(GameTime()); }
    static void SaveCurrentVideoIndex(int index) { keys::kCurrentVideoIndex.Write(index); }
    // Its key carries no video index, so it is not reset when SaveCurrentVideoIndex moves on. The
    // caller must save a new status if the old one no longer holds.
    static void SaveCurrentVideoGetStatus(int status) { keys::kCurrentVideoGetStatus.Write(status); }
    static void SaveTodayUseFreeVideoTimes(int count) { keys::kTodayFreeVideoTimes.Write(count); }
    static void SaveLastFreeVideoTime(int time) { keys::kFreeVideo.Write(time); }
    static void SavePlayerTotalVideoTimes(int count) { keys::kPlayerTotalVideoTimes.Write(count); }
    static void SaveTodayAwardBoxUseTimesInGame(int count) { keys::kTodayAwardBoxUseTimes.Write(count); }
    // Leaves the count above alone; a use that changes both needs both calls.
    static void SaveLastUseAwardBoxTime() { keys::kLastAwardBoxUseTime.Write(GameTime()); }

    // Cash and red envelopes
    static void SaveCashValue(float amount) { keys::kCashValue.Write(amount); }
    static void SaveLastOnlineRed(float amount) { keys::kLastOnlineRed.Write(amount); }
    static void SaveLastLvRed(float amount) { keys::kLastLvRed.Write(amount); }
    // The level is the entry and not the value: level 12 puts a 1 under its own key.
    static void SaveLevelCashStatus(int level) { keys::kLevelCash(level).Write(1); }
    static void SaveRedAutoShow(int degree) { keys::kRedAutoShow(degree).Write(1); }
    // Reads the save directly, so it sees a mark from SaveRedAutoShow at once. A degree never
    // marked gives the key's default.
    static int GetRedAutoShow(int degree) { return keys::kRedAutoShow(degree).Read(); }

    // Honours, story tasks and chests
    static void SaveAnnorGetInfo(int compositeId) { keys::kAnnorGet(compositeId).Write(1); }
    // Builds the composite id from its two numbers, while SaveAnnorGetInfo above expects an id
    // already composed.
    static void SaveLevelTaskComplete(int chapter, int task);
    // The second number is a group and not a task. It goes to another key family, so the same pair
    // of numbers in the call above does not clash with it.
    static void SaveLevelTaskAwardComplete(int chapter, int group);
    static void SaveCurrentLevelAwardIndex(int index) { keys::kCurrentLevelAwardIndex.Write(index); }
    static void SaveCurrentStarAwardIndex(int index) { keys::kCurrentStarAwardIndex.Write(index); }

    // Settings and things shown once
    static void SaveGameSpeedInfo(float speed) { keys::kSpeedTime.Write(speed); }
    static void SaveGameSpeedFlag(int flag) { keys::kSpeedTimeFlag.Write(flag); }
    static void SaveRankStatus(int status) { keys::kRank.Write(status); }
    static void SaveAlreadyRank() { keys::kAlreadyRank.Write(1); }
    static void SaveGiftFlag(int flag) { keys::kGiftFlag.Write(flag); }
    // Takes the new count for this id, so the caller adds the click before saving.
    static void SavePlayerClickInfo(int id, int count) { keys::kClick(id).Write(count); }
    // The savers from here to SaveBigSceneBuildGuide store the flag they are given, so they can
    // also take a mark back. Those after them, up to the garden group, have no argument and can
    // only set 1.
    static void SaveFirstEnterShop(int flag) { keys::kFirstShop.Write(flag); }
    static void SaveFirstEnterSpin(int flag) { keys::kFirstSpin.Write(flag); }
    static void SaveFirstShowSmallLevel(int flag) { keys::kFirstSmallLevel.Write(flag); }
    static void SaveFirstDeliverLevel(int flag) { keys::kFirstDeliveLevel.Write(flag); }
    static void SaveColorBallGuide(int flag) { keys::kColorBallGuide.Write(flag); }
    static void SaveUiArrowGuide(int flag) { keys::kUiSpinShow.Write(flag); }
    static void SaveBigSceneBuildGuide(int flag) { keys::kBigSceneBuildGuide.Write(flag); }
    static void SaveAdsGuideInfo() { keys::kAdsGuide.Write(1); }
    static void SaveGetNewPlayerGift() { keys::kNewPlayerGiftGet.Write(1); }
    static void SaveAnnorUiShow() { keys::kAnnorUiShow.Write(1); }
    static void SaveAlreadyEnterAnnor() { keys::kFirstEnterAnnor.Write(1); }
    static void SavePigUiShow() { keys::kPigUiShow.Write(1); }
    static void SaveLightSkyUiShow() { keys::kLightSkyUiShow.Write(1); }
    static void SaveSkyArenaUiShow() { keys::kSkyArenaUiShow.Write(1); }
    static void SaveBuildSceneShow() { keys::kBuildSceneShow.Write(1); }
    static void SaveSkyExpressShow() { keys::kSkyExpressShow.Write(1); }
    static void SaveGreenHouseShow() { keys::kGreenHouseShow.Write(1); }

    // Garden
    static void SaveGardenData(int bowl, int field, int value);
    static void SaveSeedCount(int seed, int count) { keys::kSeed(seed).Write(count); }
    static void SaveLastEnterGardenTime(int time) { keys::kLastEnterGardenTime.Write(time); }
    static void SaveCurrentDayWaterTimeLeft(int count) { keys::kCurrentDayWaterTimeLeft.Write(count); }
    static void SaveCurrentDayWaterGetTime(int time) { keys::kCurrentDayWaterGetTime.Write(time); }
    static void SaveTodayFreeTimeVisit(int count) { keys::kTodayFreeTimeVisit.Write(count); }
    // The count above and this time are separate entries, so a fresh count does not renew the time
    // by itself.
    static void SaveTodayFreeVisitGetTime(int time) { keys::kTodayFreeVisitGetTime.Write(time); }
    static void SaveTodayVideoSeedsLeft(int count) { keys::kTodayVideoSeedsLeft.Write(count); }
    static void SaveTodayVideoSeedsGetTime(int time) { keys::kTodayVideoSeedsGetTime.Write(time); }
    static void SaveTodayVideoWaterTimes(int count) { keys::kTodayVideoWaterTimes.Write(count); }
    static void SaveTodayVideoVisitTimeLeft(int count) { keys::kTodayVideoVisitTimesLeft.Write(count); }
    // A friend's garden has its own mark below, and neither call sets the other's or can clear its
    // own.
    static void SaveEnterGarden() { keys::kEnterGardenFlag.Write(1); }
    static void SaveEnterFriendGarden() { keys::kEnterFriendGardenFlag.Write(1); }
};
