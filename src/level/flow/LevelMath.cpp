/*
 * Turns scores, leftover moves, speeds and target weights into the numbers that a level's flow
 * works with. Nothing here keeps state, so a result follows from the arguments alone. The star bar
 * takes two steps: StarMarks places the thresholds along the bar, and StarProgressFor finds the
 * score's segment and fills it by PercentBetween. The speed button compares speeds by their
 * tenths, through SpeedIndex.
 */
#include "level/flow/LevelMath.h"

#include "base/Saturate.h"
#include "data/records/StageInfo.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr std::array kGameSpeeds{1.0f, 1.2f, 1.5f, 2.0f};

/// The bar's percentage for a score between two thresholds, which stand at the two marks.
float PercentBetween(int score, int lowScore, int highScore, int lowMark, int highMark)
{
    // Taken in double, since the difference of two ints can overflow. Equal or reversed thresholds
    // give a share of 0 instead of a division by zero.
    const double span = static_cast<double>(highScore) - lowScore;
    const double share = span > 0 ? (static_cast<double>(score) - lowScore) / span : 0;
    const int wholePercentBefore = lowMark * 100 / kStarBarLength;
    return static_cast<float>(share * (highMark - lowMark) * 100 / kStarBarLength + wholePercentBefore);
}

} // namespace

std::array<int, 3> StarMarks(const LineGameTarget& thresholds)
{
    // The 64-bit parameter keeps the product from overflowing an int. With a top score of 1000, a
    // threshold of 300 stands at 300 * 154 / 1000 = 46; without a positive top score all marks are
    // 0.
    const auto mark = [top = thresholds.TopScore](std::int64_t score) {
        return top > 0 ? std::clamp(Saturate(score * kStarBarLength / top), 0, kStarBarLength) : 0;
    };
    return {mark(thresholds.OneStar), mark(thresholds.TwoStar), mark(thresholds.ThreeStarScore)};
}

StarProgress StarProgressFor(const LineGameTarget& thresholds, int score)
{
    const auto [first, second, third] = StarMarks(thresholds);
    // A score equal to the first or second threshold stays in the segment below it, while one
    // equal to the third already has three stars.
    if (score <= thresholds.OneStar)
        return {0, PercentBetween(score, 0, thresholds.OneStar, 0, first)};
    if (score <= thresholds.TwoStar)
        return {1, PercentBetween(score, thresholds.OneStar, thresholds.TwoStar, first, second)};
    if (score < thresholds.ThreeStarScore)
        return {2, PercentBetween(score, thresholds.TwoStar, thresholds.ThreeStarScore, second, third)};
    if (score < thresholds.TopScore)
        return {3, PercentBetween(score, thresholds.ThreeStarScore, thresholds.TopScore, third, kStarBarLength)};
    return {3, 100};
}

int LeftoverCoins(bool atFrontier, int specials, int steps)
{
    // With 3 specials and 10 steps left this gives 13 at the frontier, and 3 + 10 / 4 + 1 = 6
    // elsewhere.
    return specials + (atFrontier ? steps : steps / 4 + 1);
}

// 199 coins pass unchanged, 200 or more become 50.
int CreditedCoins(int coins)
{
    constexpr int kImplausible = 200;
    constexpr int kInstead = 50;
    return coins >= kImplausible ? kInstead : coins;
}

std::string ClockText(int seconds)
{
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

// The clamp comes before the cast because converting a float beyond int's range is undefined.
int Tenths(float speed)
{
    using Limits = std::numeric_limits<int>;
    // Taken in float, as the speeds themselves are: 1.3f is then 13 tenths, not 12.
    return static_cast<int>(std::clamp<double>(speed * 10, Limits::min(), Limits::max()));
}

int SpeedIndex(float speed)
{
    // The last speed is left out of the search, so a speed that is not found lands on its index,
    // 3, and the result is a valid index in each case.
    const auto found = std::ranges::find(kGameSpeeds.begin(), kGameSpeeds.end() - 1, Tenths(speed), Tenths);
    return static_cast<int>(found - kGameSpeeds.begin());
}

float NextGameSpeed(float speed)
{
    // Wraps from the fastest to the first: 1.5 gives 2.0, and 2.0 or an unknown speed gives 1.0.
    return kGameSpeeds[(SpeedIndex(speed) + 1) % kGameSpeeds.size()];
}

int PieceWeight(int targetKey)
{
    if (IsMatchColor(targetKey))
        return 1;
    if (IsKeyTarget(targetKey))
        return 10;
    switch (targetKey) {
    case TargetKey::Ice:
    case TargetKey::Fruit:
    case TargetKey::Stone:
    case TargetKey::Bird: return 1;
    case TargetKey::Diamond: return 3;
    case kTargetSpecialBase + SpecialKind::Line:
    case kTargetSpecialBase + SpecialKind::Butterfly: return 10;
    case kTargetSpecialBase + SpecialKind::SquareBomb: return 15;
    case kTargetSpecialBase + SpecialKind::TriangleBomb: return 25;
    case kTargetSpecialBase + SpecialKind::ColorBall: return 50;
    default: return 0;
    }
}

bool IsNearlyDone(int remainingWeight, int totalWeight, int continueSteps, int levelSteps)
{
    // Both zero checks guard the divisions below, and a level without weighed targets is never
    // nearly done, whatever its steps.
    if (totalWeight == 0)
        return false;
    if (levelSteps == 0)
        return true;
    const auto share = [](double part, double whole) { return static_cast<float>(part / whole); };
    // With 20 of 100 still open and 5 steps offered in a level of 20, 0.2 < 0.25 holds. Equal
    // shares do not count.
    return share(remainingWeight, totalWeight) < share(continueSteps, levelSteps);
}

ContinueGift GiftForContinue(int kind)
{
    using namespace SpecialKind;
    const std::array<ContinueGift, 5> gifts{{
        {},
        {.specials = {SquareBomb}},
        {.specials = {SquareBomb}, .hammer = true},
        {.specials = {TriangleBomb, Butterfly}},
        {.specials = {TriangleBomb, ColorBall}},
    }};
    // A kind outside 0 to 4 gets the same empty gift as kind 0.
    return kind >= 0 && kind < std::ssize(gifts) ? gifts[kind] : ContinueGift{};
}
