// When a picture's address is asked again, for every page that shows it.
#include "net/PictureRetry.h"

#include <gmock/gmock.h>

#include <climits>
#include <vector>

namespace net {
namespace {

// The delay is 2 to the power of failures - 1: six failures give 32, and the 64 for seven is cut
// to 60. INT_MAX checks that a huge count stays at the limit instead of overflowing.
TEST(PictureRetry, TheWaitDoublesFromASecondUpToAMinute)
{
    const std::pair<int, double> cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 4}, {6, 32}, {7, 60}, {8, 60}, {40, 60}, {INT_MAX, 60},
    };
    for (const auto& [failures, delay] : cases) {
        EXPECT_EQ(RetryDelay(failures), delay) << failures;
    }
}

TEST(PictureRetry, WhatTheReplyBroughtDecides)
{
    // Refused is for replies that would be no better the next time: a complete body that does not
    // decode, or one that is too large. Everything else without a picture is Failed and may be
    // tried again, including a reply with status 200 that is empty or broke off.
    const struct {
        const char* name;
        engine::HttpResponse response;
        bool decoded;
        PictureOutcome outcome;
    } cases[] = {
        {"a picture", {.ok = true, .status = 200, .body = "png"}, true, PictureOutcome::Shown},
        {"bytes that are no picture", {.ok = true, .status = 200, .body = "text"}, false, PictureOutcome::Refused},
        {"more bytes than any reply may bring", {.status = 200, .tooLarge = true}, false, PictureOutcome::Refused},
        {"an empty reply", {.ok = true, .status = 200}, false, PictureOutcome::Failed},
        {"an error status", {.status = 503, .body = "busy"}, false, PictureOutcome::Failed},
        {"a reply cut short", {.status = 200, .error = "Transferred a partial file"}, false, PictureOutcome::Failed},
        {"no reply", {.error = "Timeout was reached"}, false, PictureOutcome::Failed},
    };
    for (const auto& [name, response, decoded, outcome] : cases) {
        EXPECT_EQ(OutcomeOf(response, decoded), outcome) << name;
    }
}

/// A request at `at`, answered a tenth of a second later.
struct Attempt {
    // Seconds on the same scale as the table's `now`; an answer at 0.1 later starts the wait.
    double at;
    PictureOutcome outcome;
};

TEST(PictureRetry, AFailureWaitsFromItsAnswerARefusalEndsTheAskingAndAPictureStartsAfresh)
{
    using enum PictureOutcome;
    // For three failures the last request goes out at 3.5 and fails at 3.6. The third delay is 4,
    // so the next may go at 7.6, and a look at 5.6 finds 2 seconds left. A picture clears the
    // count: the failure at 20 waits 1 second again, not 4.
    const struct {
        const char* name;
        std::vector<Attempt> attempts;
        double now;
        std::optional<double> wait;
    } cases[] = {
        {"never asked", {}, 5, 0},
        {"one failure", {{10, Failed}}, 10.1, 1},
        {"three failures, looked at later", {{0, Failed}, {1.2, Failed}, {3.5, Failed}}, 5.6, 2},
        {"past the wait", {{0, Failed}}, 2, 0},
        {"refused", {{0, Refused}}, 1000, std::nullopt},
        {"refused after failures", {{0, Failed}, {1.2, Refused}}, 1000, std::nullopt},
        {"shown after failures", {{0, Failed}, {1.2, Failed}, {3.5, Shown}}, 3.6, 0},
        {"failed after a picture", {{0, Failed}, {1.2, Shown}, {20, Failed}}, 20.1, 1},
    };
    for (const auto& [name, attempts, now, wait] : cases) {
        PictureHistory history;
        for (const auto& [at, outcome] : attempts) {
            // Each attempt must itself be allowed at its time, or the case would describe a
            // history that cannot occur. After a failure answered at 0.1 the next is due at 1.1,
            // so 1.2 will do.
            ASSERT_EQ(WaitBefore(history, at), 0) << name;
            history = Answered(Asked(history, at), outcome, at + 0.1);
        }
        const std::optional<double> waited = WaitBefore(history, now);
        // Asserted before the value is read: past this point a wanted wait means that `waited`
        // holds one too.
        ASSERT_EQ(waited.has_value(), wait.has_value()) << name;
        if (wait) {
            // Adding 0.1 to the times rounds in binary, so the waits are compared with a
            // tolerance.
            EXPECT_NEAR(*waited, *wait, 1e-9) << name;
        }
    }
}

TEST(PictureRetry, AnotherPageWaitsWhileARequestIsOutAndAnAddressIsJudgedAlone)
{
    PictureRetries& retries = *PictureRetries::instance();
    retries.Asked("a", 0);
    retries.Answered("a", PictureOutcome::Failed, 0.5);
    // The second request counts as a failure in advance: its delay of 2 from 1.5 ends at 3.5,
    // which leaves 1.5 at time 2. Once it really fails at 2.5, the same delay runs from the answer
    // to 4.5, leaving 1.5 at time 3.
    retries.Asked("a", 1.5);
    // Opened while the second request is out: as long as its failure would have it wait.
    EXPECT_NEAR(retries.WaitBefore("a", 2).value_or(-1), 1.5, 1e-9);
    retries.Answered("a", PictureOutcome::Failed, 2.5);
    EXPECT_NEAR(retries.WaitBefore("a", 3).value_or(-1), 1.5, 1e-9);
    retries.Answered("b", PictureOutcome::Refused, 3);
    EXPECT_EQ(retries.WaitBefore("b", 3), std::nullopt);
    EXPECT_EQ(retries.WaitBefore("c", 3), 0);
    singletons::DestroyAll();
    // Fetched anew, because the reference taken at the top refers to an object that has been
    // destroyed. The last DestroyAll() keeps these addresses out of later tests.
    EXPECT_EQ(PictureRetries::instance()->WaitBefore("b", 3), 0) << "a new run asks again";
    singletons::DestroyAll();
}

} // namespace
} // namespace net
