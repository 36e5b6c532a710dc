/*
 * Counts the streaks that reach a crystal table and, once its counters are used up, flies a piece
 * to the top bar. AddStreak records where a streak is headed under its node; the arrival callback
 * looks that record up, lowers the counter held by AroundObstacles and plays the light in the
 * table.
 */
#include "level/board/obstacles/CrystalTables.h"

#include "level/LevelNodes.h"
#include "level/board/TargetFlights.h"
#include "level/board/obstacles/AroundObstacles.h"

#include <algorithm>

using namespace engine;

namespace {

Armature& AddAnimation(Node& table)
{
    return table.Add<Armature>("GameLayer/FirstStage/CrystalTable.ExportJson").At(table.Center()).Z(100);
}

/// The movement that lights the colour's socket; the one after it keeps the socket lit.
int LightingMovement(int color)
{
    // Colour 1 plays movement 3, colour 5 plays 11, and a colour outside 1 to 5 falls back to
    // movement 1.
    constexpr int kByColor[] = {3, 7, 9, 5, 11};
    return color >= 1 && color <= std::ssize(kByColor) ? kByColor[color - 1] : 1;
}

} // namespace

void CrystalTables::AddCrystal(Node& table)
{
    AddAnimation(table).Play(0, Loop::Yes);
    m_CrystalTableWorldPos = table.ToWorld(table.Center());
}

void CrystalTables::AddStreak(const Node& streak, PowerData power)
{
    m_mapPowerFlights[&streak] = power;
}

void CrystalTables::PowerFlyToCrystalCallBack(const Node& streak)
{
    // The record leaves the map here, so a second call for the same streak finds nothing and
    // cannot lower the counter twice.
    const auto flight = m_mapPowerFlights.extract(&streak);
    if (flight.empty())
        return;
    const PowerData power = flight.mapped();
    ArroundDataDes& table = Get<AroundObstacles>().Obstacles()[power.m_nArroundIndex];
    TargetDatainfo& counter = table.m_vecTargets[power.m_nTargetIndex];
    // Lowered before the check, so the last streak needed is the one that completes the table.
    --counter.m_nMaxCount;
    CheckArroundComplete(power.m_nArroundIndex);

    PlaySound("sound/New/FirstLevel_Light_1.mp3");
    if (counter.m_nMode == TargetDatainfo::kModeCrystal && table.m_pObstacleNode) {
        const int movement = LightingMovement(power.m_nColor);
        AddAnimation(*table.m_pObstacleNode).Play(movement).OnComplete([movement](Armature& light) {
            light.Play(movement + 1);
        });
    }
}

void CrystalTables::CheckArroundComplete(int obstacle)
{
    const std::vector<ArroundDataDes>& obstacles = Get<AroundObstacles>().Obstacles();
    if (obstacle < 0 || obstacle >= std::ssize(obstacles))
        return;
    const ArroundDataDes& table = obstacles[obstacle];
    // A table is full when no counter is above zero; with counters at 0 and 1 it waits for one
    // more streak.
    const auto isFull = [](const TargetDatainfo& counter) { return counter.m_nMaxCount <= 0; };
    if (table.m_nKind == BlockType::CrystalTable && std::ranges::all_of(table.m_vecTargets, isFull))
        HandleArroundElementsBreak(*table.m_pObstacleNode);
}

void CrystalTables::HandleArroundElementsBreak(const Node& table)
{
    TargetFlights& flights = Get<TargetFlights>();
    if (!flights.CanFlyTo(TargetKey::Crystal))
        return;

    const Vec2 from = table.ToWorld(table.Center());
    const Vec2 to = flights.IconPoint(TargetKey::Crystal);
    flights.Launch(Layer().Add<Sprite>("GameLayer/FirstStage/FirstLevel_TargetShow.png").At(from).Faded(180),
                   Sequence(DropZorderCallBack1(), MoveTo(from.DistanceTo(to) / 600, to),
                            Call([this](Node& piece) { ArroundElementsFlyOverCallBack(piece); })));
}

void CrystalTables::ArroundElementsFlyOverCallBack(Node& piece)
{
    Get<TargetFlights>().Land(piece, "sound/ReachTarget.mp3", PieceKind::Crystal);
}
