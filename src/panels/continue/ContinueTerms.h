#pragma once

#include <vector>

namespace panels {

/// The boosters that come with a continue, by the level's codes for them.
enum class ContinueBonus { ColorFairy = 0, Bomb = 2, Ball = 3, Butterfly = 5, Wand = 20 };

/// What one continue costs and brings.
struct ContinueTerms {
    int price = 0;
    int bonusIndex = 0; ///< Tells the level which bonuses to give.
    std::vector<ContinueBonus> bonuses;
    bool byVideo = false;
    int statisticCode = 0;
};

/// The first offer of a level is attempt 1.
ContinueTerms TermsForAttempt(int attempt);

} // namespace panels
