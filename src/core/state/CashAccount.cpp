/*
 * Keeps the player's cash balance on the device and fetches the withdrawal tiers, counts and past
 * orders from the back-end. A request goes out through Send, which binds its reply to a callback
 * here, and a failed reply leaves the state as it was. Requests that first call LoginIfNeeded send
 * nothing themselves while there is no id; Account::PlayerIDCallBack runs the fetches once one
 * arrives. No callback here adopts a balance from a reply: the balance goes out in DeviceProgress,
 * and a reply can alter it only by way of CashChange::BookDone.
 */
#include "core/state/CashAccount.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/CUserDataMgr.h"
#include "core/state/CashChange.h"
#include "net/Backend.h"

#include <charconv>

namespace messages = net::messages;

namespace {

int PlayerID()
{
    return GameStatus().m_nPlayerID;
}

messages::Progress DeviceProgress()
{
    return {GameStatus().GetReachStage(), GameStatus().GetCashValue()};
}

/// 0 for a name that is no number.
int DegreeOf(const std::string& name)
{
    int degree = 0;
    // A failed parse leaves degree untouched, hence the 0 set above. Trailing text is ignored, so
    // "3x" gives 3.
    std::from_chars(name.data(), name.data() + name.size(), degree);
    return degree;
}

/// What an element leaves unsaid, or says in the wrong type, it takes over from the record before it.
CashRecordsData ReadRecord(const Json& element, const CashRecordsData& previous)
{
    const Json status = element["status"];
    // An object without a status counts as newly created, while a status of the wrong type repeats
    // the previous record's. The time is never carried over; it falls back to empty.
    const bool statusMissing = element.IsObject() && !status.Exists();
    return {
        .insertTime = element["insertTime"].Text().value_or(""),
        .cash = element["cash"].Float().value_or(previous.cash),
        .status = statusMissing ? OrderCreated : status.Int().value_or(previous.status),
    };
}

} // namespace

void CashAccount::AddCashValue(float yuan)
{
    SaveCashValue(m_fCashValue + yuan);
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventTotal, DozaTotalCash, net::ToCents(m_fCashValue));
}

// Sets the field and the stored value together, so that they agree after a restart. It applies no
// lower limit; BookCents in CashChange.cpp holds its result at 0 or more before it calls this.
void CashAccount::SaveCashValue(float yuan)
{
    m_fCashValue = yuan;
    CUserDataMgr::SaveCashValue(yuan);
}

int CashAccount::GetLevelCashGetStatus(int level) const
{
    const auto found = m_mapLevelCashStatus.find(level);
    return found == m_mapLevelCashStatus.end() ? kNoLevelCash : found->second;
}

void CashAccount::SetLevelCashGetStatus(int level)
{
    // Loading fills the map with the levels that carry an envelope, so any other level is ignored
    // rather than added.
    if (m_mapLevelCashStatus.contains(level)) {
        m_mapLevelCashStatus[level] = 1;
        CUserDataMgr::SaveLevelCashStatus(level);
    }
}

void CashAccount::GetCashLevels()
{
    if (!GameStatus().LoginIfNeeded()) {
        Send(messages::GetWithdrawConfig(PlayerID()), &CashAccount::GetCashLevelCallBack);
    }
}

void CashAccount::DoRequestCashValue()
{
    // Sent without a login check, so the id must be known by now, as it is after PlayerIDCallBack
    // has adopted one.
    Send(messages::GetPlayerData(PlayerID()), &CashAccount::TotalCashCallBack);
}

void CashAccount::ReGetTotalCashData()
{
    Send(messages::GetPlayerData(PlayerID()), &CashAccount::ReGetCashCallBack);
}

void CashAccount::GetCashRecords()
{
    if (!GameStatus().LoginIfNeeded()) {
        Send(messages::WithdrawRecord(PlayerID()), &CashAccount::GetCashRecordsCallBack);
    }
}

