#include "engine/services/Clock.h"

#include <ctime>

namespace engine {

Clock::Duration SystemClock::Steady() const
{
    // Unlike std::chrono::steady_clock this one runs on while the computer sleeps, as the game's timers must.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + Duration(now.tv_nsec);
}

} // namespace engine
