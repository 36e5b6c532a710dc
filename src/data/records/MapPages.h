#pragma once

#include "base/BlankDes.h"

#include <map>
#include <string>
#include <vector>

/// The levels behind one button of the chapter map; several make a portal.
struct LevelData {
    std::vector<int> RelateIDs;
};

/// A decoration on a map page.
struct StageShowActionDes {
    std::string File;   ///< The animation export.
    std::string Action; ///< The armature in it.
    int Index = 0;
    float PosX = 0;
    float PosY = 0;
};

/// One page of the chapter map.
struct SelectStageInfo {
    std::string Path; ///< Under "SelectStage/".
    std::string Des;
    std::string StageButton;           ///< Under "SelectStage/".
    std::map<int, BlankIndexDes> Poss; ///< The buttons: x in m_nRow, y in m_nCol.
    std::vector<StageShowActionDes> Actions;
};

using MapStageTable = std::map<int, LevelData>;
using MapPageTable = std::map<int, SelectStageInfo>;
