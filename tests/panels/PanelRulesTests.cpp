/*
 * Checks the small rules behind the level panels with tables of inputs and results: progress
 * through a portal's levels, coin bands, the places of targets and their pictures. Only the
 * picture rule reads shared data, the configuration's statue table, which its test replaces and
 * puts back.
 */
#include "data/CConfigFileMgr.h"
#include "panels/board/PanelRules.h"
#include "ui/TargetIcon.h"

#include <gtest/gtest.h>

using namespace panels;

TEST(PanelRules, PortalProgressFollowsTheReachStageAndTheLevelAtHand)
{
    // The first number counts the portal's levels below the reach stage, the second gives the
    // place of the current level. Reach 60 at level 51 gives {3, 1}: all three are passed, and 51
    // is at index 1. A level outside the portal gives 0.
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
    // The limits at 1000, 3000 and 10000 are tested from both sides, and each belongs to the
    // higher band: 2999 is in 3, 3000 in 4.
    const std::pair<int, int> cases[] = {{0, 1},    {999, 1},  {1000, 2}, {2999, 3},
                                         {3000, 4}, {5000, 5}, {9999, 5}, {10000, 6}};
    for (const auto& [coins, band] : cases)
        EXPECT_EQ(CoinBand(coins), band) << coins;
}

TEST(PanelRules, TargetsAreCentredAndAFourthLiesOnTheThird)
{
    // Neighbours stand 90 apart around 0, so two targets lie at -45 and 45. A fourth leaves the
    // row of three as it is and shares the offset 90.
    const std::vector<float> rows[] = {{0}, {-45, 45}, {-90, 0, 90}, {-90, 0, 90, 90}};
    for (const std::vector<float>& row : rows) {
        const int count = static_cast<int>(row.size());
        for (int index = 0; index < count; ++index)
            EXPECT_EQ(TargetOffset(index, count), row[index]) << index << " of " << count;
    }
}

TEST(PanelRules, TargetsWithoutAPictureOfTheirOwnShowTheDot)
{
    SpecialCollectTable& statues = CConfigFileMgr::instance()->getSpecialCollectData();
    // A copy, since the reference above leads into the configuration that other tests read too.
    // The checks below are EXPECTs, which do not leave the function, so the restoring line is
    // reached even when one fails.
    const SpecialCollectTable saved = statues;
    statues.clear();
    // Key 1 belongs to kind 51, so kind 52 asks for key 2, which is absent here.
    statues[1].Icon = "Statue/Icon_1.png";

    const struct {
        int kind;
        const char* picture;
    } cases[] = {
        {3, "ChooseItemLayer/Element_3.png"},
        {12, "ChooseItemLayer/MagicDrop_CollectIcon.png"},
        {34, "ChooseItemLayer/SpecialElement_Arrow_1.png"},
        {51, "Statue/Icon_1.png"},
        {101, "GameLayer/FirstStage/FirstLevel_TargetShow.png"},
        // No icon is drawn for these, nor for a statue that the table lacks.
        {0, "dian.png"},
        {31, "dian.png"},
        {41, "dian.png"},
        {43, "dian.png"},
        {52, "dian.png"},
        {8, "dian.png"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ui::TargetIconPicture(each.kind), each.picture) << each.kind;
    statues = saved;
}
