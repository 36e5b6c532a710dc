#pragma once

#include "data/records/StageInfo.h"

#include <optional>
#include <string>
#include <vector>

// The small levels in tests/fixtures/levels/, one for each mechanic of the board.
namespace dev {

/// The stage that a fixture stands in for unless its scene's id names a later one: past the first levels, and before
/// any offer is made during play.
inline constexpr int kFixtureStage = 3;

std::vector<std::string> FixtureNames();
std::optional<StageInfo> ReadFixture(const std::string& name);
/// A fixture that meets the offers made during play names a stage where they are made.
int FixtureStage(const std::string& name);

/// Makes the level the player's frontier, without a tutorial, and changes to its scene at the end of the frame.
void EnterFixture(const StageInfo& level, int stage = kFixtureStage);

} // namespace dev
