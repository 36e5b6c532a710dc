#pragma once

#include <vector>

class CashAccount;

namespace cash {

/// No screen shows a degree beyond this one.
inline constexpr int kMaxDegree = 16;

/// One line of the cash-out list.
struct CashRow {
    int degree;
    int cents;
    int percent; ///< As shown: the bars fill one after the other.
    bool active; ///< Enough videos have been watched.

    bool operator==(const CashRow&) const = default;
};

/// The share of a degree's videos that has been watched. Can exceed 100.
int VideoPercent(int videos, int limit);

/// The configured degrees that have not been withdrawn, in order.
std::vector<CashRow> CashRowsOf(const CashAccount& account, int videos);

} // namespace cash
