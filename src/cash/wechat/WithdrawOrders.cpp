/*
 * Turns a press on one of the amounts into a withdrawal order and follows that order. A press goes
 * through the local checks, then the cash is compared with the amount, and then the request is
 * sent. An accepted reply stores the order, its state and the time, which the checks read on the
 * next press. Polling starts only with such a reply, and m_bPollReady keeps it to one query at a
 * time: sending clears it and the answer sets it again until the order is paid or cancelled.
 */
#include "cash/wechat/WithdrawOrders.h"

#include "cash/common/CashKeys.h"
#include "cash/common/CashServices.h"
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"

namespace {

constexpr cash::TipForCode kRefusals[] = {
    {WithdrawNotBound, CashTip::BindFirst},
    {WithdrawBalanceTooLow, CashTip::BalanceTooLow},
    {WithdrawInProcess, CashTip::InProcess},
    {WithdrawAlreadyPaid, CashTip::AlreadyPaid},
};

/// Why the screen itself turns a withdrawal down.
struct Objection {
    CashStep step;
    CashTip tip;
};

// The first check that fails picks the tip, so an unbound player is told to bind before anything
// about the day or the degree. DegreeFailed and DegreeNone reach the default, which lets a degree
// whose order failed be tried again on a new day.
std::optional<Objection> ObjectionTo(int degree)
{
    if (!cash::IsBound()) {
        return Objection{CashStepNotBound, CashTip::BindFirst};
    }
    if (!IsNewDaySince(keys::kLastCashTime.Read())) {
        return Objection{CashStepSameDay, CashTip::OnceADay};
    }
    switch (keys::kCashDegree(degree).Read()) {
    case DegreeInProcess: return Objection{CashStepDegreeInProcess, CashTip::InProcess};
    case DegreePaid: return Objection{CashStepDegreePaid, CashTip::AlreadyPaid};
    default: return std::nullopt;
    }
}

/// The amounts printed on the degree buttons.
float ThresholdOf(int degree)
{
    constexpr float kThresholds[] = {0.3f, 100, 150, 200, 500};
    // Degrees count from 1: degree 4 reads index 3, which is 200. A degree outside 1 to 5 reads
    // index 0, which is 0.3.
    return kThresholds[degree >= 1 && degree <= std::ssize(kThresholds) ? degree - 1 : 0];
}

std::optional<int> StoredOrderOf(int degree)
{
    const int order = keys::kCashDegreeCode(degree).Read();
    return order == keys::kNoOrder ? std::nullopt : std::optional(order);
}

std::optional<DegreeState> StateOfOrder(int status)
{
    switch (status) {
    case OrderCreated:
    case OrderInReview:
    case OrderPaying: return DegreeInProcess;
    case OrderPaid: return DegreePaid;
    case OrderRejected:
    case OrderPaymentFailed:
    case OrderCancelled: return DegreeFailed;
    default: return std::nullopt;
    }
}

} // namespace

bool cash::QueryOrder(engine::Node& screen, int degree, net::ReplyHandler handler)
{
    const std::optional<int> order = StoredOrderOf(degree);
    if (order) {
        Send(screen, net::messages::WithdrawStatus(GameStatus().m_nPlayerID, OpenID(), *order), std::move(handler));
    }
    return order.has_value();
}

std::optional<int> cash::StoreOrderStatus(int degree, const net::Reply& reply)
{
    // A good reply without a status counts as OrderCreated, so the degree is stored as in process.
    const int status = reply["status"].Int().value_or(OrderCreated);
    const std::optional<DegreeState> state = StateOfOrder(status);
    if (!state) {
        return std::nullopt;
    }
    keys::kCashDegree(degree).Write(*state);
    return status;
}

void WithdrawOrders::menuGetCashCallback(int degree)
{
    // Presses are dropped without a tip until the reply arrives, so m_nPendingDegree still names
    // the degree that the reply belongs to.
    if (m_bBusy) {
        return;
    }
    if (const std::optional<Objection> objection = ObjectionTo(degree)) {
        cash::ReportStep(objection->step);
        m_showTip(objection->tip);
        return;
    }
    cash::ReportStep(CashStepWithdrawChecked);
    if (GameStatus().GetCashValue() >= ThresholdOf(degree)) {
        RequestCash(degree);
    } else {
        m_showTip(CashTip::BalanceTooLow);
    }
}

void WithdrawOrders::RequestCash(int degree)
{
    m_bBusy = true;
    m_nPendingDegree = degree;
    cash::Send(m_screen,
               net::messages::WithdrawOrder(GameStatus().m_nPlayerID, cash::OpenID(), degree, StoredOrderOf(degree)),
               [this](const net::Reply& reply) { RequestCashCallBack(reply); });
}

void WithdrawOrders::RequestCashCallBack(const net::Reply& reply)
{
    m_bBusy = false;
    if (!reply.Succeeded()) {
        m_showTip(cash::FindTip(kRefusals, reply.Code()).value_or(CashTip::Failed));
        return;
    }
    cash::ReportStep(CashStepWithdrawAccepted);
    m_bPollReady = true;
    // The order number is what QueryOrder sends later. The state and the time make ObjectionTo
    // turn down further presses, the time for every degree until a new day.
    keys::kCashDegreeCode(m_nPendingDegree).Write(reply["orderid"].Int().value_or(0));
    keys::kCashDegree(m_nPendingDegree).Write(DegreeInProcess);
    keys::kLastCashTime.Write(GameTime());
    m_showTip(CashTip::Accepted);
}

void WithdrawOrders::CheckOrderSheduler()
{
    const int degree = m_nPendingDegree;
    // The degree is copied into the handler because m_nPendingDegree may name another one by the
    // time the answer comes.
    const auto onReply = [this, degree](const net::Reply& reply) { QueryOrderCallBack(degree, reply); };
    if (m_bPollReady && cash::QueryOrder(m_screen, degree, onReply)) {
        m_bPollReady = false;
    }
}

void WithdrawOrders::QueryOrderCallBack(int degree, const net::Reply& reply)
{
    const std::optional<int> status = reply.Succeeded() ? cash::StoreOrderStatus(degree, reply) : std::nullopt;
    // An empty status, from a failed reply or an unknown code, differs from both values, so the
    // next call asks again.
    m_bPollReady = status != OrderPaid && status != OrderCancelled;
    if (status == OrderPaid) {
        cash::ReportStep(CashStepOrderPaid);
        m_showTip(CashTip::OrderPaid);
    } else if (status == OrderCancelled) {
        m_showTip(CashTip::OrderFailed);
    }
}
