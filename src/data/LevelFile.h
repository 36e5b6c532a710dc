#pragma once

#include "data/records/StageInfo.h"

#include <optional>
#include <string_view>

/// The levels in the plain text of a level file. Logs the reason and gives nothing when it is malformed.
std::optional<StageTable> ParseLevels(std::string_view xml);
