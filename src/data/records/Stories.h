#pragma once

#include "data/records/Numbers.h"

#include <map>
#include <string>
#include <vector>

/// An animation placed around a point before a story.
struct StoryPreActionDes {
    std::string ExportJson;
    std::string ActionName;
    int PlayIndex = 0;
    float OffsetX = 0;
    float OffsetY = 0;
    std::string Sound;
};

constexpr int kStoryAnimationStep = 5; ///< Every other StoryDes::Type is a dialogue.

struct StoryDes {
    int Type = 0;
    int PlayIndex = 0; ///< The dialogue.
    int Pre = 0;
    std::string Sound;
    std::string ExportJson;
    std::string ActionName;
    int ArmatureIndex = 0; ///< The movement.
};

struct StorySeq {
    TwoNumber Condition;
    int RelatedTo = 0;
    std::vector<StoryPreActionDes> PreAction;
    std::vector<StoryDes> Seq;
};

using StoryTable = std::map<int, StorySeq>;
