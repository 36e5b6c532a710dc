#include "engine/app/EndingSignals.h"

#include <SDL.h>

#include <atomic>
#include <utility>

namespace engine {
namespace {

/// The signal that came and has not been taken, or 0.
std::atomic<int> n_nCaught = 0;
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may touch only a lock-free atomic");

void KeepSignal(int signal)
{
    n_nCaught = signal;
}

} // namespace

EndingSignals::EndingSignals()
{
    n_nCaught = 0;
    struct sigaction keep {};
    keep.sa_handler = KeepSignal;
    sigemptyset(&keep.sa_mask);
    keep.sa_flags = SA_RESTART;
    // One that the program was started ignoring stays ignored, and one that another has taken stays the other's.
    for (const auto& [signal, before] : {std::pair{SIGINT, &m_interrupt}, std::pair{SIGTERM, &m_terminate}}) {
        sigaction(signal, nullptr, before);
        if (before->sa_handler == SIG_DFL)
            sigaction(signal, &keep, nullptr);
    }
}

EndingSignals::~EndingSignals()
{
    sigaction(SIGINT, &m_interrupt, nullptr);
    sigaction(SIGTERM, &m_terminate, nullptr);
    if (const int signal = n_nCaught.exchange(0))
        std::raise(signal);
}

bool EndingSignals::Take()
{
    return n_nCaught.exchange(0) != 0;
}

void KeepSdlFromEndingSignals()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

} // namespace engine
