/*
 * Keeps running counters of clicks, coin spending and booster use, plus two entry times. A counter
 * method adds to its member with saturation and then writes the new total, not the increment, to
 * the user data. The two reporting hooks ignore their arguments and only give the login another
 * try.
 */
#include "core/state/Statistics.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "core/GameTime.h"

void Statistics::AddPlayClick(int id)
{
    // Ids come in as plain int, so the range is checked before one becomes an array index; 0
    // passes and has a slot of its own.
    if (id < 0 || id >= ClickIdCount)
        return;
    int& count = m_vecPlayClick[static_cast<unsigned>(id)];
    count = SaturatingAdd(count, 1);
    CUserDataMgr::SavePlayerClickInfo(id, count);
}

void Statistics::AddTestGiftHealthToZERO(int count)
{
    m_nTestGiftHealthToZero = SaturatingAdd(m_nTestGiftHealthToZero, count);
    CUserDataMgr::SaveTestGiftHealthToZERO(m_nTestGiftHealthToZero);
}

void Statistics::AddTestGiftCoinUse(int coins)
{
    m_nTestGiftCoinUse = SaturatingAdd(m_nTestGiftCoinUse, coins);
    CUserDataMgr::SaveTestGiftCoinUse(m_nTestGiftCoinUse);
}

void Statistics::AddTestGiftTotalCoinUse(int coins)
{
    m_nTestGiftTotalCoinUse = SaturatingAdd(m_nTestGiftTotalCoinUse, coins);
    CUserDataMgr::SaveTestGiftTotalCoinUse(m_nTestGiftTotalCoinUse);
}

void Statistics::AddTestGiftItemUse(int count)
{
    m_nTestGiftItemUse = SaturatingAdd(m_nTestGiftItemUse, count);
    CUserDataMgr::SaveTestGiftItemUse(m_nTestGiftItemUse);
}

// Because the whole total is written, additions that Wallet made to the member without saving
// reach the save here too.
void Statistics::AddTestGiftTotalItemUse(int count)
{
    m_nTestGiftTotalItemUse = SaturatingAdd(m_nTestGiftTotalItemUse, count);
    CUserDataMgr::SaveTestGiftTotalItemUse(m_nTestGiftTotalItemUse);
}

void Statistics::SaveFirstInGameTime()
{
    m_nFirstEnterGameTime = GameTime();
}

void Statistics::SaveLastEnterGameTime()
{
    m_nLastEnterGameTime = GameTime();
    CUserDataMgr::SaveLastEnterGameTime(m_nLastEnterGameTime);
}

void Statistics::UpdateUserInfo(eUserInfoType, int)
{
    GameStatus().LoginIfNeeded();
}

void Statistics::UpdatePlayerLevelInfo(const StatisticInfo&)
{
    GameStatus().LoginIfNeeded();
}
