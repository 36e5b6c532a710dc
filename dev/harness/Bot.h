#pragma once

#include "base/BlankDes.h"
#include "engine/geometry/Vec2.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>

class LevelContext;

namespace dev {

class HeadlessGame;
class MoveJudge;

enum class Outcome { Won, Lost, Stuck };

struct PlayResult {
    Outcome outcome = Outcome::Stuck;
    /// Moves, or seconds, left when the level was decided.
    int stepsLeft = 0;
    int movesMade = 0;
    /// The level ended because no arrangement of its board offered a move.
    bool sealed = false;
    /// With the end bonus.
    int score = 0;
    /// On the clock, as a player would have spent them.
    double seconds = 0;
    /// Why it is stuck, and the board at that moment.
    std::string fault{};
};

struct BotOptions {
    enum class Aim {
        Fair, ///< The best moves it sees, within the level's limit.
        Win,  ///< The same, but it never runs out of moves or time.
        Lose, ///< One last, poor move.
    };

    Aim aim = Aim::Fair;
    /// Decides between moves of about the same worth.
    std::uint32_t seed = 0;
    /// Before each move of a time level, as a person would need.
    double thinkingSeconds = 1.5;
    /// Now and then moves while the last move is still playing out, as people do. It plays worse, and finds more
    /// faults.
    bool hasty = false;
};

/// A touch that moves from one point to another, in the window; a tap where the two are the same.
struct Gesture {
    engine::Vec2 from;
    engine::Vec2 to;

    bool IsTap() const { return from == to; }
};

/// A drag in the window that swaps a cell with its neighbour. It begins on a point of the cell, nearest its middle,
/// that no offer over the board could take, now or after some thought; nothing when there is none.
std::optional<Gesture> SwapGesture(LevelContext& level, BlankIndexDes from, BlankIndexDes to);

/// What the running level's tutorial asks of the player now; nothing while it shows no step.
std::optional<Gesture> TutorialGesture(LevelContext& level);

/// Plays the running level by touches and without boosters. It follows tutorials and turns down offers.
class Bot {
public:
    /// A board that neither takes a move nor ends the level for so many game seconds is stuck.
    static constexpr double kPatience = 60;

    explicit Bot(HeadlessGame& game, BotOptions options = {});

    /// Returns when a victory has been booked, when the level asks whether to continue, when it is stuck, or when
    /// something else has closed it, such as a scene change that was under way.
    PlayResult Play();

private:
    /// Up to the level's verdict. False when it is stuck.
    bool PlayMoves(LevelContext& level);
    /// True when the level has taken a move, or a tutorial a step.
    bool Act(LevelContext& level, MoveJudge& judge);
    bool MakeMove(LevelContext& level, MoveJudge& judge);
    /// Sets off a special by a second tap; false when none takes it.
    bool FireLoneSpecial(LevelContext& level);
    bool FollowTutorial(LevelContext& level);
    bool TapIfShown(const std::string& what);
    /// False when the end bonus does not end.
    bool WatchEndBonus(LevelContext& level);
    /// Every step of the game may have closed the level, and its context with it.
    bool LevelLives() const { return static_cast<bool>(m_level); }
    PlayResult Closed();

    HeadlessGame& m_game;
    engine::Handle<engine::Node> m_level;
    BotOptions m_options;
    std::minstd_rand m_chance;
    PlayResult m_result;
};

} // namespace dev
