/*
 * Hands out what a new day brings. Each award keeps a time stamp; a check compares it with now,
 * and the matching Save or Set method writes the new stamp to memory and to CUserDataMgr together.
 * The daily award goes by the server's time, the other stamps by GameTime(). Checks that depend on
 * a stamp must run before it is renewed.
 */
#include "core/state/DailyRewards.h"

#include <algorithm>
#include <cstdint>

#include "base/CGamePublic.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/CUserDataMgr.h"
#include "core/FeatureStages.h"
#include "core/GameTime.h"
#include "platform/Settings.h"

namespace {

/// An entry time up to this one, in 2001, was never really stamped.
constexpr std::uint32_t kEarliestEntry = 1000000000;
/// The days away from which each come-back tier applies.
constexpr int kBackAwardDays[] = {4, 8, 16, 31};

// Reads the 32 bits as unsigned, so a time past 2038, negative as an int, still counts as later:
// -1 becomes 4294967295.
std::int64_t AsUnsigned(int time)
{
    return static_cast<std::uint32_t>(time);
}

} // namespace

int DailyRewards::MidnightsSinceDailyAward() const
{
    const int serverTime = GameStatus().m_nServerTime;
    if (serverTime == GameClock::kNoServerTime)
        return 0;
    // Unlike everywhere else, the very second of midnight still belongs to the old day.
    const std::int64_t pastMidnight =
        AsUnsigned(serverTime) - AsUnsigned(m_nDailyAwardTime) - CGamePublic::SecondsToMidnight(m_nDailyAwardTime);
    // One second past midnight gives 0 / 86400 + 1 = 1, and so does 86400; 86401 gives 2.
    return pastMidnight <= 0 ? 0 : static_cast<int>((pastMidnight - 1) / kSecondsPerDay + 1);
}

bool DailyRewards::CheckIfShowDailyAward() const
{
    // The first award needs no server time. After it, a missing server time counts as no midnight
    // passed, and nothing is due.
    return m_nDailyAward == 0 || MidnightsSinceDailyAward() > 0;
}

int DailyRewards::CheckAndHandleDailyAward()
{
    if (!CheckIfShowDailyAward())
        return 0;

    // After day 7 the cycle starts again at day 1 however long the gap was, so no streak can be
    // lost there.
    const bool midCycle = m_nDailyAward >= 1 && m_nDailyAward < kDailyAwardDays;
    const bool streakLost = midCycle && MidnightsSinceDailyAward() > 1;
    const int day = midCycle && !streakLost ? m_nDailyAward + 1 : 1;
    // Must come before the save below: a lost streak is reported with the old day that it had
    // reached.
    if (streakLost)
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventDailyAward, DailyAwardStreakLost, m_nDailyAward);
    else
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventDailyAward, DailyAwardGranted, day);
    SaveDailyAwardInfo(day);

    const int serverTime = GameStatus().m_nServerTime;
    // Only the first award can get here without a server time; it is stamped from the game's
    // clock.
    SaveLastDailyAwardTime(serverTime == GameClock::kNoServerTime ? GameTime() : serverTime);
    GameStatus().LoginIfNeeded();
    return 1;
}

void DailyRewards::SaveDailyAwardInfo(int day)
{
    m_nDailyAward = day;
    CUserDataMgr::SaveDailyAwardInfo(day);
}

void DailyRewards::SaveLastDailyAwardTime(int time)
{
    m_nDailyAwardTime = time;
    CUserDataMgr::SaveLastAwardTime(time);
}

void DailyRewards::SaveEnterDaily()
{
    m_nFirstDaily = 1;
    CUserDataMgr::SaveFirstDaily(1);
}

int DailyRewards::CheckAndHandleBackAward()
{
    // Measured before the stamp is renewed on the next line, which would leave no absence to
    // reward.
    const int daysAway = AsUnsigned(m_nLastEnterTime) > kEarliestEntry ? DaysSince(m_nLastEnterTime) : 0;
    m_nLastEnterTime = GameTime();
    CUserDataMgr::SaveEnterGameThisTime();

    // The tier is the number of thresholds reached: 10 days reach 4 and 8, which makes tier 2, and
    // 31 days make tier 4.
    const auto tier = std::ranges::count_if(kBackAwardDays, [daysAway](int days) { return daysAway >= days; });
    if (tier == 0)
        return kNoBackAward;
    m_nBackAwardDays = daysAway;
    return static_cast<int>(tier);
}

bool DailyRewards::CheckIfShowUpdate() const
{
    // Either version being unknown means no prompt, as there is nothing to compare.
    const int stable = GameStatus().m_nStableVersion;
    if (stable == kUnknownVersion || !Settings::instance()->UsesOnlineParameters())
        return false;
    const int installed = CJniCALLMgr::instance()->SendAdsEvent(AdsEventInstalledVersion);
    return installed != kUnknownVersion && installed < stable;
}

void DailyRewards::SaveCurrentSkyExpressIndex(int index)
{
    m_nSkyExpressIndex = index;
    CUserDataMgr::SaveCurrentSkyExpressIndex(index);
}

void DailyRewards::SaveCurrentSkyExpressGenerateTime()
{
    m_nSkyExpressTime = GameTime();
    CUserDataMgr::SaveCurrentSkyExpressGenerateTime();
}

void DailyRewards::StartSkyExpress()
{
    // Back to the first index with a fresh stamp, so CheckSkyExpressAutoShow() stays false until
    // IsNewDaySince() sees the next day.
    SaveCurrentSkyExpressIndex(0);
    SaveCurrentSkyExpressGenerateTime();
}

bool DailyRewards::CheckSkyExpressAutoShow() const
{
    return IsNewDaySince(m_nSkyExpressTime);
}

int DailyRewards::CheckSkyExpressNumber() const
{
    return GameStatus().GetReachStage() >= kSkyExpressFromStage && CheckSkyExpressAutoShow() ? 1 : 0;
}

bool DailyRewards::CheckCanZeluAward() const
{
    return IsNewDaySince(m_nLastZeluAwardTime);
}

void DailyRewards::SetLastZeluAwardTime()
{
    m_nLastZeluAwardTime = GameTime();
    CUserDataMgr::SaveLastZeluAwardTime(m_nLastZeluAwardTime);
}
