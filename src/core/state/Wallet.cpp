/*
 * Holds the player's coins, diamonds and boosters and writes changes to the user data. Coin and
 * booster changes run in a fixed order: CheckData must accept the present values, then the change
 * is made and saved, then UpdateData brings the checksum up to date. Spending also feeds the habit
 * counters in Statistics. Diamonds take no part in the checksum.
 */
#include "core/state/Wallet.h"

#include <algorithm>
#include <cstdint>

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/CUserDataMgr.h"
#include "data/Lookup.h"

namespace {

constexpr int kFewCoins = 2500;
constexpr int kFewItems = 3;
constexpr int kFailuresForFreeItem = 2;
constexpr int kLastPreLevelItem = 3;

bool IsFreeHere(int id)
{
    const CGameStatusMgr& status = GameStatus();
    // The hard level is found from the highest stage reached, yet the player must be playing that
    // very level and have failed it at least twice.
    const HardLevel* hard = FindHardLevel(status.GetReachStage());
    return hard && hard->item == id && status.GetCurrentStage() == hard->level &&
           status.GetHardFailure(hard->number) >= kFailuresForFreeItem;
}

} // namespace

void Wallet::AddMoney(int amount)
{
    CGameStatusMgr& status = GameStatus();
    if (amount < 0 && status.GetReachStage() >= 1) {
        const int spent = Saturate(-std::int64_t{amount});
        status.AddTestGiftTotalCoinUse(spent);
        // Judged on the balance before the spend: at 2600 coins, spending 200 raises only the
        // total. The widened negation above keeps the lowest int from overflowing.
        if (m_nMoney <= kFewCoins)
            status.AddTestGiftCoinUse(spent);
    }
    if (!status.CheckData())
        return;

    // Spending 150 from a balance of 100 leaves 0, not -50.
    m_nMoney = std::max(SaturatingAdd(m_nMoney, amount), 0);
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventTotal, DozaTotalMoney, m_nMoney);
    CUserDataMgr::SaveCurrentCoin(m_nMoney);
    status.UpdateData();
    status.LoginIfNeeded();
}

void Wallet::AddDiamond(int amount)
{
    m_nDiamond = SaturatingAdd(m_nDiamond, amount);
    CUserDataMgr::SaveCurrentDiamond(m_nDiamond);
}

void Wallet::AddBlueDiamond(int amount)
{
    m_nBlueDiamond = SaturatingAdd(m_nBlueDiamond, amount);
    CUserDataMgr::SaveBlueDiamond(m_nBlueDiamond);
}

int Wallet::GetItemNum(int id) const
{
    return FindOrEmpty(m_mapItemNum, id);
}

void Wallet::AddItem(int id, int count)
{
    CGameStatusMgr& status = GameStatus();
    if (!status.CheckData())
        return;

    if (m_mapItemNum.contains(id)) {
        m_mapItemNum[id] = SaturatingAdd(m_mapItemNum[id], count);
        CUserDataMgr::SaveItemNum(id, m_mapItemNum[id]);
        if (id <= kGuardedItems)
            status.LoginIfNeeded();
    }
    status.UpdateData();
}

bool Wallet::UseItem(int id)
{
    CGameStatusMgr& status = GameStatus();
    if (!status.CheckData() || !m_mapItemNum.contains(id))
        return false;
    // Comes before the stock check, so a free booster works with none held; it is neither deducted
    // nor counted as a habit.
    if (IsFreeHere(id))
        return true;
    if (m_mapItemNum[id] < 1)
        return false;

    // Has to run before the deduction, because the booster being used belongs to the stock that is
    // judged.
    if (status.GetReachStage() >= Statistics::kHabitsFromStage)
        CountItemUse(id);
    --m_mapItemNum[id];
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventLevelReport, status.m_nCurStage, id);
    CUserDataMgr::SaveItemNum(id, m_mapItemNum[id]);
    status.UpdateData();
    if (id <= kGuardedItems)
        status.LoginIfNeeded();
    return true;
}

void Wallet::CountItemUse(int id) const
{
    // Sums the stock over the kinds held, in 64 bits; a total of 3 still counts as few.
    std::int64_t held = 0;
    for (const auto& [kind, count] : m_mapItemNum)
        held += count;
    const bool holdsFew = held <= kFewItems;

    CGameStatusMgr& status = GameStatus();
    if (id <= kLastPreLevelItem) {
        status.AddTestGiftTotalItemUse(1);
        if (holdsFew)
            status.AddTestGiftItemUse(1);
        return;
    }
    // Other boosters count too, but reach the save only with the next use of one of the first three.
    status.m_nTestGiftTotalItemUse = SaturatingAdd(status.m_nTestGiftTotalItemUse, 1);
    if (holdsFew)
        status.m_nTestGiftItemUse = SaturatingAdd(status.m_nTestGiftItemUse, 1);
}

int Wallet::GetItemOpenLevelInfo(int id) const
{
    const int* level = FindRecord(m_mapItemOpenLevel, id);
    // A booster without an entry is open from level 1.
    return level ? *level : 1;
}
