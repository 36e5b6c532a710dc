#pragma once

#include <string>
#include <string_view>

namespace cash {

/// How far this device has come with one account's claim of one code. The numbers are saved.
enum class ClaimStage { None = 0, Sent = 1, Paid = 2 };

/// Whether an answer that carries a gift pays it. The back-end answers a repeated claim of a code by the same account
/// with "already claimed" and the gift it gave, which pays only a claim whose earlier answer never arrived here.
/// Nothing is paid twice on one device.
bool PaysGift(int replyCode, bool retried, ClaimStage stage);

/// One claim of a code by an account, from its request to its answer. The stages are saved, so that the answer lost
/// before a restart is paid on the next try.
class GiftClaim {
public:
    /// Marks the claim as sent, unless its gift has been paid.
    GiftClaim(int account, std::string_view code);

    /// Books a readable answer: whether its gift is to be paid now. A claim that is not paid is forgotten.
    bool Settle(int replyCode, bool hasGift) const;

private:
    std::string m_sName;     ///< the account and the code in capitals
    bool m_bRetried = false; ///< sent before, and not answered then
};

} // namespace cash
