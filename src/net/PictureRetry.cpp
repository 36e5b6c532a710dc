/*
 * Works out when a picture's address may be asked again. The free functions keep no state: they
 * take a history and a time and give back the new history, which PictureRetries stores by address.
 * A page goes through WaitBefore(), Asked() and Answered() in that order, and all three need times
 * from the same steady clock.
 */
#include "net/PictureRetry.h"

#include <algorithm>
#include <cmath>

namespace net {
namespace {

constexpr double kFirstDelay = 1;
constexpr double kLongestDelay = 60;

} // namespace

PictureOutcome OutcomeOf(const engine::HttpResponse& response, bool decoded)
{
    if (decoded)
        return PictureOutcome::Shown;
    // A reply over the cap is refused at every request, and costs the whole cap of traffic each time.
    if (response.tooLarge || (response.ok && !response.body.empty()))
        return PictureOutcome::Refused;
    return PictureOutcome::Failed;
}

// Doubles from one second: the 6th failure gives 2^5 = 32 s, the 7th would give 64 and is held at
// 60.
double RetryDelay(int failures)
{
    if (failures <= 0)
        return 0;
    // Past the ceiling long before the power could overflow.
    return std::min(kLongestDelay, std::ldexp(kFirstDelay, std::min(failures, 30) - 1));
}

std::optional<double> WaitBefore(const PictureHistory& history, double now)
{
    if (history.refused)
        return std::nullopt;
    return std::max(0.0, history.due - now);
}

PictureHistory Asked(PictureHistory history, double now)
{
    // Waits as if this request were about to fail: a first one at 100 s sets due to 101. The max
    // keeps a longer wait that is already set from being cut short.
    history.due = std::max(history.due, now + RetryDelay(history.failures + 1));
    return history;
}

PictureHistory Answered(PictureHistory history, PictureOutcome outcome, double now)
{
    switch (outcome) {
    // Success forgets earlier failures, so the next one starts again from one second.
    case PictureOutcome::Shown: return {};
    case PictureOutcome::Refused: history.refused = true; return history;
    case PictureOutcome::Failed:
        ++history.failures;
        history.due = now + RetryDelay(history.failures);
        return history;
    }
    return history;
}

std::optional<double> PictureRetries::WaitBefore(const std::string& address, double now) const
{
    // Looks up without adding an entry. An unknown address gets an empty history, and so no wait.
    const auto found = m_mapHistories.find(address);
    return net::WaitBefore(found == m_mapHistories.end() ? PictureHistory{} : found->second, now);
}

void PictureRetries::Asked(const std::string& address, double now)
{
    PictureHistory& history = m_mapHistories[address];
    history = net::Asked(history, now);
}

void PictureRetries::Answered(const std::string& address, PictureOutcome outcome, double now)
{
    PictureHistory& history = m_mapHistories[address];
    history = net::Answered(history, outcome, now);
}

} // namespace net
