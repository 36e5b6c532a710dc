#pragma once

#include "base/BlankDes.h"
#include "engine/geometry/Vec2.h"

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

/// Whether a touch on the cell could land on an offer that lies over the board, now or after some thought.
bool IsUnderOffer(LevelContext& level, BlankIndexDes cell);

/// What the running level's tutorial asks of the player now; nothing while it shows no step.
std::optional<Gesture> TutorialGesture(LevelContext& level);

/// Plays the running level by touches and without boosters. It follows tutorials and turns down offers.
class Bot {
public:
    /// A board that neither takes a move nor ends the level for so many game seconds is stuck.
    static constexpr double kPatience = 60;

    explicit Bot(HeadlessGame& game, BotOptions options = {});

    /// Returns when a victory has been booked, when the level asks whether to continue, or when it is stuck.
    PlayResult Play();

private:
    /// Up to the level's verdict. False when it is stuck.
    bool PlayMoves(LevelContext& level);
    /// True when the level has taken a move, or a tutorial a step.
    bool Act(LevelContext& level, MoveJudge& judge);
    bool MakeMove(LevelContext& level, MoveJudge& judge);
    bool FollowTutorial(LevelContext& level);
    bool TapIfShown(const std::string& what);
    /// False when the end bonus does not end.
    bool WatchEndBonus(LevelContext& level);

    HeadlessGame& m_game;
    BotOptions m_options;
    std::minstd_rand m_chance;
    PlayResult m_result;
};

} // namespace dev
