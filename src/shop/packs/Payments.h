#pragma once

#include "data/records/Items.h"

namespace engine {
class Node;
}

/// The bookkeeping of a real-money purchase, once the store has answered "paid".
namespace payments {

inline constexpr int kPiggyProduct = 39;

/// The first value of FireBaseEventGiftPack.
enum PackStep : int { PackShown = 0, PackStarted = 1, PackPaid = 2 };

/// Reports the product and adds its price to the player's total.
void Record(int product);
/// The same for a timed pack, which it also marks as bought and takes off offer. The goods are the caller's to grant.
void RecordPack(int kind, int product);
/// Records the Golden Piggy's price and moves its coins into the balance. Answers how many they were.
int BreakPiggy();
/// The piggy breaks in the middle of `screen`.
void ShowPiggyOpening(engine::Node& screen);

/// Reports each booster, life and half hour of unlimited lives; with `reportsStage`, also where lives were bought.
void ReportGoods(const ItemList& goods, int product, bool reportsStage = true);

} // namespace payments
