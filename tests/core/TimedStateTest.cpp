/*
 * Checks the rules of the game state that hang on time: lives, awards, sales, videos and the timed
 * modes. The tests drive State() from StateFixture, move the clock on with Wait and ask again,
 * often one second before a limit and then at it. Waits add up within a test, so a later one
 * counts from where the earlier ones ended. Saved and Store show what was stored and the m_ fields
 * what is held in memory, and the two can differ.
 */
#include "core/StateFixture.h"
#include "platform/Settings.h"

namespace {

using testing::Contains;

class Timed : public StateFixture {
protected:
    void Configure(CConfigFileMgr& config) override
    {
        // ChoosedIndex counts from zero: 1 picks the second entry of level 2, stage 72, while 5
        // lies past the only entry of level 4. Level 3 draws from an empty list.
        config.LightLevels[1] = {.Random = 1, .Stages = {{1, 71}}};
        config.LightLevels[2] = {.ChoosedIndex = 1, .Stages = {{1, 80}, {2, 72}}};
        config.LightLevels[3] = {.Random = 1};
        config.LightLevels[4] = {.ChoosedIndex = 5, .Stages = {{1, 80}}};
    }

    /// The day granted at that server time, or 0.
    static int ClaimDailyAward(int serverTime)
    {
        State().m_nServerTime = serverTime;
        return State().CheckAndHandleDailyAward() ? State().GetDailyAwardInfo() : 0;
    }
};

TEST_F(Timed, LivesRecoverInWholeStepsAndDropTheRemainder)
{
    // A life takes 1800 seconds and lives stop at 5. After 4000 seconds two are added, 2 + 2 = 4,
    // and the 400 left over are dropped, so the countdown is back at 1800. A recovery time 500
    // seconds ahead adds nothing and shows 1800, not 2300.
    const struct {
        int lives, away, livesAfter, countdown;
    } cases[] = {{2, 4000, 4, 1800}, {4, 9000, 5, 0}, {0, 1799, 0, 1}, {0, 1800, 1, 1800}, {3, -500, 3, 1800}};
    for (const auto& [lives, away, livesAfter, countdown] : cases) {
        SCOPED_TRACE(away);
        State().SaveCurrentHealth(lives);
        State().SaveHealthRecoverTime(GameTime() - away);
        EXPECT_EQ(State().UpdateAndCheckHealth(), livesAfter > 0);
        EXPECT_EQ(Saved("CurrentHealth"), livesAfter);
        EXPECT_EQ(State().TickLives().secondsLeft, countdown);
    }
}

TEST_F(Timed, OnlyACountdownEndsAnUnlimitedPeriod)
{
    using Kind = LivesCountdown::Kind;
    const int recoveredBefore = GameTime() - 5000;
    State().SaveCurrentHealth(0);
    State().SaveHealthRecoverTime(recoveredBefore);
    State().GrantUnlimitedHealth(600);
    Wait(599);
    EXPECT_EQ(State().TickLives().secondsLeft, 1);
    Wait(1);
    // The 600 seconds are over, yet this call leaves the flag set; the period ends in TickLives.
    EXPECT_TRUE(State().UpdateAndCheckHealth());
    EXPECT_TRUE(State().m_bUnlimitedHealthOn);

    // The tick that ends it shows nothing new, and restarts the recovery in memory only.
    EXPECT_EQ(State().TickLives().kind, Kind::Ending);
    EXPECT_EQ(Saved("UseUlimitedHealth"), 0);
    EXPECT_EQ(State().m_nHealthRecoverTime, GameTime());
    EXPECT_EQ(Saved("HealthRecoverTime"), recoveredBefore);
    EXPECT_EQ(State().TickLives().kind, Kind::Full);

    // The grant filled the lives, so the stored time is never read: after a restart the next life lost counts anew.
    Wait(10);
    Restart();
    EXPECT_EQ(State().TickLives().kind, Kind::Full);
    State().SpendLife();
    EXPECT_EQ(Saved("CurrentHealth"), 4);
    EXPECT_EQ(State().TickLives().secondsLeft, Lives::kSecondsPerLife);
}

TEST_F(Timed, TheDailyAwardCyclesOnServerDays)
{
    const int start = GameTime();
    EXPECT_EQ(ClaimDailyAward(GameClock::kNoServerTime), 1);
    Wait(3 * kSecondsPerDay);
    // Without a server time no second day is granted, though three days have passed on the clock.
    // A server time before the first claim or at the next midnight gives nothing either.
    EXPECT_EQ(ClaimDailyAward(GameClock::kNoServerTime), 0);
    EXPECT_EQ(ClaimDailyAward(start - 2 * kSecondsPerDay), 0);
    EXPECT_EQ(ClaimDailyAward(start + kUntilMidnight), 0);

    int day = 0;
    for (const int expected : {2, 3, 4, 5, 6, 7, 1, 2})
        EXPECT_EQ(ClaimDailyAward(start + ++day * kSecondsPerDay), expected);
    // The last claim was on day 8 and this is day 10, so the skipped day sets the cycle back to 1
    // instead of going on to 3.
    EXPECT_EQ(ClaimDailyAward(start + (day + 2) * kSecondsPerDay), 1);
    EXPECT_EQ(java.events.back(), (Event{FireBaseEventDailyAward, 1, 2}));
}

TEST_F(Timed, TheComeBackTierGrowsWithTheDaysAway)
{
    const std::pair<int, int> cases[] = {{3, -1}, {4, 1}, {7, 1}, {8, 2}, {16, 3}, {30, 3}, {31, 4}, {0, -1}};
    for (const auto& [days, tier] : cases) {
        // Each check also restarts the days away; otherwise the third case would stand at 3 + 4 +
        // 7 = 14 days and not in tier 1.
        Wait(days * kSecondsPerDay);
        EXPECT_EQ(State().CheckAndHandleBackAward(), tier) << days;
    }
    // Zero means no earlier visit, not an absence long enough for the top tier.
    State().m_nLastEnterTime = 0;
    EXPECT_EQ(State().CheckAndHandleBackAward(), -1);
}

TEST_F(Timed, UpdatesAreOfferedOnlyOnOtherChannels)
{
    State().m_nStableVersion = 9;
    java.adsAnswer = 8;
    EXPECT_FALSE(State().CheckIfShowUpdate());
    Settings::instance()->m_channel = "other";
    for (const auto& [installed, offered] : {std::pair{8, true}, {9, false}, {-1, false}}) {
        java.adsAnswer = installed;
        EXPECT_EQ(State().CheckIfShowUpdate(), offered) << installed;
    }
}

TEST_F(Timed, AFullPiggyBankSellsForADayAndReturnsAfterThree)
{
    Reach(25);
    EXPECT_FALSE(State().CheckPigGiftOpen());
    Reach(26);
    EXPECT_TRUE(State().CheckPigGiftOpen());
    State().AddCoinToPigGift(2999);
    Wait(5 * kSecondsPerDay);
    State().AddCoinToPigGift(1);

    // The day on sale and the three days to the next one both count from the coin that made 3000:
    // 86400 + 1 + 172798 + 1 = 259200 seconds. The coins go when the sale ends.
    const std::tuple<int, bool, int> steps[] = {{86400, true, 3000}, {1, false, 0}, {172798, false, 0}, {1, true, 0}};
    for (const auto& [wait, open, coins] : steps) {
        Wait(wait);
        EXPECT_EQ(State().CheckPigGiftOpen(), open) << wait;
        EXPECT_EQ(State().m_nPigMoney, coins);
    }
}

TEST_F(Timed, BestGiftsRotateWithinAGroupThenMoveOn)
{
    Reach(21);
    // Purchases add up from row to row. In the third, 41 and 43 are bought, so 42 follows itself.
    // In the fourth, 41 to 43 are all bought and 44 comes up, although it is marked as bought too.
    const std::tuple<int, std::vector<int>, int> cases[] = {{0, {}, 41},        {42, {43}, 41},         {42, {41}, 42},
                                                            {42, {42, 44}, 44}, {51, {50, 51, 52}, -1}, {7, {}, -1}};
    for (const auto& [shown, bought, next] : cases) {
        State().SaveLastShowBestGifts(shown);
        for (const int product : bought)
            State().SaveBestGiftsBuyStatus(product, 1);
        EXPECT_EQ(State().CheckNextShowBestGifts(), next) << shown;
    }
}

TEST_F(Timed, VideosCoolDownAndRefillAtMidnight)
{
    EXPECT_EQ(State().CheckTodayLeftVideoTimesNumber(), 15);
    State().SaveTodayVideoLife(6);
    // 6 and 9 already make 15, yet a video is still on offer after the cooldown: the kinds are
    // counted apart, and money is complete at 10.
    State().SaveTodayVideoMoney(9);
    Wait(119);
    EXPECT_FALSE(State().CheckHaveVideoCanAward());
    Wait(1);
    EXPECT_TRUE(State().CheckHaveVideoCanAward());
    State().SaveTodayVideoMoney(10);
    EXPECT_TRUE(State().CheckTodayVideoAwardComplete());
    EXPECT_EQ(State().CheckTodayLeftVideoTimesNumber(), 0);
    Wait(kUntilMidnight - 120);
    EXPECT_EQ(State().CheckTodayLeftVideoTimesNumber(), 15);
}

TEST_F(Timed, AnEnvelopeKeepsItsValueUntilClaimed)
{
    const float value = State().checkAndCaculateRedValue(RedValueOnline);
    EXPECT_THAT(value, testing::AllOf(testing::Ge(0.20f), testing::Le(0.35f)));
    State().setRedValue(RedValueLevel);
    for (int showing = 0; showing < 10; ++showing)
        EXPECT_EQ(State().checkAndCaculateRedValue(RedValueOnline), value);
    State().setRedValue(RedValueOnline);
    EXPECT_EQ(Store().GetFloat("LastOnlineRed"), -1.0f);
}

TEST_F(Timed, TheTurntableBadgeCountsTodaysSpinsWhileAWeekRuns)
{
    Reach(25);
    EXPECT_EQ(State().CheckPinkTaskNumber(), 0);
    State().SetSpStartTime(GameTime());
    State().AddSpDayUseInfo(0, 0);
    State().AddSpDayUseInfo(1, 0);
    EXPECT_EQ(State().CheckPinkTaskNumber(), 3);
    // The two uses left 3 of the day's 5; a new day brings all 5 back.
    Wait(kUntilMidnight);
    EXPECT_EQ(State().CheckPinkTaskNumber(), 5);

    State().SetBigAwardInfo();
    State().SetNodeAwardAcqureInfo(2);
    State().ResetSpPower();
    // The restart makes the checks read stored values: the reset clears node awards and spins but
    // keeps the big award.
    Restart();
    EXPECT_EQ(State().GetSpinNodeAwardInfo(2), 0);
    EXPECT_EQ(State().m_mapSpDayUse[0].FreeSpins, 0);
    EXPECT_EQ(State().m_nSpBigAward, 1);
}

TEST_F(Timed, TheLightSkyIsOpenFromFridayNoonToSundayNight)
{
    State().SaveStarLevel(4, 9);
    // Friday noon less four days and two hours puts the start on Monday at 10:00.
    Wait(4 * kSecondsPerDay + 2 * kSecondsPerHour - 1);
    EXPECT_FALSE(State().CheckLightSkyOpen());
    Wait(1);
    EXPECT_TRUE(State().CheckLightSkyOpen());
    EXPECT_EQ(State().m_nSkyLevel, 0);

    State().SaveLightHealthNumber(0);
    State().SaveLightHealthRecoveTime();
    Wait(7199);
    EXPECT_FALSE(State().CheckSkyHaveHealth());
    Wait(1);
    EXPECT_TRUE(State().CheckSkyHaveHealth());
    // With the two hours waited above this makes 60 hours from Friday noon, the end of Sunday.
    Wait(58 * kSecondsPerHour - 1);
    EXPECT_TRUE(State().CheckLightSkyOpen());
    Wait(1);
    EXPECT_FALSE(State().CheckLightSkyOpen());
}

TEST_F(Timed, TheLightSkyRunEndsWhateverItsLevelsOffer)
{
    State().SetGameType(GameTypeLightSky);
    // Levels 3 to 8 have no stage to play and give 0, yet each still counts as a step of the run.
    for (const int stage : {71, 72, 0, 0, 0, 0, 0, 0}) {
        EXPECT_TRUE(State().AddStage());
        EXPECT_EQ(State().GetCurrentStage(), stage);
    }
    EXPECT_FALSE(State().AddStage());
    EXPECT_EQ(Saved("SkyLevel"), 9);
    EXPECT_EQ(Saved("LightCompleted"), 1);
}

TEST_F(Timed, TheSkyArenaOpensOnceForFifteenDaysIfItIsConfigured)
{
    Reach(60);
    EXPECT_FALSE(State().CheckSkyArenaOpen());
    Restart();
    Config().SkyArenas[1].Stages = {{1, {.StageID = 33}}, {4, {.TimeGift = {{}}}}};
    EXPECT_TRUE(State().CheckSkyArenaOpen());
    EXPECT_EQ(Saved("SkyArenaAwardInfo4_4"), GameTime());

    State().SetGameType(GameTypeSkyArena);
    EXPECT_EQ(State().GetCurrentStage(), 33);
    EXPECT_TRUE(State().AddStage());
    EXPECT_THAT(java.events, Contains(Event{FireBaseEventSkyArenaMilestone, 1, 0}));
    EXPECT_EQ(State().GetCurrentStage(), 0);
    State().SaveSkyArenaCurrentStage(50);
    EXPECT_FALSE(State().AddStage());

    // The 15 days count from the check that first found the arena open and saved that time.
    Wait(15 * kSecondsPerDay - 1);
    EXPECT_TRUE(State().CheckSkyArenaOpen());
    Wait(1);
    EXPECT_FALSE(State().CheckSkyArenaOpen());
}

} // namespace
