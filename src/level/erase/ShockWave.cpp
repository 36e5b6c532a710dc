/*
 * Pushes resting elements outwards from a blast ring by ring, plays the bomb's detonator and
 * shakes the whole layer. The jolts are one-off actions on the sprites, while a shake runs on a
 * timer whose count and range are shared by ShakeScene and its tick.
 */
#include "level/erase/ShockWave.h"

#include "level/LevelNodes.h"
#include "level/board/ElementLook.h"
#include "level/erase/EffectRules.h"
#include "level/erase/SpecialLook.h"
#include "rules/BombCircles.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kShakeTimer = "ShakyScheduleSelector";
constexpr std::array kShakePhases{Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)};
constexpr float kRingInterval = 0.05f;

Vec2 WholePoints(Vec2 offset)
{
    return {std::trunc(offset.x), std::trunc(offset.y)};
}

Action Jolt(Vec2 push, bool bounce)
{
    const auto by = [](Vec2 offset) { return MoveBy(0.1125f, offset); };
    if (!bounce)
        return Sequence(by(push), by(-push));
    const Vec2 half = WholePoints(push / 2);
    // A push of 8 goes through the offsets -8, 8, 0, -4, 4 and 0; the plain jolt above goes out
    // and back once.
    return Sequence(by(-push), by(push * 2), by(-push), by(-half), by(push), by(-half));
}

int DetonatorMovement(int kind, int variant)
{
    switch (variant) {
    case 0: return kind == SpecialKind::TriangleBomb ? 5 : 2;
    case kFirstComposeEffect: return 7;
    case kFirstComposeEffect + 1: return 8;
    default: return 9;
    }
}

} // namespace

void ShockWave::DoBombEffectShow(int row, int col, int ringCount, float amplitude, float amplitudeStep, bool bounce)
{
    const CellGroups& rings = BoardWaveRings(/*merged=*/true);
    for (int ring = 0; ring < std::min(ringCount, static_cast<int>(rings.size())); ++ring) {
        // From 8 with a step of 2 the rings get 8, 6 and 4; the floor at 0 keeps far rings from
        // being pulled inwards.
        const float strength = std::max(amplitude - static_cast<float>(ring) * amplitudeStep, 0.0f);
        for (const BlankIndexDes offset : rings[ring]) {
            const BlankDes& cell = Cell(BlankIndexDes{row, col} + offset);
            if (!cell.Exists() || !cell.IsAtRest() || !cell.HasSprite() || cell.HoldsKey())
                continue;
            // Rows count downwards while y grows upwards, hence the minus sign.
            const Vec2 push = WholePoints(Vec2(offset.m_nCol, -offset.m_nRow).Normalized() * strength);
            cell.m_pElementSprite->Run(Sequence(Delay(kRingInterval * static_cast<float>(ring)), Jolt(push, bounce)),
                                       kActionJolt);
        }
    }
}

void ShockWave::DoneBombEffectShow(Vec2 at, int kind, int variant)
{
    PlayEffectOnce(Layer(), "GameLayer/actions/SpecialEle_Bomb_Detonator.ExportJson", DetonatorMovement(kind, variant))
        .At(at)
        .Z(kZBlast);
}

void ShockWave::ShakeScene(int cycles, float range, float tickInterval)
{
    m_nShakeTimes = cycles;
    m_fShakeRange = range;
    m_nShakeCount = 0;
    // A shake cut off between two phases leaves the layer displaced, so it is put back before the
    // new one adds its offsets.
    Layer().SetPosition({});
    Layer().StopTimer(kShakeTimer);
    Layer().Every(tickInterval, kShakeTimer, [this] { ShakyScheduleSelector(); });
}

void ShockWave::ShakyScheduleSelector()
{
    const int phases = static_cast<int>(kShakePhases.size());
    // Each pair of phases cancels out, so one cycle with range 6 goes 6 right, back, 6 up and
    // back, in four ticks.
    Layer().SetPosition(Layer().Position() + kShakePhases[m_nShakeCount % phases] * m_fShakeRange);
    if (++m_nShakeCount >= phases * m_nShakeTimes) {
        Layer().SetPosition({});
        Layer().StopTimer(kShakeTimer);
    }
}
