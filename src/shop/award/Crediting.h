#pragma once

#include "data/records/Items.h"

/// What a reward writes into the game state.
namespace award {

/// Coins, boosters, seeds and waterings are stored and lives are mailed; any other type gives nothing.
void Credit(const sItemOutInfo& reward);

/// Sends a life reward to the mailbox, one gift mail for each life or unlimited period, so that it can never push the
/// lives past their maximum. The ids 2 to 99 give nothing.
void MailLives(const sItemOutInfo& reward);

/// Reports the coins, boosters and lives of a list on the first analytics channel as gained from `source`.
void ReportGained(const ItemList& rewards, int source);

} // namespace award
