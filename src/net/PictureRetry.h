#pragma once

#include "base/Singleton.h"
#include "engine/services/Http.h"

#include <map>
#include <optional>
#include <string>

namespace net {

/// What became of one download of a picture.
enum class PictureOutcome {
    Shown,
    /// Bytes came that are no picture the game takes, or more of them than any reply may have: asking again would
    /// bring the same.
    Refused,
    /// No reply, an error status, a reply cut short or an empty one.
    Failed,
};

/// Whether the bytes of the reply gave a picture decides it, then whether bytes came at all.
PictureOutcome OutcomeOf(const engine::HttpResponse& response, bool decoded);

/// How the downloads of a picture from one address have gone.
struct PictureHistory {
    int failures = 0;
    /// Steady seconds before which the address is not asked.
    double due = 0;
    bool refused = false;
};

/// Seconds to wait after the `failures`th failure in a row: 1, 2, 4 ... up to a minute.
double RetryDelay(int failures);

/// Seconds from `now` until the address may be asked again; nothing once it is not to be asked again.
std::optional<double> WaitBefore(const PictureHistory& history, double now);
/// A request goes out now. Until it is answered, another page waits as long as a failure would have it wait.
PictureHistory Asked(PictureHistory history, double now);
PictureHistory Answered(PictureHistory history, PictureOutcome outcome, double now);

/// The run's downloads of pictures by address, which every page that shows one shares, so that opening page after page
/// goes on with the wait where it stands.
class PictureRetries : public Singleton<PictureRetries> {
public:
    std::optional<double> WaitBefore(const std::string& address, double now) const;
    void Asked(const std::string& address, double now);
    void Answered(const std::string& address, PictureOutcome outcome, double now);

private:
    friend class Singleton<PictureRetries>;
    PictureRetries() = default;

    std::map<std::string, PictureHistory, std::less<>> m_mapHistories;
};

} // namespace net
