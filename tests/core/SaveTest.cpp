/*
 * Checks what the save holds and how it is loaded back: initial awards, the key of each setter,
 * numbered keys, limits of lists, repair of old or edited saves, and mail. The usual path is to
 * change the state through its methods or to write raw keys into the store, then call Restart(),
 * which builds the state anew from the same store. Values are read through State() for what was
 * loaded and through Saved() for what was written. Raw keys must be written before the restart,
 * since a running state does not pick them up by itself.
 */
#include "core/StateFixture.h"
#include "core/save/SavedFields.h"

namespace {

using Save = StateFixture;

TEST_F(Save, ANewPlayerGetsTheInitialAwardsAndOneBlueDiamondOnce)
{
    // SetUp has already loaded the empty save once and given the awards. This second load must not
    // give them again, which would show as 1000 coins.
    Restart();
    EXPECT_EQ(State().GetMoney(), 500);
    EXPECT_EQ(State().GetDiamond(), 20);
    EXPECT_EQ(State().GetItemNum(1), 3);
    EXPECT_EQ(State().GetItemNum(2), 0);
    EXPECT_EQ(State().GetBlueDiamond(), 1);
    EXPECT_EQ(State().GetCurrentStage(), 1);
    EXPECT_EQ(State().m_nPlayerID, Account::kNoPlayerID);
    EXPECT_EQ(State().GetTotalStarNumber(), 0);
    EXPECT_FLOAT_EQ(State().GetGameSpeedTime(), 1.8f);
}

/// Every plain saved field by its key.
std::map<std::string, double> Snapshot()
{
    std::map<std::string, double> values;
    // The tables pair a key with a pointer to a member, so one generic loop reads them whatever
    // the field's type. A double holds any int exactly, which lets integers and floats share one
    // map.
    const auto take = [&](const auto& fields) {
        for (const auto& [key, field] : fields)
            values[key.name] = GameStatus().*field;
    };
    take(kSavedIntegers);
    take(kSavedFloats);
    take(kSavedGardenCounters);
    return values;
}

// A setter that writes another key than its field is loaded from, or none, shows after a restart.
TEST_F(Save, EverySetterSurvivesARestart)
{
    using S = CGameStatusMgr;
    // Each of these is called with 2. The value has to differ from what the field holds at that
    // point, or the check that something changed fails; keep this in mind when adding a setter or
    // a default.
    const std::initializer_list<void (S::*)(int)> setters = {&S::AddBlueDiamond,
                                                             &S::SaveNewestLevelFailureTimes,
                                                             &S::SaveCurrentHealth,
                                                             &S::SaveHealthRecoverTime,
                                                             &S::SaveUseUliimitedHealth,
                                                             &S::SaveUnlimitedHealthLastTime,
                                                             &S::SaveUlimitedHealthStartTime,
                                                             &S::SaveCurrentLevelAwardIndex,
                                                             &S::SaveCurrentStarAwardIndex,
                                                             &S::SetRankStatus,
                                                             &S::AddTestGiftHealthToZERO,
                                                             &S::AddTestGiftCoinUse,
                                                             &S::AddTestGiftTotalCoinUse,
                                                             &S::AddTestGiftItemUse,
                                                             &S::AddTestGiftTotalItemUse,
                                                             &S::SaveDailyAwardInfo,
                                                             &S::SaveLastDailyAwardTime,
                                                             &S::SaveOneSpecialStartTime,
                                                             &S::SaveBigSaleStartTime,
                                                             &S::SaveSpecialOfferStartTime,
                                                             &S::SaveLastBigSaleID,
                                                             &S::SaveLastSpecialOfferID,
                                                             &S::SaveLastBigSaleBuyStatus,
                                                             &S::SaveLastSpecialOfferBuyStatus,
                                                             &S::SaveNewPlayerBuyStatus,
                                                             &S::SaveOneSpecialShowFlag,
                                                             &S::SaveOneCutOffGiftShowFlag,
                                                             &S::SaveTestGiftShowFlag,
                                                             &S::AddGeneralSpecialOfferTimes,
                                                             &S::SaveLastShowBestGifts,
                                                             &S::AddCoinToPigGift,
                                                             &S::SaveTodayVideoLife,
                                                             &S::SaveTodayVideoMoney,
                                                             &S::SaveTodayOtherVideoMoney,
                                                             &S::SetTodayVideoAwardGetStatus,
                                                             &S::SaveLastFreeVideoTime,
                                                             &S::SaveTodayUseFreeVideoTimes,
                                                             &S::SetSpStartTime,
                                                             &S::SaveLightStage,
                                                             &S::SaveLightHealthNumber,
                                                             &S::SaveLightCompleted,
                                                             &S::SaveSkyArenaTerms,
                                                             &S::SaveSkyArenaStartTime,
                                                             &S::SaveSkyArenaRecoverTime,
                                                             &S::SaveSkyArenaLives,
                                                             &S::SaveSkyArenaBuyCardInfo,
                                                             &S::SaveSkyArenaCurrentStage,
                                                             &S::SaveSkyArenaComplete,
                                                             &S::SaveSkyHealthRecoverTimes,
                                                             &S::SaveCurrentDayWaterTimeLeft,
                                                             &S::SaveCurrentDayWaterGetTime,
                                                             &S::SaveTodayFreeTimeVisit,
                                                             &S::SaveTodayFreeVisitGetTime,
                                                             &S::SaveTodayVideoSeedsLeft,
                                                             &S::SaveTodayVideoSeedsGetTime,
                                                             &S::SaveTodayVideoVisitTimesLeft,
                                                             &S::SaveTodayVideoWaterTimesLeft};
    // These take no argument: they set a flag, store the present time or count up by one. A new
    // one belongs here only if its first call changes a field of the snapshot.
    const std::initializer_list<void (S::*)()> marks = {&S::SaveFirstEnterShop,
                                                        &S::SaveFirstEnterSpin,
                                                        &S::SaveFirstShowSmallLevel,
                                                        &S::SaveFirstDeliverLevel,
                                                        &S::SaveColorBallGuide,
                                                        &S::SaveAdsGuideInfo,
                                                        &S::SaveUiArrowGuide,
                                                        &S::SaveAnnorUiShow,
                                                        &S::SaveAlreadyEnterAnnor,
                                                        &S::SaveSkyArenaUiShow,
                                                        &S::SaveLightSkyUiShow,
                                                        &S::SavePigUiShow,
                                                        &S::SaveBuildSceneShow,
                                                        &S::SaveSkyExpressShow,
                                                        &S::SaveGreenHouseShow,
                                                        &S::SaveBigSceneBuildGuide,
                                                        &S::SaveGetNewPlayerGift,
                                                        &S::SaveRank,
                                                        &S::SaveSpeedScaleFlag,
                                                        &S::SaveLastEnterGameTime,
                                                        &S::SaveEnterDaily,
                                                        &S::SaveCurrentSkyExpressGenerateTime,
                                                        &S::SetLastZeluAwardTime,
                                                        &S::SaveLastBestGiftsShowTime,
                                                        &S::CheckDayVideo,
                                                        &S::VerifyTodayAwardBoxUseInfo,
                                                        &S::AddTodayAwardBoxUseTimes,
                                                        &S::AddNewPlayTotalVideoTimes,
                                                        &S::AddSpPower,
                                                        &S::SetBigAwardInfo,
                                                        &S::AddTotalUseSpTimes,
                                                        &S::SaveLastEnterSpinTime,
                                                        &S::SaveLightHealthRecoveTime,
                                                        &S::SaveCurrentLightTime,
                                                        &S::SaveEnterGardenTime,
                                                        &S::SaveEnterGarden,
                                                        &S::SaveEnterFriendGarden};

    // As in the game, the day's videos and garden allowances have a day before any of their counts changes: a save that
    // holds counts without the time of their day takes them as today's. The videos' day is long past, so that the
    // check of the day still starts another.
    State().m_nVideoTime = 1;
    // The field is set directly, so its key has to be written by hand for memory and save to
    // agree.
    keys::kVideoTime.Write(State().m_nVideoTime);
    State().UpdateGardenFreeData();
    // Likewise the day's award is taken with its day and its time together, long ago; and the sky express's gift
    // changes only once it has started, below.
    State().SaveDailyAwardInfo(1);
    State().SaveLastDailyAwardTime(1);
    // And the lives' recovery has its time from the first life lost, and unlimited lives their start.
    State().SaveHealthRecoverTime(1);
    State().SaveUlimitedHealthStartTime(1);
    int step = 0;
    // A change is tested twice: it has to alter the snapshot, which catches a setter that does
    // nothing, and the snapshot has to be the same after a restart, which catches a wrong or
    // missing key. The save is not cleared in between, so each change builds on the earlier ones
    // and the order of the lists matters.
    const auto check = [&](const auto& change) {
        // The number in a failure message counts on through the setters, the marks and the single
        // calls below, starting at 1.
        SCOPED_TRACE(++step);
        const auto before = Snapshot();
        change();
        const auto after = Snapshot();
        EXPECT_NE(after, before);
        Restart();
        EXPECT_EQ(Snapshot(), after);
    };
    for (const auto setter : setters)
        check([&] { (State().*setter)(2); });
    for (const auto mark : marks)
        check([&] { (State().*mark)(); });
    // This has to follow the marks, one of which stores the time at which the express starts.
    check([] { State().SaveCurrentSkyExpressIndex(2); });
    check([] { State().SaveGameSpeedTime(1.5f); });
    check([] { State().AddTotalPay(0.99f); });
    // The two kinds are checked one by one, so that a kind which changes nothing cannot hide
    // behind the other.
    check([] { State().checkAndCaculateRedValue(RedValueOnline); });
    check([] { State().checkAndCaculateRedValue(RedValueLevel); });
}

TEST_F(Save, NumberedKeysKeepTheirSpellingAndLoadBack)
{
    // The key counts from 0 and the argument from 1, so stage 3 is stored under
    // FirstSelectStage_2.
    State().SetAlreadyFirstEnter(3);
    // The key keeps both numbers as given, 3_2, but the list in memory counts from 0: the 7 comes
    // back in element 2, second place.
    State().SaveSkyArenaAwardInfo(3, 2, 7);
    State().AddHardFailure(2);
    State().AddPlayClick(ClickDailyVideo);
    State().AddSpDayUseInfo(1, 3);
    State().UpdateStageScore(12, 900);
    // Scene and task are joined as 1 * 1000 + 3 = 1003. Task 2 is completed afterwards, yet the
    // stored maximum stays at 1003, so it does not simply follow the last call.
    CUserDataMgr::SaveLevelTaskComplete(1, 3);
    CUserDataMgr::SaveLevelTaskComplete(1, 2);
    EXPECT_EQ(Saved("FirstSelectStage_2"), 1);
    EXPECT_EQ(Saved("SkyArenaAwardInfo3_2"), 7);
    EXPECT_EQ(Saved("SceneTask1002"), 1);
    EXPECT_EQ(Saved("CurrentMaxLevelTask"), 1003);

    // Up to here the spelling of the keys was checked in the store. The restart now shows that
    // loading looks for the same spelling and puts the values back in the right places.
    Restart();
    EXPECT_EQ(State().GetFirstEnterStatus(3), 1);
    EXPECT_EQ(State().m_vecSkyArenaAward[2], (SkyArenaAward{0, 7, 0, 0}));
    EXPECT_EQ(State().GetHardFailure(2), 1);
    EXPECT_EQ(State().m_vecPlayClick[13], 1);
    EXPECT_EQ(State().m_mapSpDayUse[3].VideoSpins, 1);
    EXPECT_EQ(State().GetRecordData(12)->HighScore, 900);
}

TEST_F(Save, IndicesOutsideTheListsChangeNothing)
{
    // A copy of the whole store is compared, so a stray key written under a bad index is noticed
    // as well as a changed value.
    const auto before = Store().All();
    // One index lies below the lists, 14 is just past the play clicks, whose last index is 13, and
    // 700 is beyond the 600 levels.
    for (const int index : {-1, 14, 700}) {
        State().AddPlayClick(index);
        State().AddHardFailure(index);
        State().SaveHardGuide(index);
        State().SetAlreadyFirstEnter(index);
        State().SetStageUnlockInfo(index);
        State().SaveLightAwardGetInfo(index);
        State().SaveGardenData(index, BowlFieldPlantID, 1);
        EXPECT_EQ(State().GetStageUnlockInfo(index), 0);
    }
    State().SaveSkyArenaAwardInfo(51, 1, 1);
    State().SetStageGuideStatus(700, 0);
    // For a level outside the list there is still a record to write to, so callers need no null
    // check, but what is written there is not kept: the next call reads 0 stars.
    State().GetRecordData(700)->StarNum = 3;
    EXPECT_EQ(Store().All(), before);
    EXPECT_EQ(State().GetRecordData(700)->StarNum, 0);
    EXPECT_EQ(State().GetStageGuideStatus(700), 1);
    // The guide of an unknown level counts as done in normal play, but as not done in the level
    // editor.
    State().m_nRunMode = RunModeLevelEditor;
    EXPECT_EQ(State().GetStageGuideStatus(700), 0);
}

TEST_F(Save, AnOldSaveIsRepairedAndMigratedOnce)
{
    // The first load has already run on this save, so the status must be put back to 0 for the
    // next load to migrate it.
    Store().SetInt("StarStatus", 0);
    Store().SetInt("CurrentStage", 12);
    Store().SetInt("StarNum_5", 1);
    Store().SetInt("Coin", -20);
    // The index points past the 50 records that are kept; loading must still end with a list of
    // exactly that size.
    Store().SetInt("LoginRecordIndex", 70);
    Restart();
    EXPECT_EQ(Saved("Coin"), 296);
    EXPECT_EQ(State().m_vLoginRecords.size(), 50u);
    EXPECT_EQ(State().GetStarNumber(5), 1);
    // Level 7 lies before the stored stage 12 and has no stars of its own, so the migration gives
    // it 3. Level 12 is where the player stands, not yet won, and gets 0.
    EXPECT_EQ(State().GetStarNumber(7), 3);
    EXPECT_EQ(State().GetStarNumber(12), 0);

    // A changed value tells whether the migration runs again: it would turn the 2 back into 3. The
    // second load keeps the 2, and it shows level 5 with 3 stars, where the first still showed 1.
    Store().SetInt("StarNum_7", 2);
    Restart();
    EXPECT_EQ(State().GetStarNumber(5), 3);
    EXPECT_EQ(State().GetStarNumber(7), 2);
}

/// The home guides' flags that a save holds beside neither the day's award's day nor its time, and whether the award
/// is then taken as taken already.
struct GuidesRun {
    std::vector<const char*> flags;
    bool taken;
};

// The fixture supplies the loaded state and the parameter the flags, so each run begins with a
// save of its own.
class AwardWithoutDayAndTime : public StateFixture, public testing::WithParamInterface<GuidesRun> {};

// A save that holds neither the day's award's day nor its time has taken it where a home guide that follows the award
// has run, and takes it as taken today, the cycle's first day; the award's own guide, which a player may leave while
// its speech shows, tells nothing, and the award is due as to a new player.
TEST_P(AwardWithoutDayAndTime, IsTakenWhereAGuideAfterItHasRun)
{
    for (const char* flag : GetParam().flags)
        Store().SetInt(flag, 1);
    // The clock moves on between the two loads, so the stored time can be told apart from that of
    // the load in SetUp.
    Wait(1000);
    Restart();
    EXPECT_EQ(State().CheckIfShowDailyAward(), !GetParam().taken);
    // Where the award is not taken as taken, the keys must stay absent and not be written as 0, or
    // a later load would find a day in the save.
    EXPECT_EQ(Saved("DailyAward"), GetParam().taken ? 1 : kAbsent);
    EXPECT_EQ(Saved("DailyAwardTime"), GetParam().taken ? State().GetTime() : kAbsent);
}

// The first two runs are the negative ones: no flag, and the award's own guide alone. The others
// add one later guide each, so a guide that is no longer looked at fails in a run of its own.
INSTANTIATE_TEST_SUITE_P(Flags, AwardWithoutDayAndTime,
                         testing::Values(GuidesRun{{}, false}, GuidesRun{{"FirstDaily"}, false},
                                         GuidesRun{{"FirstDaily", "SkyExpressShow"}, true},
                                         GuidesRun{{"FirstDaily", "UiSpinShow"}, true},
                                         GuidesRun{{"FirstDaily", "AnnorUiShow"}, true},
                                         GuidesRun{{"FirstDaily", "GreenHouseShow"}, true}));

/// Wins the levels from the first to `last`, each with all its stars, as the level stores a win.
void WinLevelsUpTo(CGameStatusMgr& status, int last)
{
    // GotoStage comes first because the stars and AddStage belong to the level being played. Only
    // a win at the frontier advances it, so starting again from level 1 replays the won levels
    // without harm and then goes on.
    for (int level = 1; level <= last; ++level) {
        status.GotoStage(level);
        status.UpdateStageStarNum(level, 3);
        status.AddStage();
    }
}

/// A player whose save never held the flag of the map, or lost it; and whether the title is to lead to the map.
struct WithoutTheMapsFlag {
    const char* player;
    std::function<void(CGameStatusMgr&)> play;
    bool sawTheMap;

