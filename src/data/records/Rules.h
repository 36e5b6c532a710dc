#pragma once

#include "base/BlankDes.h"
#include "data/records/Numbers.h"

#include <map>
#include <vector>

/// One shape that counts as a match, as row and column offsets.
struct EraseDes {
    std::vector<BlankIndexDes> Condition;
    std::vector<std::vector<BlankIndexDes>> Action;
    std::vector<BlankIndexDes> Erase;
};

/// What two special elements clear when they are swapped with each other.
struct ComposeEraseInfo {
    TwoNumber Type; ///< The two special kinds, in either order.
    float InnerDelay = 0;
    float CircleDelay = 0;
    std::vector<std::vector<TwoNumber>> Actions; ///< Rings of (row, column) offsets from the centre.
};

/// The colour weights of a play-control rule for a range of levels.
struct ControlRule {
    int Value = 0; ///< The highest level of the range.
    NumberGroups Control;
};

using EraseRuleTable = std::map<int, std::vector<EraseDes>>; ///< By special kind; a lower kind wins.
using ComposeRuleTable = std::map<int, ComposeEraseInfo>;
using ControlRuleTable = std::map<int, std::vector<ControlRule>>;
