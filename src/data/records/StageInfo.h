#pragma once

#include "base/BlankDes.h"
#include "data/records/Numbers.h"

#include <array>
#include <map>
#include <vector>

/// One entry of a weighted generation list.
struct LuckySpecialItemType {
    int Kind = 0;  ///< 1 a plain element, 2 a block in the element's place, 3 a special element.
    int Value = 0; ///< The colour, block type or special kind.
    int Weight = 0;

    bool operator==(const LuckySpecialItemType&) const = default;
};

using LuckyList = std::vector<LuckySpecialItemType>;

/// A level's star scores and what it asks the player to collect.
struct LineGameTarget {
    int OneStar = 0;
    int TwoStar = 0;
    int ThreeStarScore = 0;
    int TopScore = 0;
    int Score = 0;            ///< Editor only.
    int Ice = 0;              ///< Editor only.
    std::map<int, int> Value; ///< Target kind to count.

    // Only the editor fills these.
    std::map<int, int> Key;
    std::map<int, int> SomeElement;
    std::map<int, int> SpecialItem;
    std::map<int, int> GoodItem;
};

/// A statue hidden under the board.
struct StageSpecialCollectData {
    int m_nRow = 0;
    int m_nCol = 0;
    int m_nCollectId = 0;   ///< Key of its SpecialCollectDes.
    int m_nCollectType = 1; ///< Key of its variant there.

    bool operator==(const StageSpecialCollectData&) const = default;
};

/// An around-erase obstacle at its anchor cell.
struct ArroundData {
    int Row = 0;
    int Col = 0;
    int Id = 0; ///< Key of its ArroundInfo.

    bool operator==(const ArroundData&) const = default;
};

/// A conveyor.
struct RiverData {
    std::vector<int> Cells; ///< Cell indices in the order of travel.
    std::vector<int> Extra; ///< Empty when loaded.
};

/// How far the refill helps or hinders the player.
struct DiffControlPara {
    int TotalLv = 0;
    std::vector<TwoNumber> UseItem;
    std::vector<TwoNumber> FailureTime;
    LuckyList EasyBase;
    int EasyContinueControl = 0;
    int LastStepControl = 0;
    LuckyList LastStepControlValue;
};

/// When and how many butterflies are born. The file lists the wave sizes before the board limits.
struct ButterFlyRule {
    int Periodic = 0;
    int Period = 0; ///< In moves.
    int MinOnBoard = 0;
    int MaxOnBoard = 0;
    int MinWave = 0;
    int MaxWave = 0;

    bool operator==(const ButterFlyRule&) const = default;
};

/// The booster that the failure panel offers.
struct BoosterTip {
    int FailureCount = 0; ///< 0 or less: never.
    int ItemId = 0;

    bool operator==(const BoosterTip&) const = default;
};

constexpr int kPortalLevelDif = 2; ///< StageInfo::Dif of a level inside a portal.
constexpr int kWallValue = 100;    ///< The value of every entry of StageInfo::Paddle.

/// One level.
struct StageInfo {
    int Dif = 0;
    int TimeMode = 0; ///< Non-zero: Step counts seconds (see IsTimed).
    std::array<int, 3> AddStepOrTimeDropControl{};
    int Step = 0;
    int Bomb = 0; ///< The counter that a time bomb starts with.
    int DropMethod = 0;
    int KeyMethod = 0;
    int RandomInitElement = 0;
    int StepAward = 0;
    int BlankType = 0; ///< The board's shape.
    int Bgflag = 0;
    int FirstAward = 0;
    int Star1 = 0;
    int Star2 = 0;
    int Star3 = 0;
    int PowerValue = 0;
    int PowerAward = 0;
    std::vector<BlankDes> InitScene;
    int TargetType = 0; ///< Editor only.
    LineGameTarget Target;
    std::vector<int> BallSeq; ///< The colours in play.
    std::vector<BlankIndexDes> DropPoints;
    std::vector<BlankIndexDes> OutPoints;
    std::vector<BlankIndexDes> KeyOutPoints;
    std::vector<BlankIndexDes> Flys;   ///< Cell indices: "from" in m_nRow, "to" in m_nCol.
    std::vector<BlankIndexDes> InFlys; ///< As Flys.
    LuckyList LuckyGenerate;
    LuckyList ChangeColor;
    std::map<int, LuckyList> ElementOut;
    LuckyList InitElements;
    std::map<int, LuckyList> DropControlTimes;
    std::vector<StageSpecialCollectData> SpecialCollectData;
    std::map<int, int> Paddle; ///< Walls: cell x 10 lies under the cell, cell x 10 + 1 on its left.
    std::vector<RiverData> MoveStep;
    std::vector<::ArroundData> ArroundData;
    ButterFlyRule ButterFlysRule;
    std::vector<BlankIndexDes> ButterFlys;
    DiffControlPara DropControl;
    BoosterTip BoosterTips;
    std::array<int, 4> Buff{}; ///< The failure count that opens the buff cards, then the three cards.

    bool IsTimed() const { return TimeMode != 0; }
};

using StageTable = std::map<int, StageInfo>;
