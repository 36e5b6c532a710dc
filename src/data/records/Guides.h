#pragma once

#include "engine/geometry/Vec2.h"

#include <map>
#include <string>
#include <vector>

/// The Type of a step that a tap anywhere ends. What the other Types mean is up to the screen.
inline constexpr int kStepEndsOnTap = 0;

/// One step of a tutorial. Its points are whole numbers of 16 bits.
struct StepInfo {
    int Type = 0;
    std::string ExportJson;
    std::string BearSource; ///< The guide character.
    engine::Vec2 BearPosX;  ///< Both x and y.
    float BearScale = 0;
    engine::Vec2 PanelIntPos;
    engine::Vec2 PanelMovePos;
    int Words = 0; ///< A chat-box dialogue.
    engine::Vec2 TouchScreenPos;
    std::vector<int> HighLightGem;
    std::vector<int> NeedChangeGem; ///< The first two are the cells to swap.
    int Other = 0;                  ///< The character's movement.
};

struct GuideInfo {
    int Type = 0; ///< Under a level key: 0 and 1 show in the level, 2 on its start and failure panels.
    std::vector<StepInfo> Steps;
};

using GuideTable = std::map<int, std::vector<GuideInfo>>; ///< By level, or by screen key from 10001.
