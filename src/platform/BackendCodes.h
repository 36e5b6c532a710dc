#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

// The codes of the back-end's replies, for both sides of the protocol.

/// "ec" of any reply.
enum ReplyCode : int {
    ReplyOk = 0,
    ReplyMalformed = -1,
    ReplyUnknownPlayer = 2,
};

/// "ec" of "bindopenid".
enum BindCode : int { BindAlreadyDone = -2, BindPlayerTaken = -3, BindOpenIDTaken = -5 };

/// "ec" of "openlevelredbag".
enum EnvelopeCode : int { EnvelopeAlreadyOpened = -2 };

/// "ec" of "withdraw".
enum WithdrawCode : int {
    WithdrawAlreadyPaid = -2,
    WithdrawInProcess = -3,
    WithdrawBalanceTooLow = -4,
    WithdrawNotBound = -6,
    WithdrawSuspended = -7,
};

/// "status" of the wallet's "withdraw", whose "ec" is 0 even when it is refused.
enum TierStatus : int {
    TierPaid = 0,
    TierAlreadyWithdrawn = -1,
    TierTooFewDays = -2,
    TierLevelTooLow = -4,
    TierBalanceTooLow = -5,
    TierTooFewVideos = -6,
};

/// "status" of an order, in "withdrawstatus" and "withdrawrecord".
enum OrderStatus : int {
    OrderCreated = 0,
    OrderInReview = 1,
    OrderRejected = 2,
    OrderPaying = 3,
    OrderPaid = 4,
    OrderPaymentFailed = 5,
    OrderCancelled = 6,
};

/// "ec" of "gift".
enum GiftCode : int {
    GiftUnknownCode = 1,
    GiftUnknownAccount = 2,
    GiftAlreadyClaimed = 3,
    GiftExpired = 4,
    GiftNotYetValid = 5,
    GiftUsedUp = 6,
    GiftWrongChannel = 7,
    GiftWrongVersion = 8,
};

/// A gift code is the same in capitals or not; this is its form in capitals.
inline std::string CanonicalGiftCode(std::string_view code)
{
    std::string canonical(code);
    std::ranges::transform(canonical, canonical.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return canonical;
}
