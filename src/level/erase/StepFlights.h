#pragma once

#include "level/LevelOwner.h"

/// On a time level, so many seconds make one special.
inline constexpr int kSecondsPerStep = 10;

/// The stars with which the end bonus turns the moves that are left into specials.
class StepFlights : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    static constexpr float kFlightSeconds = 0.6f;

    void Launch(const BlankDes& cell, float delay, bool last);
    void RestartSounds() { m_nFlySoundIndex = 0; }

private:
    void AddTrail(engine::Vec2 from, engine::Vec2 to, float delay);
    void DeduceStepOverCallBack();
    void NotifyStepFlyOverCallBack(const engine::Node& star);

    int m_nFlySoundIndex = 0;
};
