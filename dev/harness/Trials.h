#pragma once

#include "harness/Bot.h"

#include <span>
#include <vector>

struct StageInfo;

// Lets the bot play levels many times over. The same trial always gives the same result.
namespace dev {

/// One attempt by a new player who has just reached the stage.
struct Trial {
    int stage = 1;
    /// Played in place of the stage's own level, and without its tutorial. The caller keeps it alive.
    const StageInfo* level = nullptr;
    std::uint32_t seed = 0;
    bool hasty = false; ///< See `BotOptions`.
    BotOptions::Aim aim = BotOptions::Aim::Fair;
};

/// In a game of its own, so no other may be alive.
PlayResult RunTrial(const Trial& trial);

/// Each in a process of its own, `jobs` at a time; one that crashes or freezes counts as stuck. No game may be alive.
/// The results are in the order of the trials.
std::vector<PlayResult> RunTrials(std::span<const Trial> trials, int jobs);

/// What the runs of a level add up to.
struct Tally {
    int won = 0;
    int lost = 0;
    int stuck = 0;
    /// Of the runs that were lost, those that ended on a board that no move could open.
    int sealed = 0;
    /// Of the runs that were won.
    std::vector<int> stepsLeft;
    std::vector<int> scores;

    void Add(const PlayResult& result);
    int Runs() const { return won + lost + stuck; }
    double WinRate() const { return Runs() > 0 ? static_cast<double>(won) / Runs() : 0; }
};

/// The value that `fraction` of them do not exceed; 0 when there are none.
int Quantile(std::vector<int> values, double fraction);

} // namespace dev
