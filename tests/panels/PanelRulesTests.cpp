#include "panels/board/PanelRules.h"

#include <gtest/gtest.h>

using namespace panels;

TEST(PanelRules, PortalProgressFollowsTheReachStageAndTheLevelAtHand)
{
    const struct {
        std::vector<int> levels;
        int reach;
        int current;
        PortalProgress expected;
    } cases[] = {
        {{50, 51, 52}, 50, 50, {0, 0}}, {{50, 51, 52}, 52, 52, {2, 2}}, {{50, 51, 52}, 60, 51, {3, 1}},
        {{50, 51, 52}, 51, 7, {1, 0}},  {{}, 51, 51, {0, 0}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ProgressInPortal(each.levels, each.reach, each.current), each.expected) << each.reach;
}

TEST(PanelRules, CoinBandsChangeAtTheirLimits)
{
    const std::pair<int, int> cases[] = {{0, 1},    {999, 1},  {1000, 2}, {2999, 3},
                                         {3000, 4}, {5000, 5}, {9999, 5}, {10000, 6}};
    for (const auto& [coins, band] : cases)
        EXPECT_EQ(CoinBand(coins), band) << coins;
}

TEST(PanelRules, TargetsAreCentredAndAFourthLiesOnTheThird)
{
    const std::vector<float> rows[] = {{0}, {-45, 45}, {-90, 0, 90}, {-90, 0, 90, 90}};
    for (const std::vector<float>& row : rows) {
        const int count = static_cast<int>(row.size());
        for (int index = 0; index < count; ++index)
            EXPECT_EQ(TargetOffset(index, count), row[index]) << index << " of " << count;
    }
}