void CashAccount::UpdateCashVideoTimesData()
{
    if (!GameStatus().LoginIfNeeded()) {
        // Cleared only when the report really goes out. Without an id the flag stays, and if set
        // makes PlayerIDCallBack call this again after the login.
        m_bVideoReportPending = false;
        Send(messages::ReportVideo(PlayerID()), &CashAccount::CashDataCallBack);
    }
}

void CashAccount::UpdateCashValueAndLevelData()
{
    if (!GameStatus().LoginIfNeeded()) {
        Send(messages::ReportProgress(PlayerID(), DeviceProgress()), &CashAccount::CashDataCallBack);
    }
}

void CashAccount::UpdateCashAllData()
{
    if (!GameStatus().LoginIfNeeded()) {
        Send(messages::ReportProgressAndVideo(PlayerID(), DeviceProgress()), &CashAccount::CashDataCallBack);
    }
}

void CashAccount::Send(const std::string& message, void (CashAccount::*callback)(const net::Reply&))
{
    net::Send(message, std::bind_front(callback, this));
}

void CashAccount::GetCashLevelCallBack(const net::Reply& reply)
{
    if (!reply.Succeeded()) {
        return;
    }
    for (const auto& [name, tier] : reply["withdrawConfig"].Embedded().Members()) {
        const CashLevelData data{
            .cash = tier["cash"].Int().value_or(0),
            .logindaylimit = tier["logindaylimit"].Int().value_or(0),
            .videonumlimit = tier["videonumlimiit"].Int().value_or(0),
            .levellimit = tier["levellimit"].Int().value_or(0),
        };
        // emplace keeps an existing entry, so a later reply can add tiers but not alter one.
        m_mapCashLevels.emplace(DegreeOf(name), data);
    }
}

void CashAccount::TotalCashCallBack(const net::Reply& reply)
{
    if (!reply.Succeeded()) {
        return;
    }
    const Json data = reply["data"];
    GameStatus().m_nPlayerTotalVideoTimes = data["videonum"].Int().value_or(0);
    m_nLoginDays = data["loginday"].Int().value_or(0);

    const Json flags = data["withdrawalrecord"]["cash"];
    if (flags.IsArray()) {
        m_vWithdrawnFlags.clear();
        for (const Json& flag : flags.Elements()) {
            m_vWithdrawnFlags.push_back(flag.Int().value_or(0));
            // The wallet offers no withdrawn degree again, so a withdrawal whose answer was lost is booked here.
            if (m_vWithdrawnFlags.back() != 0) {
                // The size after the push is the degree: for flags 0, 1 the second push makes it
                // 2, and degree 2 is booked. Repeated replies book once, as BookDone clears the
                // mark first.
                CashChange::BookDone(CashChange::kWithdrawal, static_cast<int>(m_vWithdrawnFlags.size()));
            }
        }
    }
}

void CashAccount::ReGetCashCallBack(const net::Reply& reply)
{
    if (reply.Succeeded()) {
        // Runs first because it may book a lost withdrawal, and the report that follows must carry
        // the resulting balance.
        TotalCashCallBack(reply);
        UpdateCashValueAndLevelData();
    }
}

void CashAccount::GetCashRecordsCallBack(const net::Reply& reply)
{
    if (!reply.Succeeded()) {
        return;
    }
    if (reply["data"].IsArray()) {
        ReplaceCashRecords(reply["data"]);
    }
    SaveCashValue(m_fCashValue);
}

void CashAccount::ReplaceCashRecords(const Json& list)
{
    m_vCashRecords.clear();
    CashRecordsData record;
    float paid = 0;
    for (const Json& element : list.Elements()) {
        // The last record is handed on to fill gaps: a paid 5 yuan followed by a paid element
        // without cash counts as 5 again, making paid 10.
        record = ReadRecord(element, record);
        m_vCashRecords.push_back(record);
        paid += record.status == OrderPaid ? record.cash : 0;
    }
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventTotal, DozaTotalPaidOut, net::ToCents(paid));
}

std::string CashAccount::JsonToString(const Json& value)
{
    return value.ToString();
}
