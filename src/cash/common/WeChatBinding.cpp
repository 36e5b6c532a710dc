/*
 * Carries a binding through its steps: start the WeChat login, poll until an open id appears, get
 * a player id if there is none, then send the bind request. The hooks tell the screen how it went.
 */
#include "cash/common/WeChatBinding.h"

#include "cash/common/CashServices.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"

namespace {

constexpr const char* kOpenIDPoll = "DelayCheckNameScheduleSelector";

} // namespace

void WeChatBinding::menuBindCallback()
{
    if (cash::IsBound()) {
        return;
    }
    cash::ReportStep(CashStepBindStarted);
    CJniCALLMgr::instance()->SendWechatEvent(WechatEventStartLogin);
    m_screen.Every(0.2f, kOpenIDPoll, [this] { DelayCheckNameScheduleSelector(); });
}

void WeChatBinding::DelayCheckNameScheduleSelector()
{
    if (cash::OpenID().empty()) {
        return;
    }
    // Stopped before the request, or the next tick, 0.2 seconds later, would begin another one.
    m_screen.StopTimer(kOpenIDPoll);
    m_wait.Begin(m_screen, ui::kCashSpinner);
    DoBingOpenID();
}

void WeChatBinding::DoBingOpenID()
{
    if (!cash::HasPlayerID()) {
        // A successful login comes back to DoBingOpenID through PlayerIDCallBack, this time with
        // an id.
        cash::DoRequestPlayID(m_screen, [this](bool loggedIn) { PlayerIDCallBack(loggedIn); });
        return;
    }
    const std::string message = net::messages::BindOpenID(GameStatus().m_nPlayerID, cash::OpenID());
    cash::Send(m_screen, message, [this](const net::Reply& reply) {
        m_wait.Finish();
        m_hooks.onBindReply(reply);
    });
}

void WeChatBinding::PlayerIDCallBack(bool loggedIn)
{
    if (!loggedIn) {
        m_wait.Fail();
        m_hooks.onLoginFailed();
        return;
    }
    m_hooks.onLoggedIn();
    m_wait.KeepWaiting();
    DoBingOpenID();
}
