#pragma once

#include <map>
#include <string>
#include <vector>

class Json;
namespace net {
class Reply;
}

/// One withdrawal tier ("degree") and what unlocks it.
struct CashLevelData {
    int cash = 0; ///< cents
    int logindaylimit = 0;
    int videonumlimit = 0;
    int levellimit = 0;
};

/// One past withdrawal.
struct CashRecordsData {
    std::string insertTime;
    float cash = 0; ///< yuan
    int status = 0; ///< an OrderStatus
};

/// The cash rewards: the value lives on the device; tiers, counts and records are the back-end's.
class CashAccount {
public:
    static constexpr int kNoLevelCash = -1;

    float GetCashValue() const { return m_fCashValue; }
    void AddCashValue(float yuan);
    void SaveCashValue(float yuan);

    const std::map<int, CashLevelData>& GetCashLevelConfig() const { return m_mapCashLevels; }

    /// kNoLevelCash for a level without an envelope, else 1 once it was taken.
    int GetLevelCashGetStatus(int level) const;
    void SetLevelCashGetStatus(int level);

    // Requests. All but DoRequestCashValue and ReGetTotalCashData log in instead while the player has no id.
    void GetCashLevels();
    void DoRequestCashValue();
    void ReGetTotalCashData();
    void GetCashRecords();
    void UpdateCashVideoTimesData();
    void UpdateCashValueAndLevelData();
    void UpdateCashAllData();

    void GetCashLevelCallBack(const net::Reply& reply);
    void TotalCashCallBack(const net::Reply& reply);
    void ReGetCashCallBack(const net::Reply& reply);
    void GetCashRecordsCallBack(const net::Reply& reply);
    void CashDataCallBack(const net::Reply& /*reply*/) {}

    static std::string JsonToString(const Json& value);

    float m_fCashValue = 0;                       ///< yuan
    std::map<int, CashLevelData> m_mapCashLevels; ///< by degree; an entry never changes during a run
    std::vector<CashRecordsData> m_vCashRecords;
    std::vector<int> m_vWithdrawnFlags; ///< entry k is 0 while degree k + 1 has not been withdrawn
    int m_nLoginDays = 0;
    std::map<int, int> m_mapLevelCashStatus; ///< the levels that carry an envelope
    bool m_bVideoReportPending = false;      ///< when set, the first login reports a video

private:
    void Send(const std::string& message, void (CashAccount::*callback)(const net::Reply&));
    void ReplaceCashRecords(const Json& list);
};
