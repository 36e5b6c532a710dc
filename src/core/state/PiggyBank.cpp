/*
 * Fills a bank with coins and derives its sale status from the time it became full. Adding coins
 * stamps that time, and the checks turn its age into open or closed. EmptyPig leaves the stamp
 * alone, because the pause before reopening is counted from it.
 */
#include "core/state/PiggyBank.h"

#include <algorithm>
#include <cstdint>

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "core/GameTime.h"

namespace {

constexpr int kPigFromStage = 26;
constexpr int kOnSaleFor = kSecondsPerDay;
constexpr int kReturnsAfter = 3 * kSecondsPerDay;
constexpr int kClosed = 0;
constexpr int kOpen = 1;

} // namespace

void PiggyBank::AddCoinToPigGift(int coins)
{
    const bool wasFull = IsPigFull();
    m_nPigMoney = std::min(SaturatingAdd(m_nPigMoney, coins), kPigMaxCoins);
    // Only the crossing stamps: 2900 plus 200 does, 3100 plus 200 does not, so further coins never
    // prolong the sale.
    if (!wasFull && IsPigFull())
        SavePigTime(GameTime());
    CUserDataMgr::SavePigMoney(m_nPigMoney);
}

void PiggyBank::GrantPigCoins(int coins)
{
    AddCoinToPigGift(coins);
    SavePigTime(IsPigFull() ? GameTime() : 0);
}

bool PiggyBank::CheckPigGiftOpen()
{
    if (GameStatus().GetReachStage() < kPigFromStage)
        return false;

    const std::int64_t fullFor = SecondsSince(m_nPigTime);
    if (m_nPigTime == 0 || fullFor >= kReturnsAfter) {
        // The old stamp stays past three days after reopening, so without this test every call
        // would empty the bank again.
        if (m_nPigStatus != kOpen)
            EmptyPig(kOpen);
    } else if (fullFor > kOnSaleFor) {
        EmptyPig(kClosed);
    }
    return m_nPigStatus == kOpen;
}

void PiggyBank::OverPigGift()
{
    EmptyPig(kClosed);
}

bool PiggyBank::CheckAndHandlePigGiftInfo()
{
    if (m_nPigStatus == kClosed)
        return false;
    // The cast makes a negative age, from a clock set back, huge: -1 becomes 4294967295 and ends
    // the sale.
    if (!IsPigFull() || static_cast<std::uint32_t>(SecondsSince(m_nPigTime)) < kOnSaleFor)
        return true;
    EmptyPig(kClosed);
    return false;
}

bool PiggyBank::StartPigGift()
{
    if (CheckAndHandlePigGiftInfo())
        return false;
    SavePigTime(0);
    EmptyPig(kOpen);
    return true;
}

void PiggyBank::SavePigTime(int time)
{
    m_nPigTime = time;
    CUserDataMgr::SavePigTime(m_nPigTime);
}

void PiggyBank::EmptyPig(int status)
{
    m_nPigMoney = 0;
    m_nPigStatus = status;
    CUserDataMgr::SavePigMoney(m_nPigMoney);
    CUserDataMgr::SavePigStatus(m_nPigStatus);
}
