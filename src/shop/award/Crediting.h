#pragma once

#include "data/records/Items.h"
#include "data/records/Numbers.h"

/// What a reward writes into the game state.
namespace award {

inline constexpr int kSingleLifeId = 1;

/// In analytics the boosters are the items 0 to 3, and these follow.
inline constexpr int kReportedLife = 4;
inline constexpr int kReportedUnlimitedLife = 5;

/// Coins, boosters, seeds and waterings are stored and lives are mailed; any other type gives nothing.
void Credit(const sItemOutInfo& reward);

/// Adds one mail with one gift to the mailbox's gift list.
void GiftMail(ThreeElementDes gift, const char* title = "Hello");

/// Sends a life reward to the mailbox, one gift mail for each life or unlimited period, so that it can never push the
/// lives past their maximum. The ids 2 to 99 give nothing.
void MailLives(const sItemOutInfo& reward);

/// Sends `event` with the item's index and `detail` once for each booster, life or half hour of unlimited lives.
void ReportUnits(int event, const sItemOutInfo& reward, int detail);

/// Reports the coins, boosters and lives of a list on the first analytics channel as gained from `source`.
void ReportGained(const ItemList& rewards, int source);

} // namespace award
