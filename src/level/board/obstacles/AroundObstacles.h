#pragma once

#include "level/LevelOwner.h"
#include "level/board/obstacles/ArroundDataDes.h"

#include <vector>

struct ArroundData;
struct ArroundInfo;
struct TargetInfo;

enum class HitSource { Match = 0, Flight = 1, Special = 2 };

/// Obstacles that count the erases in and beside their cells: leaf trees, birdhouses and plant lamps.
/// It also places the crystal tables, which `CrystalTables` plays.
class AroundObstacles : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    static constexpr int kAllObstacles = 100;

    void AddObstacles();
    std::vector<ArroundDataDes>& Obstacles() { return m_vecArroundData; }
    /// Counts the erase of a cell for the obstacle with this index.
    void CheckElementDestory(int cell, HitSource source, int obstacle = kAllObstacles);
    /// Whether the erase of a cell also reaches its four neighbours.
    bool CheckBlankElementCanEffectArroundElement(int cell) const;
    bool CheckLightOn(int row, int col) const;
    /// Removes all lamps once every one is lit.
    void CheckAndHandleLightAllLight();

private:
    void AddObstacle(const ArroundData& entry, const ArroundInfo& info);
    void CoverCells(ArroundDataDes& obstacle, const ArroundInfo& info);
    void AddTarget(ArroundDataDes& obstacle, const TargetInfo& info);
    void HitObstacle(ArroundDataDes& obstacle, int cell, HitSource source);
    void ShowNextState(ArroundDataDes& obstacle, TargetDatainfo& target);
    void EndMovement(ArroundDataDes& obstacle, TargetDatainfo& target);
    void EndCycle(ArroundDataDes& obstacle, TargetDatainfo& target);
    void Retire(ArroundDataDes& obstacle);
    void ClearAway(ArroundDataDes& obstacle);

    /// Filled once, so that callbacks may keep references into it.
    std::vector<ArroundDataDes> m_vecArroundData;
};
