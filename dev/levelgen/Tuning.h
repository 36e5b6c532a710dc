#pragma once

#include "levelgen/Design.h"

#include <string>
#include <vector>

// Fits the levels to their bands with the bot, which plays without boosters.
namespace levelgen {

struct TuneOptions {
    int runs = 16;
    std::uint32_t seed = 1000; ///< Other seeds than playtest's own, so that a later check is a fair one.
    int jobs = 6;
    int rounds = 3; ///< Fair rounds after the first estimate.
};

/// What tuning measured of a level, in its last round.
struct Measure {
    int level = 0;
    int runs = 0;
    int won = 0;
    int stuck = 0;
    std::string fault;
};

/// Sets the steps (or seconds) and the counts of colour targets so that the bot wins about `aim` of its games, then
/// the star scores from its scores. Prints a line per level as it goes.
std::vector<Measure> Tune(std::vector<Design*> designs, const TuneOptions& options);

/// Star scores alone, for levels whose steps stay as they are.
std::vector<Measure> SetStars(std::vector<Design*> designs, const TuneOptions& options);

} // namespace levelgen
