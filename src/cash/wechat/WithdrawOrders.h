#pragma once

#include "cash/common/CashTips.h"
#include "net/Backend.h"

/// What is stored about a degree's last order.
enum DegreeState : int { DegreeFailed = -1, DegreeNone = 0, DegreePaid = 1, DegreeInProcess = 2 };

namespace cash {

/// Asks how the degree's stored order stands. False, and no request, when it has none.
bool QueryOrder(engine::Node& screen, int degree, net::ReplyHandler handler);

/// Stores the DegreeState that a good reply to QueryOrder means, and returns its OrderStatus. Nothing, and nothing
/// stored, for a status that is unknown.
std::optional<int> StoreOrderStatus(int degree, const net::Reply& reply);

} // namespace cash

/// The WeChat screen's withdrawals: one order a day, followed while the screen is open.
class WithdrawOrders {
public:
    WithdrawOrders(engine::Node& screen, engine::Callback<CashTip> showTip)
        : m_screen(screen), m_showTip(std::move(showTip))
    {
    }

    /// A withdrawal has been sent and not yet answered.
    bool IsBusy() const { return m_bBusy; }

    void menuGetCashCallback(int degree);
    /// Asks after the order that was made here, unless it is settled or an answer is still due.
    void CheckOrderSheduler();

private:
    void RequestCash(int degree);
    void RequestCashCallBack(const net::Reply& reply);
    void QueryOrderCallBack(int degree, const net::Reply& reply);

    engine::Node& m_screen;
    engine::Callback<CashTip> m_showTip;
    int m_nPendingDegree = 0;
    bool m_bBusy = false;
    bool m_bPollReady = false;
};
