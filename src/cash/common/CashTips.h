#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <span>

/// The codes of the cash screens' tips. The gaps are codes that no screen raises.
enum class CashTip {
    BindFirst = 1,
    BalanceTooLow = 2,
    OnceADay = 3,
    AlreadyPaid = 4,
    Accepted = 5,
    OpenIDTaken = 6,
    PlayerTaken = 7,
    InProcess = 8,
    Bound = 10,
    Failed = 11,
    OrderFailed = 12,
    UnknownPlayer = 13,
    OrderPaid = 14,
    TooFewDays = 15,
    LevelTooLow = 16,
    AlreadyWithdrawn = 17,
    VideosNotCounted = 18,
    Suspended = 19,
    BindRefused = 20,
    AccountRestored = 21,
    TooFewVideos = 22,
};

namespace cash {

/// The tip that answers one code of a reply.
struct TipForCode {
    int code;
    CashTip tip;
};

std::optional<CashTip> FindTip(std::span<const TipForCode> table, std::optional<int> code);

/// Each pops a tip up in place of any earlier one and returns its wording. A tip that the screen has no picture for
/// only clears the earlier one, and a screen that has closed shows nothing: both return null.
engine::Node* ShowWalletTip(engine::Node& screen, CashTip tip);
engine::Node* ShowWeChatTip(engine::Node& screen, CashTip tip, engine::Callback<> onDismissed = {});

} // namespace cash
