#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A request by which the back-end changes the cash total itself: an envelope opened, a withdrawal made. Its answer
/// can be lost after the change is made, and the device's next report of its own total then undoes the change there.
/// So the request is saved as asked until an answer arrives, also over a restart. A repeat that the back-end answers
/// with "done already" then books the change itself, and reports the new total; any other answer books the
/// back-end's total.
class CashChange {
public:
    static constexpr std::string_view kEnvelope = "envelope";
    static constexpr std::string_view kWithdrawal = "withdrawal";

    /// Marks the change as asked. `kind` and `number` tell it from the others, as kEnvelope and the level.
    /// `cents` is the change when it is known before the answer, as for a withdrawal.
    CashChange(std::string_view kind, int number, std::optional<int> cents = std::nullopt);

    /// Books an answer that carries a total. `doneAlready`: the back-end had made the change before. `cents` is the
    /// change, and `total` the back-end's total in yuan, if it gave one that could be a balance.
    void Book(bool doneAlready, int cents, std::optional<float> total) const;
    /// Books an answer by which nothing was changed.
    void Forget() const;

    /// The back-end tells, outside any answer to the request, that a change is done: one asked here whose answer never
    /// came, and whose amount was known, is booked.
    static void BookDone(std::string_view kind, int number);

private:
    std::string m_sName;
    bool m_bRetried = false; ///< asked before, and not answered then
};
