/*
 * Checks how a player's achievements become step progress, then the honours screen built on such
 * steps. The rule test hands ready-made steps straight to ProgressOf. The screen test edits the
 * shared honour table, checks the row order and only then adds the layer, whose claim button it
 * taps before reading the game status back.
 */
#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "engine/Engine.h"
#include "events/honours/AnnorLayer.h"
#include "events/honours/AnnorRules.h"
#include "harness/PlayerSetup.h"
#include "support/ScreenTest.h"

namespace {

using namespace honours;

AnnorDes Step(int type, int goal, ItemList award = {})
{
    AnnorDes step;
    step.Type = type;
    step.Value1 = goal;
    step.Award = std::move(award);
    return step;
}

TEST(HonourRules, ProgressOfEachKind)
{
    // A level goal counts the stages before the one reached, so stage 20 of 20 gives 19/20 and 95
    // percent, yet goal 1 is met at stage 1. Progress stops at the goal. Multiplying 1000000000 by
    // 100 would overflow a 32-bit int, and goal 0 must not become a divisor.
    const struct {
        int type;
        int goal;
        Achievements done;
        float percent;
        const char* text;
    } cases[]{{AnnorGoalLevel, 1, {.reachStage = 1}, 100, "1/1"},
              {AnnorGoalLevel, 20, {.reachStage = 20}, 95, "19/20"},
              {AnnorGoalLevel, 20, {.reachStage = 30}, 100, "20/20"},
              {AnnorGoalCoinsSpent, 2000, {.coinsSpent = 2500}, 100, "2000/2000"},
              {AnnorGoalCoinsSpent, 2000000000, {.coinsSpent = 1000000000}, 50, "1000000000/2000000000"},
              {AnnorGoalCoinsSpent, 0, {}, 100, "0/0"},
              {AnnorGoalPaid, 3000, {.hundredthsPaid = 600}, 20, "6/30"},
              {AnnorGoalPaid, 499, {.hundredthsPaid = 499}, 100, "4.99/4.99"},
              {AnnorGoalPaid, 10, {}, 0, "0/1"},
              {AnnorGoalPaid, 10, {.hundredthsPaid = 99}, 100, "1/1"},
              {9, 5, {}, 0, ""}};
    for (const auto& [type, goal, done, percent, text] : cases) {
        const Progress progress = ProgressOf(Step(type, goal), done);
        EXPECT_EQ(progress.text, text);
        EXPECT_FLOAT_EQ(progress.percent, percent) << text;
    }
}

using HonoursBoardTest = ScreenTest;

TEST_F(HonoursBoardTest, OrdersOddHonoursAndClaimsOneStepATap)
{
    AnnorTable& table = CConfigFileMgr::instance()->AnnorInfos;
    table.erase(4);
    table.erase(5);
    table[1].Des.clear();
    const ItemList threeAwards{{RewardCoins, 0, 7}, {RewardItem, 1, 1}, {RewardItem, 2, 1}};
    table[3].Des = {{1, Step(AnnorGoalLevel, 2, threeAwards)}, {2, Step(AnnorGoalLevel, 3)}};
    // Stage 15 is beyond both goals of honour 3, so its two steps can be claimed and it leads the
    // order. Honour 1, left without steps, comes last.
    dev::SetReachStage(15);

    std::vector<int> order;
    for (const Row& row : RowOrder(table)) {
        order.push_back(row.honour);
    }
    EXPECT_THAT(order, testing::ElementsAre(3, 2, 1));

    GameStatus().SaveAlreadyEnterAnnor();
    engine::RunningScene().Add<AnnorLayer>();
    EXPECT_EQ(dev::FindVisible("*RewardPic4.png").size(), 1u);
    EXPECT_THAT(dev::FindVisible("*RewardPic5.png"), testing::IsEmpty());
    TapOn("Annor/DuzeZurez_Claim_0.png");
    // The tap uses up step 1 alone; step 2 is met as well but needs its own claim.
    EXPECT_FALSE(GameStatus().CheckSomeAnnorCanAward(3, 1));
    EXPECT_TRUE(GameStatus().CheckSomeAnnorCanAward(3, 2));
    EXPECT_THAT(m_java.doza, testing::Contains(ScriptedJava::Event{DozaEventItemGained, 4, 1, 0}));
}

} // namespace
