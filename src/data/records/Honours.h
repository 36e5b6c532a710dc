#pragma once

#include "data/records/Items.h"

#include <map>
#include <string>

/// The codes of AnnorDes::Type. Any other goal counts as reached.
enum AnnorGoal : int {
    AnnorGoalLevel = 1,
    AnnorGoalCoinsSpent = 2,
    AnnorGoalPaid = 3, ///< In hundredths.
};

/// One step of an honour.
struct AnnorDes {
    int Type = 0;
    int Value1 = 0; ///< The goal.
    int Value2 = 0;
    ItemList Award;
    int DesType = 0;
    std::string DesImage;
    int DesTxtID = 0;
};

/// An honour: a ladder of steps.
struct AnnorInfo {
    int NameType = 0;
    std::string Icon;
    std::string NameImage;
    int NameTxtID = 0;
    std::map<int, AnnorDes> Des;
};

/// An honour marker on a level.
struct LevelAnnorSourceDes {
    int Type = 0;
    std::string Source;
    std::string BG;
    int PosX = 0;
    int PosY = 0;
};

/// An honour marker on a chapter, with those of its levels.
struct LevelAnnorDes : LevelAnnorSourceDes {
    int LevelFrom = 0;
    int LevelTo = 0;
    std::map<int, LevelAnnorSourceDes> BigLevel;
};

using AnnorTable = std::map<int, AnnorInfo>;
using LevelAnnorTable = std::map<int, LevelAnnorDes>;
