/*
 * Plays through levels, stars, chests, story tasks and honours on a small configuration whose
 * numbers can be worked out by hand. Reach() sets the frontier and makes it the current level, the
 * calls under test move on from there, and results are read from the state or from the save. Where
 * a test restarts, it shows that the result was stored and not just held in memory.
 */
#include <climits>

#include "core/StateFixture.h"

namespace {

using testing::Contains;

class Progress : public StateFixture {
    void Configure(CConfigFileMgr& config) override
    {
        // Map stage 1 holds levels 1 to 3, stage 2 only level 4, and stage 3 levels 5 to 9, so
        // level 10 lies past the map.
        config.MapStages = {{1, {{1, 2, 3}}}, {2, {{4}}}, {3, {{5, 6, 7, 8, 9}}}};
        config.LevelNeed = {10, 30, 60};
        config.StarNeed = 20;
        // Three tasks are listed but only two are main ones; the story test depends on that
        // difference.
        config.BigSceneTasks[2] = {.MainTaskCount = 2, .BigLevel = {{1, {}}, {2, {}}, {3, {}}}};
        config.AnnorInfos[1].Des = {{1, {.Type = AnnorGoalLevel, .Value1 = 15}},
                                    {2, {.Type = AnnorGoalCoinsSpent, .Value1 = 100}},
                                    {3, {.Type = AnnorGoalPaid, .Value1 = 499}}};
    }
};

TEST_F(Progress, SpendingIsCountedInFullWhileTheBalanceStopsAtZero)
{
    // Only 500 coins are there to spend: the balance ends at 0, yet the full 1000 is counted, and
    // the later 10 bring TG3 to 1010.
    State().AddMoney(-1000);
    EXPECT_EQ(State().GetMoney(), 0);
    State().AddMoney(3000);
    State().AddMoney(-10);
    EXPECT_EQ(Saved("TG2"), 1000);
    EXPECT_EQ(Saved("TG3"), 1010);
}

TEST_F(Progress, HugeGiftsSaturate)
{
    // The second round adds to values that are already at their limit, where a plain int sum would
    // overflow.
    for (int gift = 0; gift < 2; ++gift) {
        State().AddMoney(INT_MAX);
        State().AddDiamond(INT_MAX);
        State().AddBlueDiamond(INT_MAX);
        State().AddItem(1, INT_MAX);
        State().AddSeedNumber(1, INT_MAX);
        State().AddCoinToPigGift(INT_MAX);
    }
    for (const char* key : {"Coin", "Diamond", "BlueDiamond", "Item_1", "Seed_1"})
        EXPECT_EQ(Saved(key), INT_MAX) << key;
    EXPECT_EQ(Saved("PigMoney"), 5000);
    // INT_MIN has no positive counterpart in int, so the amount spent cannot be had by simple
    // negation.
    State().AddMoney(INT_MIN);
    EXPECT_EQ(Saved("TG3"), INT_MAX);
    State().SetReachStage(INT_MAX);
    EXPECT_EQ(Saved("CurrentStage"), 600);
    EXPECT_EQ(dataErrors, 0);
}

TEST_F(Progress, ABoosterIsFreeOnItsOwnHardLevelAfterTwoFailures)
{
    State().AddItem(3, 2);
    Reach(18);
    State().AddHardFailure(2);
    // After one failure the booster still costs one, 2 to 1. After the second it is free, while
    // item 1 on the same level is paid for and falls from 3 to 2.
    State().UseItem(3);
    EXPECT_EQ(State().GetItemNum(3), 1);
    State().AddHardFailure(2);
    State().UseItem(3);
    State().UseItem(1);
    EXPECT_EQ(State().GetItemNum(3), 1);
    EXPECT_EQ(State().GetItemNum(1), 2);
    State().GotoStage(17);
    EXPECT_TRUE(State().UseItem(3));
    EXPECT_FALSE(State().UseItem(3));
    EXPECT_FALSE(State().UseItem(10));
}

TEST_F(Progress, OnlyAWinAtTheFrontierAdvancesIt)
{
    Reach(2);
    State().AddNewestLevelFailureTimes();
    EXPECT_TRUE(State().AddStage());
    EXPECT_EQ(State().GetMoveFlag(), 0);
    // Winning level 3 leaves map stage 1 for stage 2, which sets the move flag; the win of level 2
    // stayed within stage 1.
    EXPECT_TRUE(State().AddStage());
    EXPECT_EQ(State().GetMoveFlag(), 1);
    EXPECT_THAT(java.events, Contains(Event{FireBaseEventStory, 3, 0}));

    State().GotoStage(1);
    // Replaying level 1 moves the current level on to 2 but leaves the frontier at 4.
    EXPECT_FALSE(State().AddStage());
    EXPECT_EQ(State().GetCurrentStage(), 2);

    Restart();
    EXPECT_TRUE(State().CheckData());
    EXPECT_EQ(State().GetReachStage(), 4);
    // One from the start and one for each of the two frontier wins; the replay brought none.
    EXPECT_EQ(State().GetBlueDiamond(), 3);
    EXPECT_EQ(State().m_nNewestLevelFailureTimes, 0);

    Reach(600);
    EXPECT_FALSE(State().AddStage());
    EXPECT_EQ(State().GetCurrentStage(), 600);
}

TEST_F(Progress, StarsGoUnderTheMapStageAndOnlyImprove)
{
    EXPECT_TRUE(State().UpdateStageStarNum(4, 2));
    EXPECT_FALSE(State().UpdateStageStarNum(4, 1));
    // Level 5 is the first of five in map stage 3, whereas level 4 is the whole of stage 2, whose
    // key receives the stars.
    EXPECT_FALSE(State().UpdateStageStarNum(5, 3));
    EXPECT_EQ(Saved("StarNum_2"), 2);
    EXPECT_EQ(State().GetTotalStarNumber(), 2);

    Reach(10);
    EXPECT_EQ(State().CacuelateSmallStageFromSubLevel(9), 3);
    EXPECT_EQ(State().CaculateCurrentReachBigStage(), 1);
    EXPECT_EQ(State().CacuelateReachStage(), 4);
    EXPECT_EQ(State().ChooseSmallSubLevel(3), 5);
    EXPECT_EQ(State().ChooseSmallSubLevel(4), -1);
}

TEST_F(Progress, ChestsFallDueAndRunOut)
{
    Reach(35);
    State().GetRecordData(1)->StarNum = 65;
    State().SaveCurrentStarAwardIndex(1);
    // Level 35 has passed the needs 10 and 30, but not 60.
    EXPECT_EQ(State().GetCanAwardLevelAwardNumber(), 2);
    EXPECT_EQ(State().GetCanAwardStarNumber(0), 2);
    // The argument is taken off the stars first: 65 - 10 = 55 pays for two chests at 20 each, and
    // one is already taken. With 26 off, 39 pays for just that one, so nothing is due.
    EXPECT_EQ(State().GetCanAwardStarNumber(10), 1);
    EXPECT_FALSE(State().CheckCanGetStarAward(26));

    State().VerifyLevelStarAwardData();
    EXPECT_EQ(Saved("CurrentLevelAwardIndex"), 2);
    EXPECT_EQ(Saved("CurrentStarAwardIndex"), 3);

    Reach(600);
    // The list has three needs, so -1, 3 and INT_MAX all lie outside it, and no chest is due even
    // at level 600.
    for (const int index : {-1, 3, INT_MAX}) {
        State().SaveCurrentLevelAwardIndex(index);
        EXPECT_FALSE(State().CheckCanGetLevelAward()) << index;
    }
}

TEST_F(Progress, StoryTasksBeyondTheMainCountAreSkipped)
{
    EXPECT_EQ(State().CaculateCurrentStoryLevel(), 2001);
    EXPECT_TRUE(State().CheckCanShowBigSceneCompleteGuide());
    State().CompleteStoryLevel(2, 1);
    State().CompleteStoryLevel(2, 2);
    Restart();
    // Scene and task are joined as scene * 1000 + task. Two finished tasks complete scene 2, so
    // the next is 3001 and not 2003, although GetNextStoryLevel still walks the full list.
    EXPECT_EQ(State().CaculateCurrentStoryLevel(), 3001);
    EXPECT_EQ(State().CaculateCurrentBigTaskScene(), 1);
    EXPECT_EQ(State().GetNextStoryLevel(2, 2), 3);
    EXPECT_EQ(State().GetNextStoryLevel(2, 3), -1);
}

TEST_F(Progress, HonoursFollowTheirMeasuresAndAreClaimedOnce)
{
    State().AddMoney(-100);
    State().AddTotalPay(4.99f);
    Reach(14);
    // Spending and payment already meet their goals, yet nothing counts at level 14.
    EXPECT_EQ(State().CheckAnnorNumber(), 0);
    Reach(15);
    EXPECT_EQ(State().CheckAnnorNumber(), 2);
    // Steps 2 and 3 are claimed, but step 1 is refused: standing at level 15 is not having won it.
    // That is why the honour is still unfinished at level 16, until step 1 is claimed again.
    for (const int step : {1, 2, 3})
        State().FinishAnnorAward(1, step);

    Restart();
    EXPECT_FALSE(State().CheckSomeAnnorCanAward(1));
    Reach(16);
    EXPECT_FALSE(State().CheckAllAnnorDesFinished(1));
    State().FinishAnnorAward(1, 1);
    EXPECT_TRUE(State().CheckAllAnnorDesFinished(1));
    // An honour without any configured steps does not pass as finished.
    EXPECT_FALSE(State().CheckAllAnnorDesFinished(2));
}

} // namespace
