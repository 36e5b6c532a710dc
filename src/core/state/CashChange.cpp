#include "core/state/CashChange.h"

#include "core/CGameStatusMgr.h"
#include "core/save/SaveKeys.h"
#include "net/Reply.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

/// The mark of a change whose amount only its answer tells.
constexpr int kUnknownCents = std::numeric_limits<int>::min();

std::string NameOf(std::string_view kind, int number)
{
    return fmt::format("{} {} {}", GameStatus().m_nPlayerID, kind, number);
}

/// Books the change itself, for the back-end's total may have lost it to a report, and reports the outcome.
void BookCents(int cents)
{
    CGameStatusMgr& status = GameStatus();
    const std::int64_t balance = std::int64_t{net::ToCents(status.GetCashValue())} + cents;
    status.SaveCashValue(static_cast<float>(std::max<std::int64_t>(balance, 0)) / net::kCentsPerYuan);
    status.UpdateCashValueAndLevelData();
}

} // namespace

CashChange::CashChange(std::string_view kind, int number, std::optional<int> cents) : m_sName(NameOf(kind, number))
{
    m_bRetried = keys::kCashChangesAsked.Get(m_sName) != 0;
    keys::kCashChangesAsked.Set(m_sName, cents && *cents != 0 ? *cents : kUnknownCents);
}

void CashChange::Book(bool doneAlready, int cents, std::optional<float> total) const
{
    // Only this device's own repeat is sure to have gone without its change: "done already" may also mean done for
    // another device of the same player, or answered here before.
    if (doneAlready && m_bRetried && keys::kCashChangesAsked.Get(m_sName) != 0) {
        Forget();
        BookCents(cents);
        return;
    }
    // The back-end's total holds whatever it changed for the answers that were lost, unless a report has undone it
    // since; no answer could tell which, so the marks go with the total.
    keys::kCashChangesAsked.Clear();
    CGameStatusMgr& status = GameStatus();
    status.SaveCashValue(total.value_or(status.GetCashValue()));
}

void CashChange::Forget() const
{
    keys::kCashChangesAsked.Set(m_sName, 0);
}

void CashChange::BookDone(std::string_view kind, int number)
{
    const std::string name = NameOf(kind, number);
    const int cents = keys::kCashChangesAsked.Get(name);
    if (cents != 0 && cents != kUnknownCents) {
        keys::kCashChangesAsked.Set(name, 0);
        BookCents(cents);
    }
}
