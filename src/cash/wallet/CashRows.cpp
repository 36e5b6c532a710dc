/*
 * Turns withdrawn flags and configured tiers into cash-out rows: VideoPercent measures a tier, and
 * CashRowsOf caps that share and holds back the bars of later rows.
 */
#include "cash/wallet/CashRows.h"

#include "base/Saturate.h"
#include "core/state/CashAccount.h"
#include "data/Lookup.h"

#include <algorithm>

namespace cash {

int VideoPercent(int videos, int limit)
{
    if (limit <= 0) {
        return videos > 0 ? 100 : 0;
    }
    return Saturate(std::int64_t{videos} * 100 / limit);
}

std::vector<CashRow> CashRowsOf(const CashAccount& account, int videos)
{
    std::vector<CashRow> rows;
    int degree = 0;
    for (const int withdrawn : account.m_vWithdrawnFlags) {
        const CashLevelData* tier = FindRecord(account.GetCashLevelConfig(), ++degree);
        if (withdrawn != 0 || !tier || degree > kMaxDegree) {
            continue;
        }
        // With 15 videos and limits of 10 and 30, the first two rows show 100 and 50; a third
        // shows 0.
        const bool isReached = rows.empty() || rows.back().percent == 100;
        const int percent = isReached ? std::clamp(VideoPercent(videos, tier->videonumlimit), 0, 100) : 0;
        rows.push_back({degree, tier->cash, percent, videos >= tier->videonumlimit});
    }
    return rows;
}

} // namespace cash
