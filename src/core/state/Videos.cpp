/*
 * Meters rewarded videos: it counts those watched today, enforces the daily limits and the wait
 * between two videos, and starts the counts again on a new day. CheckDayVideo does that reset and
 * has to run before the counts are read; two of the query methods call it themselves. The award
 * boxes have a separate daily reset, and the player's total is not reset here.
 */
#include "core/state/Videos.h"

#include <algorithm>
#include <cstdint>

#include "base/Random.h"
#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/CUserDataMgr.h"
#include "core/GameTime.h"

namespace {

constexpr int kVideoGiftKinds = 4;

} // namespace

void Videos::CheckDayVideo()
{
    if (!IsNewDaySince(m_nVideoTime))
        return;
    m_nVideoTime = GameTime();
    CUserDataMgr::SaveVideoTime();
    // Written directly rather than through SaveTodayVideoLife, which would also start the
    // cooldown. The cooldown times survive the reset, so a video watched just before midnight
    // still delays the next one.
    m_nVideoLife = 0;
    CUserDataMgr::SaveVideoLife(0);
    m_nVideoMoney = 0;
    CUserDataMgr::SaveVideoMoney(0);
    SaveTodayOtherVideoMoney(0);
    m_nCurrentVideoIndex = Random().Below(kVideoGiftKinds);
    CUserDataMgr::SaveCurrentVideoIndex(m_nCurrentVideoIndex);
    SetTodayVideoAwardGetStatus(0);
}

// Takes the new count, not an increment, and starts the wait for the next life video.
void Videos::SaveTodayVideoLife(int count)
{
    m_nVideoLife = count;
    CUserDataMgr::SaveVideoLife(count);
    m_nThisVideoLifeTime = GameTime();
    CUserDataMgr::SaveThisVideoLifeTime();
}

void Videos::SaveTodayVideoMoney(int count)
{
    m_nVideoMoney = count;
    CUserDataMgr::SaveVideoMoney(count);
    m_nThisVideoMoneyTime = GameTime();
    CUserDataMgr::SaveThisVideoMoneyTime();
}

void Videos::SaveTodayOtherVideoMoney(int count)
{
    m_nOtherVideoMoney = count;
    CUserDataMgr::SaveOtherVideoMoney(count);
}

void Videos::SetTodayVideoAwardGetStatus(int status)
{
    m_nCurrentVideoGetStatus = status;
    CUserDataMgr::SaveCurrentVideoGetStatus(status);
}

bool Videos::CheckTodayVideoAwardComplete() const
{
    // Does not check for a new day itself, so yesterday's counts still apply until CheckDayVideo
    // has run.
    return m_nVideoLife >= m_nLifeVideoLimit && m_nVideoMoney >= m_nMoneyVideoLimit;
}

bool Videos::CheckHaveVideoCanAward()
{
    CheckDayVideo();
    if (CJniCALLMgr::instance()->SendAdsEvent(AdsEventVideoReady) != kVideoReady)
        return false;
    // Lives and coins have separate limits and waits, and one of them being open is enough. At 119
    // seconds the wait still holds; at 120 it is over.
    const bool life = m_nVideoLife < m_nLifeVideoLimit && SecondsSince(m_nThisVideoLifeTime) >= kVideoCooldown;
    const bool coins = m_nVideoMoney < m_nMoneyVideoLimit && SecondsSince(m_nThisVideoMoneyTime) >= kVideoCooldown;
    return life || coins;
}

int Videos::CheckTodayLeftVideoTimesNumber()
{
    CheckDayVideo();
    // Two life and three coin videos leave 5 + 10 - 2 - 3 = 10. Neither the cooldown nor whether a
    // video is ready plays a part.
    return std::max(Saturate(std::int64_t{m_nLifeVideoLimit} + m_nMoneyVideoLimit - m_nVideoLife - m_nVideoMoney), 0);
}

void Videos::SaveLastFreeVideoTime(int time)
{
    m_nLastFreeVideoTime = time;
    CUserDataMgr::SaveLastFreeVideoTime(time);
}

void Videos::SaveTodayUseFreeVideoTimes(int count)
{
    m_nTodayFreeVideoTimes = count;
    CUserDataMgr::SaveTodayUseFreeVideoTimes(count);
}

void Videos::VerifyTodayAwardBoxUseInfo()
{
    // The count is kept only when the stored time is earlier on the same day; an elapsed time of
    // zero or less resets it too.
    if (SecondsSince(m_nLastAwardBoxUseTime) > 0 && !IsNewDaySince(m_nLastAwardBoxUseTime))
        return;
    m_nTodayAwardBoxUseTimes = 0;
    CUserDataMgr::SaveTodayAwardBoxUseTimesInGame(0);
    m_nLastAwardBoxUseTime = GameTime();
    CUserDataMgr::SaveLastUseAwardBoxTime();
}

void Videos::AddTodayAwardBoxUseTimes()
{
    m_nTodayAwardBoxUseTimes = SaturatingAdd(m_nTodayAwardBoxUseTimes, 1);
    CUserDataMgr::SaveTodayAwardBoxUseTimesInGame(m_nTodayAwardBoxUseTimes);
}

void Videos::AddNewPlayTotalVideoTimes()
{
    m_nPlayerTotalVideoTimes = SaturatingAdd(m_nPlayerTotalVideoTimes, 1);
    CUserDataMgr::SavePlayerTotalVideoTimes(m_nPlayerTotalVideoTimes);
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventTotal, DozaTotalVideos, m_nPlayerTotalVideoTimes);
    GameStatus().LoginIfNeeded();
}
