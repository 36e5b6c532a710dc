#pragma once

#include <cstdint>

/// When the timed packs go on offer. These are decisions only: nothing here reads or changes the game.
namespace offers {

struct OfferTimeDes {
    int shown = 0; ///< Seconds on offer.
    int cycle = 0; ///< Seconds from its start until the family's next pack may start.
};

/// Zeros for an unknown pack.
OfferTimeDes TimesOf(int pack);

/// The last offer of one family.
struct History {
    int pack = 0; ///< 0 before the first.
    /// Unsigned, so that a start in the future counts as long past.
    std::uint32_t elapsed = 0;
    bool bought = false;
};

/// What the special offers are chosen by, besides their history.
struct SpecialFacts {
    bool firstTierShown = false;
    bool secondTierShown = false;
    int thirdTierStarts = 0;
    int livesRunOut = 0;
    int coinUse = 0;
    int totalCoinUse = 0;
    int itemUse = 0;
    int totalItemUse = 0;
};

enum class Outcome { Nothing, Continue, Start };

struct Decision {
    Outcome outcome = Outcome::Nothing;
    int pack = 0;
    int tier = 0; ///< Of a special offer that starts: 1 to 3.

    bool operator==(const Decision&) const = default;
};

Decision DecideNewPlayer(int reachStage, bool everStarted, const History& last);
Decision DecideBigSale(int reachStage, bool everStarted, const History& last);
Decision DecideSpecial(int reachStage, const History& last, const SpecialFacts& facts);

} // namespace offers
