/*
 * Checks the rules for withdrawing cash against tables of inputs and expected results: which rows
 * are listed, how an order's time reads and where a scrolled card comes to rest. The rows are
 * computed from an account built by hand, and each scroll case takes a fresh scroller through
 * press, drags, release and glide.
 */
#include "cash/wallet/CashRows.h"
#include "cash/wechat/CashRecordLayer.h"
#include "cash/wechat/GlideScroller.h"
#include "core/state/CashAccount.h"

#include <gmock/gmock.h>

using cash::CashRow;

namespace {

// The flag of degree d stands at index d - 1, so {1, 0, 0} marks degree 1 as withdrawn.
CashAccount AccountWith(const std::map<int, int>& videoLimits, std::vector<int> withdrawn)
{
    CashAccount account;
    for (const auto& [degree, limit] : videoLimits) {
        account.m_mapCashLevels[degree] = {.cash = degree * 10, .videonumlimit = limit};
    }
    account.m_vWithdrawnFlags = std::move(withdrawn);
    return account;
}

TEST(CashRows, ListWhatIsStillToWithdraw)
{
    // A bar stays at 0 until the one before it is full, while a button looks at the total alone.
    // With 3 videos, limit 2 gives 100, limit 9 gives 3 / 9 = 33, and limit 3 gives an empty bar
    // beside an enabled button.
    const struct {
        const char* what;
        CashAccount account;
        int videos;
        std::vector<CashRow> rows;
    } cases[] = {
        {"bars fill in turn, buttons do not",
         AccountWith({{1, 2}, {2, 9}, {3, 3}}, {0, 0, 0}),
         3,
         {{1, 10, 100, true}, {2, 20, 33, false}, {3, 30, 0, true}}},
        {"withdrawn and unconfigured degrees", AccountWith({{1, 2}, {3, 4}}, {1, 0, 0}), 1, {{3, 30, 25, false}}},
        {"no limit, no video", AccountWith({{1, 0}}, {0}), 0, {{1, 10, 0, true}}},
        {"beyond the sixteenth", AccountWith({{16, 0}, {17, 0}}, std::vector<int>(17)), 1, {{16, 160, 100, true}}},
    };
    for (const auto& [what, account, videos, rows] : cases) {
        EXPECT_EQ(cash::CashRowsOf(account, videos), rows) << what;
    }
}

TEST(OrderTimes, AreShownWithoutTheirIsoMarks)
{
    // The replacement stops after 80 marks, and a fraction other than .000 stays along with its Z.
    const std::pair<std::string, std::string> cases[] = {
        {"2021-03-04T05:06:07.000Z", "2021-03-04 05:06:07"},
        {"2021-03-04T05:06:07.120Z", "2021-03-04 05:06:07.120Z"},
        {"null", ""},
        {std::string(200, 'T'), std::string(80, ' ') + std::string(120, 'T')},
    };
    for (const auto& [sent, shown] : cases) {
        EXPECT_EQ(CashRecordLayer::TimeText(sent), shown);
    }
}

TEST(GlideScroller, ComesToRestWithinItsBounds)
{
    const struct {
        const char* what;
        std::vector<float> moves;
        bool isTap;
        float rest;
    } cases[] = {
        {"a tap", {5, 5}, true, 10},
        {"a slow drag", {9, 9, 9}, false, 27},
        {"a flick dies away", {11}, false, 11 + 198.02f},
        {"a flick stops at the bound", {200, 50}, false, 300},
        {"springs back from below", {-50, -1}, false, 0},
        {"an outward flick turns round", {340, 30}, false, 300},
    };
    for (const auto& [what, moves, isTap, rest] : cases) {
        GlideScroller card(0, 300);
        card.Press();
        for (const float move : moves) {
            card.Drag(move);
        }
        const GlideScroller::Outcome outcome = card.Release();
        // A release that does not glide leaves the card where the last drag put it: the tap rests
        // at 5 + 5 = 10.
        while (outcome.glides && card.Glide()) {
        }
        EXPECT_EQ(outcome.isTap, isTap) << what;
        EXPECT_NEAR(card.Offset(), rest, 0.2f) << what;
    }
}

TEST(GlideScroller, ResistsBeyondABound)
{
    GlideScroller card(0, 300);
    card.Drag(-8);
    card.Drag(-8);
    // Without resistance the two drags would reach -16. However hard the pull, the card stops 100
    // beyond the bound.
    EXPECT_FLOAT_EQ(card.Offset(), -10);
    card.Drag(-5000);
    EXPECT_FLOAT_EQ(card.Offset(), -100);
}

} // namespace
