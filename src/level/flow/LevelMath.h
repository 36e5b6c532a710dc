#pragma once

#include <array>
#include <string>
#include <vector>

struct LineGameTarget;

// The sums of a level's flow, apart from any node.

inline constexpr int kStarBarLength = 154;

/// How far from the bar's left end the three stars stand.
std::array<int, 3> StarMarks(const LineGameTarget& thresholds);

struct StarProgress {
    int stars = 0;
    float percent = 0; ///< Of the bar, which fills evenly from one star to the next.
};
StarProgress StarProgressFor(const LineGameTarget& thresholds, int score);

/// Coins for what a won level leaves over.
int LeftoverCoins(bool atFrontier, int specials, int steps);
/// What reaches the wallet of a level's coins.
int CreditedCoins(int coins);

/// "1:05".
std::string ClockText(int seconds);

/// A game speed in tenths. The speed is saved, and a garbled one may be any float.
int Tenths(float speed);
/// The place of a game speed among those of the speed button, from 0; any other speed counts as the fastest.
int SpeedIndex(float speed);
float NextGameSpeed(float speed);

/// The target key of a special is this plus its kind.
inline constexpr int kTargetSpecialBase = 30;

/// How much work one piece of a target is; 0 for the targets that are not weighed by the piece.
int PieceWeight(int targetKey);
/// Whether a continue's share of the level's moves is larger than the share of its targets still open.
bool IsNearlyDone(int remainingWeight, int totalWeight, int continueSteps, int levelSteps);

/// What a continue gives besides moves or time.
struct ContinueGift {
    std::vector<int> specials{};
    bool hammer = false;
};
ContinueGift GiftForContinue(int kind);
