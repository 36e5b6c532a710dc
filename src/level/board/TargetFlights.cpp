/*
 * Holds the shared steps of a flight: `Launch` counts a piece as flying and `Land` takes it off
 * the count, so each launch needs exactly one landing. The points, sizes and times serve to build
 * the action in between.
 */
#include "level/board/TargetFlights.h"

#include "level/LevelNodes.h"
#include "level/flow/RoundReferee.h"

using namespace engine;

namespace {

constexpr float kCurveSpeed = 400;
constexpr float kLongFlight = 600;

} // namespace

bool TargetFlights::CanFlyTo(int targetKey) const
{
    // `Icon` follows these pointers unchecked, so this is the one place that guards them.
    const TargetShow* target = State().FindTarget(targetKey);
    return target && target->m_pShowNode.IsChild() && State().m_pTopUi;
}

Vec2 TargetFlights::SlotPoint(int targetKey) const
{
    return State().m_pTopUi->ToWorld(Icon(targetKey).Parent()->Position()) + Vec2(0, -70);
}

Vec2 TargetFlights::IconPoint(int targetKey) const
{
    return Icon(targetKey).WorldPosition();
}

float TargetFlights::IconWidth(int targetKey) const
{
    return Icon(targetKey).Width() * Icon(targetKey).Scale();
}

const Node& TargetFlights::Icon(int targetKey) const
{
    return *State().FindTarget(targetKey)->m_pShowNode;
}

void TargetFlights::Launch(Node& piece, Action flight)
{
    piece.Run(std::move(flight));
    ++State().m_nFlyingNum;
}

void TargetFlights::Land(Node& piece, const char* sound, PieceKind kind, int sub)
{
    PlaySound(sound);
    // Counted before the test for the end, so that the piece that completes the last target can
    // end the level.
    Get<TargetBoard>().UpdateTargetShow(kind, sub);
    piece.RemoveFromParent();

    // Birds leave their houses on their own time, so they do not wait for the round to end.
    LevelState& state = State();
    RoundReferee& referee = Get<RoundReferee>();
    const bool roundIsRunning = state.m_bInRound && kind != PieceKind::Bird;
    if (!roundIsRunning && !state.m_bGameOver && referee.CheckGameStatusNomal(false))
        referee.CheckAndHandleGameOver();
    --state.m_nFlyingNum;
}

float TargetFlights::CurveTime(float distance)
{
    // Short flights get extra time: 0 points take 0.75 seconds, 300 take (300 + 150) / 400 =
    // 1.125, and 600 take 1.5.
    return (distance + 300 * std::max(0.0f, 1 - distance / kLongFlight)) / kCurveSpeed;
}

float TargetFlights::HurriedCurveTime(float distance)
{
    // 1000 points take 2.5 - 10 * 20 / 400 = 2 seconds. The clamp keeps a negative number out of
    // the root.
    return CurveTime(distance) - 10 * std::sqrt(std::max(0.0f, distance - kLongFlight)) / kCurveSpeed;
}

Action TargetFlights::Curve(float seconds, Vec2 from, Vec2 to, float dip, float swing)
{
    // From (100, 500) to (300, 900) with the defaults, the control points are (100, 300) and (200,
    // 300).
    const float low = from.y - dip;
    return SineIn(BezierTo(seconds, {from.x, low}, {(from.x + to.x) / 2 + swing, low}, to));
}
