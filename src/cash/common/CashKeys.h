#pragma once

#include "core/save/SaveKey.h"
#include "core/save/SavedMarks.h"

namespace keys {

inline constexpr int kNoOrder = -1001;

/// 1 once the WeChat open id is bound to the player id.
inline constexpr IntKey kBindWechatOpenID{"BindWechatOpenID", 0};
/// When the WeChat screen's last withdrawal was accepted.
inline constexpr IntKey kLastCashTime{"LastCashTime", 0};
/// A degree's DegreeState.
inline constexpr KeyFamily kCashDegree{"CashDegree_%d", 0};
/// The order of a degree's last accepted withdrawal.
inline constexpr KeyFamily kCashDegreeCode{"CashDegreeCode_%d", kNoOrder};
/// The ClaimStage of each gift-code claim that was sent or paid, by "ACCOUNT CODE".
inline constexpr SavedMarks kGiftCodeClaims{"GiftCodeClaims"};

} // namespace keys
