#pragma once

#include "base/CGameRunningDataMgr.h"
#include "data/records/Obstacles.h"
#include "data/records/Rules.h"
#include "data/records/StageInfo.h"

#include <cstdint>
#include <functional>
#include <optional>

/// What the rules of one level are given. All that it refers to must outlive them, and the board must already have
/// the level's shape.
struct RulesContext {
    CGameRunningDataMgr& board;
    const StageInfo& stage;
    const EraseRuleTable& eraseRules;
    const ComposeRuleTable& composeRules;
    const ArroundTable& obstacles;
    const ControlRuleTable& controlRules;
    int stageId = 0;
    /// The colour weights of the light sky or the sky arena, which replace the control rules. Unset on main levels.
    std::optional<NumberGroups> itemControl{};
    /// The game clock in seconds, which seeds the random source.
    std::function<std::int64_t()> clock;
};