    // GoogleTest finds this function by argument lookup and prints the player's description in a
    // failure, since the std::function says nothing readable.
    friend void PrintTo(const WithoutTheMapsFlag& without, std::ostream* out) { *out << without.player; }
};

class FirstLoginMissing : public StateFixture, public testing::WithParamInterface<WithoutTheMapsFlag> {};

// The flag that the map was seen is taken as set where the save lacks it only where it holds what no one who has not
// been on the map can have written. A newcomer who won the first level, or every level up to the one that only the map
// leads to, and left before the map opened, stays a newcomer, whom the title leads to the first level.
TEST_P(FirstLoginMissing, IsTakenAsSetOnlyWhereTheMapWasSeen)
{
    GetParam().play(State());
    // Whatever the play has stored, the flag itself is taken out, so the next load has to decide
    // from the rest of the save.
    Store().Remove("FirstLogin");
    Restart();
    EXPECT_EQ(State().m_nFirstLogin, GetParam().sawTheMap ? 1 : 0);
    // A flag that is inferred is also written back, while for a newcomer the key stays absent, so
    // the question remains open for the next load.
    EXPECT_EQ(Saved("FirstLogin"), GetParam().sawTheMap ? 1 : kAbsent);
}

// The first three players must stay newcomers, up to the very last level before the map; the other
// two carry what is written only after the map has opened.
INSTANTIATE_TEST_SUITE_P(
    Players, FirstLoginMissing,
    testing::Values(WithoutTheMapsFlag{"a newcomer", [](CGameStatusMgr&) {}, false},
                    WithoutTheMapsFlag{"a newcomer who won the first level",
                                       [](CGameStatusMgr& status) { status.UpdateStageStarNum(1, 3); }, false},
                    WithoutTheMapsFlag{
                        "a newcomer who won every level before the map",
                        [](CGameStatusMgr& status) { WinLevelsUpTo(status, StageProgress::kLevelsBeforeTheMap); },
                        false},
                    WithoutTheMapsFlag{"a player who took the first envelope",
                                       [](CGameStatusMgr& status) {
                                           status.UpdateStageStarNum(1, 3);
                                           CUserDataMgr::SaveEnterGame();
                                           keys::kNewPlayerRed.Write(1);
                                       },
                                       true},
                    WithoutTheMapsFlag{"a player at level 33",
                                       [](CGameStatusMgr& status) {
                                           WinLevelsUpTo(status, StageProgress::kLevelsBeforeTheMap);
                                           CUserDataMgr::SaveEnterGame();
                                           // The earlier levels are replayed and the rest won, so
                                           // the frontier ends at 33, one past the last win.
                                           WinLevelsUpTo(status, 32);
                                       },
                                       true}));

TEST_F(Save, EditedCoinsAreRefusedUntilTheBackupsAreRestored)
{
    // Level 9 and 400 coins are reached through the state's own methods, which keep the backups in
    // step. The edit below goes straight to the store and changes only Coin.
    Reach(9);
    State().AddMoney(-100);
    Store().SetInt("Coin", 99999);
    Restart();
    State().AddMoney(-10);
    State().AddItem(5, 1);
    State().SetReachStage(20);
    EXPECT_FALSE(State().UseItem(1));
    EXPECT_FALSE(State().AddStage());
    // The five changing calls since the restart each report one error and change nothing; the load
    // reports none. Reading still works, so the edited 99999 remains visible until the repair.
    EXPECT_EQ(dataErrors, 5);
    EXPECT_EQ(State().GetMoney(), 99999);

    State().RepairData();
    // Restarting after the repair shows that the restored values were written to the save and pass
    // the check again.
    Restart();
    EXPECT_TRUE(State().CheckData());
    EXPECT_EQ(State().GetMoney(), 400);
    EXPECT_EQ(State().GetReachStage(), 9);
    EXPECT_EQ(State().GetItemNum(1), 3);
}

TEST_F(Save, EditedBackupsResetOnlyTheGuardedValues)
{
    // Level 9 is set first so that falling back to level 1 can be told from a value that was
    // simply left alone.
    Reach(9);
    Store().SetInt("Coin", 99999);
    Store().SetInt("b", 99999);
    Store().SetInt("Item_5", 8);
    Restart();
    State().RepairData();
    // Checked before the restart, because the repair has to correct the running state as well as
    // the save.
    EXPECT_EQ(State().GetCurrentStage(), 1);
    Restart();
    EXPECT_TRUE(State().CheckData());
    EXPECT_EQ(State().GetReachStage(), 1);
    // The guarded values fall to 0 and not to the 500 coins and 3 items of a new player: the
    // initial awards are not given a second time.
    EXPECT_EQ(State().GetMoney(), 0);
    EXPECT_EQ(State().GetItemNum(1), 0);
    // Item 5 was edited too, but it is not among the values that are reset, so it keeps its 8.
    EXPECT_EQ(State().GetItemNum(5), 8);
    EXPECT_EQ(Saved("b"), 99999);
}

TEST_F(Save, MailIsRewrittenWholeAndInsistsOnALogin)
{
    MailDataDes mail(State().UseMailID(), 0, "Hello", "Get You One Heart!");
    mail.Items = {{RewardLife, 1, 1}};
    State().AddMail(MailKindGift, mail);
    // Restart() cancelled what the load had sent, so these six requests come from handling this
    // mail.
    EXPECT_EQ(services.GetHttp().PendingCount(), 6u);
    State().AddMail(MailKindGift, mail);
    // The same ID is used with the other kind: nothing may be removed from the gifts, and no key
    // for that kind may appear.
    State().DeleteMail(MailKindAsk, mail.ID);
    State().DeleteMail(MailKindGift, mail.ID);
    // Two mails were added and one deletion leaves one entry. The title and text are not part of
    // what is stored.
    EXPECT_EQ(Store().GetString("MailGift"), "1#3,1,1#0");
    EXPECT_FALSE(Store().Has("MailAsk"));
    EXPECT_EQ(Saved("MaxMailID"), 2);
}

} // namespace
