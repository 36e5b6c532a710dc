/*
 * Picks the price, bonuses and codes of a continue from a fixed table, one row for each attempt.
 */
#include "panels/continue/ContinueTerms.h"

#include <algorithm>

namespace panels {

ContinueTerms TermsForAttempt(int attempt)
{
    using enum ContinueBonus;
    const ContinueTerms terms[] = {
        {850, 0, {}, true, 5},
        {1100, 1, {Bomb}, true, 6},
        {1800, 2, {Bomb, Wand}, false, 7},
        {2500, 3, {Ball, Butterfly}, false, 8},
        {3000, 4, {Ball, ColorFairy}, false, 9},
    };
    // Attempts outside the table take the nearest row: 0 gets the first, 7 the fifth.
    return terms[std::clamp(attempt, 1, static_cast<int>(std::size(terms))) - 1];
}

} // namespace panels
