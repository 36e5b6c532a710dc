#include "core/state/Account.h"

#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "net/Backend.h"
#include "platform/Settings.h"

namespace {

/// After a login. A back-end that has lost the player's balance, or never had it, would otherwise answer the next
/// envelope or withdrawal with a total that lacks it, and that total replaces the device's. The device's balance goes
/// first, so that every answer after it builds on it.
void UploadDeviceCash()
{
    GameStatus().UpdateCashValueAndLevelData();
}

} // namespace

int Account::GetEncryKey() const
{
    return Settings::instance()->m_nScrambleKey;
}

bool Account::LoginIfNeeded()
{
    if (m_nPlayerID != kNoPlayerID) {
        return false;
    }
    DoRequestPlayID();
    return true;
}

void Account::AdoptPlayerID(int id)
{
    m_nPlayerID = id;
    CUserDataMgr::SavePlayerID(id);
}

void Account::DoRequestPlayID()
{
    net::Send(net::messages::Login(net::messages::kNewPlayer), std::bind_front(&Account::PlayerIDCallBack, this));
}

void Account::UpdateUseLoginInfo()
{
    if (!LoginIfNeeded()) {
        net::Send(net::messages::Login(m_nPlayerID), std::bind_front(&Account::UpdateCallBack, this));
    }
}

void Account::ReLoadAnotherPlayerID()
{
    net::Send(net::messages::Login(m_nPlayerID), std::bind_front(&Account::ReloginOkCallBack, this));
}

void Account::PlayerIDCallBack(const net::Reply& reply)
{
    const auto id = reply.PlayerID();
    if (!id) {
        return;
    }
    AdoptPlayerID(*id);
    CashAccount& cash = GameStatus();
    UploadDeviceCash();
    cash.GetCashLevels();
    cash.DoRequestCashValue();
    cash.GetCashRecords();
    if (cash.m_bVideoReportPending) {
        cash.UpdateCashVideoTimesData();
    }
}

void Account::UpdateCallBack(const net::Reply& reply)
{
    if (reply.Succeeded()) {
        CashAccount& cash = GameStatus();
        UploadDeviceCash();
        cash.GetCashLevels();
        cash.GetCashRecords();
        cash.DoRequestCashValue();
    }
}

void Account::ReloginOkCallBack(const net::Reply& reply)
{
    if (reply.Succeeded()) {
        CashAccount& cash = GameStatus();
        cash.GetCashLevels();
        cash.GetCashRecords();
        cash.ReGetTotalCashData();
    }
}
