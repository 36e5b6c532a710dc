/*
 * Sends a streak from a matched group to an obstacle's node and credits the obstacle when the
 * streak lands. Charge finds at most one source cell per group for each colour of an entry whose
 * count is above zero, SendStreak flies a head and a tail from it along one shared path, and
 * CrystalTables gets both the head with its PowerData and the call on arrival.
 */
#include "level/erase/CrystalStreaks.h"

#include "level/LevelNodes.h"
#include "level/board/obstacles/AroundObstacles.h"
#include "level/board/obstacles/CrystalTables.h"
#include "level/erase/SpecialLook.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

void CrystalStreaks::Charge(int obstacle, const CellGroups& groups)
{
    const ArroundDataDes& table = Get<AroundObstacles>().Obstacles()[obstacle];
    if (!table.m_pObstacleNode)
        return;
    for (int entry = 0; entry < std::ssize(table.m_vecTargets); ++entry) {
        const TargetDatainfo& target = table.m_vecTargets[entry];
        if (target.m_nMaxCount <= 0)
            continue;
        for (const int color : target.m_vecColors) {
            for (const CellList& group : groups) {
                const auto source =
                    std::ranges::find(group, color, [this](BlankIndexDes at) { return Cell(at).m_nColor; });
                if (source != group.end())
                    SendStreak(PositionOf(Cell(*source)), table.m_pObstacleNode->Position(), {obstacle, entry, color});
            }
        }
    }
}

void CrystalStreaks::SendStreak(Vec2 from, Vec2 to, const PowerData& power)
{
    const Action move = EaseIn(Curve(from, to), 2);
    const Action arrive = Call([this](Node& head) { Get<CrystalTables>().PowerFlyToCrystalCallBack(head); });
    const auto [head, tail] =
        AddTrails(Layer(), fmt::format("GameLayer/steak_{}.png", power.m_nColor), from, 0.8f, 0.4f);
    // The callback comes after the flight and a 0.1 s pause, and before RemoveSelf, so it still
    // gets a head that is in the layer.
    head.Z(kZOverTopBar).Run(Sequence(move, Delay(0.1f), arrive, RemoveSelf()));
    tail.Run(Sequence(move, Delay(0.2f), RemoveSelf()));
    PlaySound("sound/New/FirstLevel_ElementLine.mp3");
    Get<CrystalTables>().AddStreak(head, power);
}

Action CrystalStreaks::Curve(Vec2 from, Vec2 to)
{
    constexpr float kSeconds = 1.5f;
    const Vec2 way = to - from;
    // A way at least as tall as it is wide swings left, then right: (100, 600) gives control
    // points at from + (-500, 200) and from + (500, 400).
    if (std::abs(way.y) >= std::abs(way.x))
        return BezierTo(kSeconds, from + Vec2(-500, way.y / 3), from + Vec2(500, 2 * way.y / 3), to);
    const Vec2 bend = m_nStreakSide++ % 2 == 0 ? Vec2(200, 600) : Vec2(-200, -400);
    return BezierTo(kSeconds, from + bend, to, to);
}
