/*
 * Checks what follows a victory: where the Next button leads, which popup appears, and how the bar
 * for withdrawing cash stands. The first two are tables over the reach stage. The third builds an
 * account from limits and flags, including gaps that a server's answer may contain, and asks
 * CashProgress for the current degree, the one to show and its percentage.
 */
#include "panels/victory/VictoryRules.h"

#include <gtest/gtest.h>

using namespace panels;

namespace {

TEST(VictoryRules, NextLeadsToTheMapOnlyAtItsMilestones)
{
    using enum NextDestination;
    // Being a multiple of five is not enough: 10, 15, 20 and 25 lead to the map, but 5 still leads
    // to the level and 30 to the level's start.
    const std::pair<int, NextDestination> cases[] = {{2, Level},       {5, Level},      {9, Level}, {10, Map},
                                                     {11, LevelStart}, {15, Map},       {20, Map},  {24, LevelStart},
                                                     {25, Map},        {30, LevelStart}};
    for (const auto& [reachStage, destination] : cases) {
        EXPECT_EQ(DestinationOfNext(reachStage), destination) << reachStage;
    }
}

TEST(VictoryRules, AdvertisingStartsLaterWithoutCashOnOffer)
{
    using enum VictoryPopup;
    const struct {
        int reachStage;
        bool cashOnOffer;
        bool hadEnvelope;
        // With cash on offer, stage 2 brings the envelope once and advertisements appear at 3.
        // Without it, stage 5 still shows nothing and 6 is the first here to show one.
        VictoryPopup popup;
    } cases[] = {{2, true, false, FirstEnvelope}, {2, true, true, None},   {2, false, false, None},
                 {3, true, false, Advertisement}, {5, false, false, None}, {6, false, false, Advertisement}};
    for (const auto& each : cases) {
        EXPECT_EQ(PopupAfterVictory(each.reachStage, each.cashOnOffer, each.hadEnvelope), each.popup)
            << each.reachStage;
    }
}

TEST(CashProgress, CopesWithWhateverTheBackEndSent)
{
    // Stands for "no degree" in the table; degrees count from 1, so it cannot be mistaken for a
    // real one.
    constexpr int kNone = 0;
    // The first flag belongs to degree 1. Percentages are cut, not rounded, and may pass 100: 2 of
    // 3 videos give 66, 6 of 2 give 300. When degree 1 is full at 2 videos, degree 2 is shown with
    // 2 of 10, or 20, though degree 1 is the one due. A limit of 0 is due at once, and must not
    // lead to a division by zero.
    const struct {
        const char* what;
        std::map<int, int> videoLimits;
        std::vector<int> withdrawn;
        int videos;
        int shownDegree;
        int percent;
        bool currentIsDue;
    } cases[] = {
        {"no configuration", {}, {0}, 5, kNone, 0, false},
        {"no records", {{1, 2}}, {}, 5, kNone, 0, false},
        {"under way", {{1, 3}, {2, 10}}, {0, 0}, 2, 1, 66, false},
        {"a full bar shows the next degree", {{1, 2}, {2, 10}}, {0, 0}, 2, 2, 20, true},
        {"an absent degree is skipped", {{1, 2}, {4, 8}}, {0}, 2, 4, 25, true},
        {"beyond every degree", {{1, 2}, {2, 4}}, {0, 0}, 6, 1, 300, true},
        {"a missing record is not withdrawn", {{1, 2}, {2, 10}}, {1}, 5, 2, 50, false},
        {"the current degree is absent", {{1, 2}, {3, 10}}, {1, 0, 0}, 5, kNone, 0, false},
        {"a limit of 0, no video", {{1, 0}}, {0}, 0, 1, 0, true},
        {"a limit of 0, one video", {{1, 0}}, {0}, 1, 1, 100, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        CashAccount account;
        account.m_vWithdrawnFlags = each.withdrawn;
        for (const auto& [degree, limit] : each.videoLimits) {
            account.m_mapCashLevels[degree].videonumlimit = limit;
        }
        const CashProgress progress(account, each.videos);
        const auto current = progress.CurrentDegree();
        // Asserted because the percentage below is asked for the expected degree. With no current
        // degree that is kNone, for which Percent() must give 0.
        ASSERT_EQ(current ? progress.DegreeToShow(*current) : kNone, each.shownDegree);
        EXPECT_EQ(progress.Percent(each.shownDegree), each.percent);
        EXPECT_EQ(current && progress.IsDue(*current), each.currentIsDue);
    }
}

} // namespace
