#pragma once

#include "level/LevelOwner.h"
#include "level/flow/TargetBoard.h"

/// What all pieces that fly from the board to a target of the top bar have in common.
class TargetFlights : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Whether the level has this target and the top bar still shows it.
    bool CanFlyTo(int targetKey) const;
    /// Where flights to the target end: just under its slot. Needs `CanFlyTo`.
    engine::Vec2 SlotPoint(int targetKey) const;
    /// The target's icon, on the screen. Needs `CanFlyTo`.
    engine::Vec2 IconPoint(int targetKey) const;
    /// The width at which the top bar shows the icon. Needs `CanFlyTo`.
    float IconWidth(int targetKey) const;
    /// Runs the flight on the piece, which holds the round open until it lands.
    void Launch(engine::Node& piece, engine::Action flight);
    /// Counts and removes the piece, and tests for the end of the level if no round is running.
    void Land(engine::Node& piece, const char* sound, PieceKind kind, int sub = 0);

    /// Seconds for a curved flight over this distance. The two kinds differ from 600 points on.
    static float CurveTime(float distance);
    static float HurriedCurveTime(float distance);
    /// A curve that starts slowly and dips by `dip` before it rises; `swing` pushes its middle to the right.
    static engine::Action Curve(float seconds, engine::Vec2 from, engine::Vec2 to, float dip = 200, float swing = 0);

private:
    const engine::Node& Icon(int targetKey) const;
};
