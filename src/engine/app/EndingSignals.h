#pragma once

#include <csignal>

namespace engine {

/// SIGINT and SIGTERM, with which a desktop or a terminal asks the program to end. While an object of this class
/// lives, those left at their default are kept for the window loop to take, which then quits as when its window is
/// closed, so that the save is written; at other times such a signal ends the program at once, by that signal.
class EndingSignals {
public:
    EndingSignals();
    /// A signal that came and was not taken ends the program here, by that signal.
    ~EndingSignals();

    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    /// True once for each signal that has come since the last call.
    static bool Take();

private:
    struct sigaction m_interrupt {};
    struct sigaction m_terminate {};
};

/// SDL would turn SIGINT and SIGTERM into a quit event, which only a window loop reads, so that one that came while
/// none runs, as in a launch that fails, would be lost. Called before SDL starts its events, which the audio device
/// and a window both bring, this keeps SDL from them; the window loop takes them with `EndingSignals`.
void KeepSdlFromEndingSignals();

} // namespace engine
