#pragma once

#include "data/records/StageInfo.h"

#include <string>
#include <vector>

// Pictures of the campaign for its designers: the boards side by side, and the difficulty curve.
namespace levelgen {

/// The boards of the levels, ten a row, numbered by position: cells tinted by what lies in them.
bool WriteBoardSheet(const StageTable& levels, int first, int last, const std::string& path);

/// A level's line of playtest output.
struct PlayedLevel {
    int level = 0;
    double winRate = 0;
    int stuck = 0;
};

/// The "level N runs R win_rate W% stuck S" lines of playtest's output.
std::vector<PlayedLevel> ReadPlaytest(const std::string& output);

/// The win rate by level as an SVG plot, with the bands that the levels aim at behind it.
std::string CurveSvg(const std::vector<PlayedLevel>& played, const StageTable& levels);

} // namespace levelgen
