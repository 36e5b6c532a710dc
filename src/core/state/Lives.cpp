/*
 * Keeps a stock of lives that refills with time and is set aside during an unlimited period.
 * Recovery is not counted by a timer but worked out from m_nHealthRecoverTime whenever
 * RecoverLives runs, so that start must be right before each call. SpendLife and TickLives
 * therefore correct it first.
 */
#include "core/state/Lives.h"

#include <algorithm>
#include <cstdint>

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "core/GameTime.h"

bool Lives::UpdateAndCheckHealth()
{
    // Copied here for the coming attempt; TickLives leaves the copy alone when the period runs
    // out.
    m_bUnlimitedHealthOn = m_nUseUnlimitedHealth == 1;
    if (m_bUnlimitedHealthOn)
        return true;
    RecoverLives();
    return m_nHealth >= 1;
}

void Lives::RecoverLives()
{
    // Whole lives only: 4000 seconds give 2, and the start then moves to now, so the other 400 are
    // not carried over.
    const std::int64_t recovered = SecondsSince(m_nHealthRecoverTime) / kSecondsPerLife;
    if (recovered < 1 || m_nHealth >= kMaxLives)
        return;
    SaveCurrentHealth(SaturatingAdd(m_nHealth, recovered));
    SaveHealthRecoverTime(GameTime());
}

void Lives::SpendLife()
{
    // RecoverLives does not move the start while the set is full. Without this stamp the old start
    // would give the spent life straight back at the next check.
    if (m_nHealth >= kMaxLives)
        SaveHealthRecoverTime(GameTime());
    RecoverLives();
    SaveCurrentHealth(std::max(SaturatingAdd(m_nHealth, -1), 0));
}

LivesCountdown Lives::TickLives()
{
    using Kind = LivesCountdown::Kind;
    if (m_nUseUnlimitedHealth == 1) {
        const std::int64_t left = m_nUnlimitedHealthLastTime - SecondsSince(m_nUnlimitedHealthStartTime);
        if (left > 0)
            return {Kind::Unlimited, m_nHealth, Saturate(left)};
        SaveUseUliimitedHealth(0);
        m_nHealthRecoverTime = GameTime();
        return {Kind::Ending, m_nHealth, 0};
    }

    // A start 600 seconds ahead would otherwise show 2400 seconds until the next life.
    if (SecondsSince(m_nHealthRecoverTime) < 0)
        SaveHealthRecoverTime(GameTime());
    RecoverLives();
    if (m_nHealth >= kMaxLives)
        return {Kind::Full, m_nHealth, 0};
    return {Kind::Recovering, m_nHealth, Saturate(kSecondsPerLife - SecondsSince(m_nHealthRecoverTime))};
}

void Lives::GrantUnlimitedHealth(int seconds)
{
    // A new grant replaces a running period, so any time left is not added.
    SaveUseUliimitedHealth(1);
    SaveUlimitedHealthStartTime(GameTime());
    SaveUnlimitedHealthLastTime(seconds);
}

void Lives::SaveCurrentHealth(int lives)
{
    // Only the upper end is capped here; SpendLife keeps its own result from falling below 0.
    m_nHealth = std::min(lives, kMaxLives);
    if (m_nHealth == 0 && GameStatus().GetReachStage() >= Statistics::kHabitsFromStage)
        GameStatus().AddTestGiftHealthToZERO(1);
    CUserDataMgr::SaveCurrentHealth(m_nHealth);
}

void Lives::SaveUseUliimitedHealth(int flag)
{
    m_nUseUnlimitedHealth = flag;
    if (flag == 1)
        SaveCurrentHealth(kMaxLives);
    CUserDataMgr::SaveUseUlimitedHealthFlag(flag);
}

void Lives::SaveHealthRecoverTime(int time)
{
    m_nHealthRecoverTime = time;
    CUserDataMgr::SaveHealthRecoverTime(time);
}

void Lives::SaveUnlimitedHealthLastTime(int seconds)
{
    m_nUnlimitedHealthLastTime = seconds;
    CUserDataMgr::SaveUlimitedHealthTotalLast(seconds);
}

void Lives::SaveUlimitedHealthStartTime(int time)
{
    m_nUnlimitedHealthStartTime = time;
    CUserDataMgr::SaveUlimitedHealthStartTime(time);
}
