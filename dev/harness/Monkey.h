#pragma once

#include "engine/geometry/Vec2.h"

#include <cstdint>
#include <random>

namespace dev {

class HeadlessGame;

/// A player without a plan, on a device where everything goes wrong now and then.
class Monkey {
public:
    Monkey(HeadlessGame& game, std::uint32_t seed) : m_game(game), m_chance(seed) {}

    /// Taps, drags, presses back, jumps the clocks and upsets the stand-ins for so many game seconds. A game that
    /// quits by its own choice is started again, whenever that comes, even with the last act. Ends early when an error
    /// is logged or the game fails.
    void Play(double seconds);

    /// Mends the stand-ins and tries, by touches alone, to get to the map with nothing over it.
    bool FindMap();

private:
    void Act();
    void TapButton();
    void TapClose();
    void TapAnywhere();
    void TapTwice();
    void DragAnywhere();
    void PressBack();
    void Dawdle();
    void MakeMove();
    void FinishLevel();
    void CloseAndFinishLevel();
    void TypeSomething();
    void JumpClock();
    void UpsetStandIns();
    void LeaveAndReturn();

    /// False when it has failed, or ended with another status than 0.
    bool KeepRunning();
    int Below(int bound);
    engine::Vec2 AnyPoint();

    HeadlessGame& m_game;
    std::minstd_rand m_chance;
};

} // namespace dev
