/*
 * Holds the tables and formulas that turn a special's kind and an effect code into score, praise,
 * energy and timing. The functions keep no state, so equal arguments give equal results. Most look
 * at the effect first and fall back on the kind, whose numbers come from one table through RowOf.
 * EffectOfPair supplies the effect code for two specials, from fixed cases or from the combination
 * rules.
 */
#include "level/erase/EffectRules.h"

#include "rules/GameRulesInferface.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

/// The counts from which the three praise grades are given.
using PraiseSteps = std::array<int, 3>;
constexpr PraiseSteps kComboSteps{3, 5, 7};
constexpr PraiseSteps kBrokenSteps{20, 25, 30};
constexpr PraiseSteps kSpecialSteps{3, 4, 5};

// Counts the steps reached, so the steps may stand in any order. With the combo steps 3, 5 and 7,
// a count of 5 reaches two and gives 3 + 2 - 1 = 4, a count of 7 gives 5, and a count of 2 gives
// kNoPraise.
int Grade(int count, const PraiseSteps& steps)
{
    const auto reached = std::ranges::count_if(steps, [count](int step) { return count >= step; });
    return reached == 0 ? kNoPraise : kLeastPraise + static_cast<int>(reached) - 1;
}

struct KindRow {
    int energy;
    float baseTime;
    float sparkStagger;
};

// The kind is the index, so the rows must stay in the order of the SpecialKind values.
constexpr std::array<KindRow, SpecialKind::Plain + 1> kKinds{{
    {0, 0.06f, 0.1f},    // ColorBall
    {0, 0.05f, 0},       // DoubleBomb
    {20, 0.05f, 0},      // SquareBomb
    {25, 0.05f, 0},      // TriangleBomb
    {15, 0.055f, 0.04f}, // Line
    {10, 0.06f, 0.5f},   // Butterfly
    {0, 0, 0},           // Plain
}};

// A kind outside the table, negative or too large, gets the all-zero row of Plain instead of
// reading past the array.
const KindRow& RowOf(int kind)
{
    return kKinds[kind >= 0 && kind < SpecialKind::Plain ? kind : SpecialKind::Plain];
}

/// The combinations that set their own pace.
std::optional<float> CellInterval(int effect)
{
    switch (effect) {
    case EraseSequence::WideCross:
    case EraseSequence::Cross: return 0.04f;
    case EraseSequence::Square: return 0.02f;
    default: return std::nullopt;
    }
}

} // namespace

int BreakScore(int combo)
{
    return 5 + 5 * combo;
}

int PraiseOfMove(int combo, int broken, int specials)
{
    // The best grade of the three wins. kNoPraise is -1, below each real grade, so it comes out
    // only when none of the counts earns praise.
    return std::max({Grade(combo, kComboSteps), Grade(broken, kBrokenSteps), Grade(specials, kSpecialSteps)});
}

int PraiseOfEffect(int kind, int effect)
{
    switch (effect) {
    case EraseSequence::Cross: return kLeastPraise;
    case EraseSequence::WideCross:
    case EraseSequence::Square: return kLeastPraise + 1;
    case EraseSequence::BoardWave: return kLeastPraise + 2;
    default: return kind == SpecialKind::ColorBall ? kLeastPraise + 1 : kNoPraise;
    }
}

int EnergyOfEffect(int kind, int effect)
{
    switch (effect) {
    case EraseSequence::OwnArea: return RowOf(kind).energy;
    case EraseSequence::TwoButterflies: return 25;
    case EraseSequence::Cross: return 35;
    case EraseSequence::WideCross: return 40;
    case EraseSequence::Band:
    case kFirstComposeEffect: return 45;
    case kFirstComposeEffect + 1: return 50;
    case kFirstComposeEffect + 2: return 55;
    default: return 0;
    }
}

int EffectOfPair(int kindA, int kindB, const ComposeRuleTable& rules)
{
    // Sorting the pair makes its order irrelevant: a bomb with a line gives the same effect as a
    // line with a bomb.
    const auto [low, high] = std::minmax(kindA, kindB);
    if (low == SpecialKind::Line)
        return EraseSequence::Cross;
    // Here the lower kind is not a line. A triangle bomb widens the cross, and another kind below
    // Line makes a band.
    if (high == SpecialKind::Line)
        return low == SpecialKind::TriangleBomb ? EraseSequence::WideCross : EraseSequence::Band;
    // Pairs without a line are looked up in the rules, whose two types may also stand in either
    // order. The first match gives its id, and a pair with no rule becomes a Square.
    for (const auto& [id, rule] : rules) {
        const auto [first, second] = rule.Type;
        if (std::min(first, second) == low && std::max(first, second) == high)
            return id;
    }
    return EraseSequence::Square;
}

float KindBaseTime(int kind)
{
    return RowOf(kind).baseTime;
}

float GetSpecialBombActionTime(int stepIndex, int kind, int effect, float kindTime)
{
    // The effect's own pace comes before the wave and the kind, so a Cross takes 0.04 s per cell
    // whatever kindTime says.
    if (const std::optional<float> interval = CellInterval(effect))
        return *interval;
    // The time grows with the step: step 5 gives 0.3 s.
    if (effect == EraseSequence::BoardWave)
        return 0.06f * static_cast<float>(stepIndex);
    switch (kind) {
    case SpecialKind::ColorBall: return kindTime;
    case SpecialKind::Line: return kindTime * 0.4f;
    case SpecialKind::Butterfly: return 0.5f;
    default: return 0;
    }
}

float GetSpecialBombDebriTime(int kind, int effect, float fallback)
{
    switch (effect) {
    case EraseSequence::WideCross:
    case EraseSequence::Cross: return 0.1f;
    case EraseSequence::Square: return 0.05f;
    case EraseSequence::BoardWave: return 0.25f;
    default: break;
    }
    if (kind == SpecialKind::ColorBall)
        return fallback;
    return kind == SpecialKind::Line ? 0.1f : 0.15f;
}

float TravelStagger(int kind, int effect, bool flight)
{
    // An effect with its own interval uses it for flights too; the 0.15 s applies only to the
    // others.
    return CellInterval(effect).value_or(flight ? 0.15f : RowOf(kind).sparkStagger);
}
