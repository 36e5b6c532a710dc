#pragma once

#include "level/LevelOwner.h"

#include <map>

/// Where a streak is going.
struct PowerData {
    int m_nArroundIndex = 0;
    int m_nTargetIndex = 0;
    int m_nColor = 0;
};

/// Obstacles that are charged by streaks from matches of the colours they want.
class CrystalTables : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Gives a newly placed table its crystal.
    void AddCrystal(engine::Node& table);
    engine::Vec2 CrystalTableWorldPos() const { return m_CrystalTableWorldPos; }
    /// Records a streak as it sets off.
    void AddStreak(const engine::Node& streak, PowerData power);
    void PowerFlyToCrystalCallBack(const engine::Node& streak);
    /// Sends the table's piece to the top bar if it needs no more streaks.
    void CheckArroundComplete(int obstacle);

private:
    void HandleArroundElementsBreak(const engine::Node& table);
    void ArroundElementsFlyOverCallBack(engine::Node& piece);

    std::map<const engine::Node*, PowerData> m_mapPowerFlights;
    engine::Vec2 m_CrystalTableWorldPos{};
};
