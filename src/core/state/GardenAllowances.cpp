/*
 * Refills the garden's daily allowances and stores changes to them. Seeds, visits and waterings
 * each have a time stamp of their own, so one group can be refilled while the others stand. Each
 * setter updates the member and the save together.
 */
#include "core/state/GardenAllowances.h"

#include <algorithm>

#include "core/CUserDataMgr.h"
#include "core/GameTime.h"

namespace {

// Seeds come for videos only; there is no free share.
constexpr int kDailyVideoSeeds = 5;
/// Free, and as many again for videos.
constexpr int kDailyVisits = 3;
constexpr int kDailyWaterings = 3;

} // namespace

// Counts are replaced, not added to, so what was left yesterday is lost: 2 visits left become 3,
// not 5. Writing the stamp with the counts makes further calls on the same day change nothing.
void GardenAllowances::UpdateGardenFreeData()
{
    const int now = GameTime();
    if (IsNewDaySince(m_nVideoSeedsGetTime)) {
        SaveTodayVideoSeedsLeft(kDailyVideoSeeds);
        SaveTodayVideoSeedsGetTime(now);
    }
    // One stamp covers both the free and the video visits, so they are always refilled together;
    // the waterings below work the same way.
    if (IsNewDaySince(m_nFreeVisitGetTime)) {
        SaveTodayFreeTimeVisit(kDailyVisits);
        SaveTodayFreeVisitGetTime(now);
        SaveTodayVideoVisitTimesLeft(kDailyVisits);
    }
    if (IsNewDaySince(m_nWaterGetTime)) {
        SaveCurrentDayWaterTimeLeft(kDailyWaterings);
        SaveCurrentDayWaterGetTime(now);
        SaveTodayVideoWaterTimesLeft(kDailyWaterings);
    }
}

void GardenAllowances::SaveTodayFreeTimeVisit(int count)
{
    // The clamped value goes to the save as well, so both agree.
    m_nFreeVisitLeft = std::max(count, 0);
    CUserDataMgr::SaveTodayFreeTimeVisit(m_nFreeVisitLeft);
}

void GardenAllowances::SaveCurrentDayWaterTimeLeft(int count)
{
    m_nWaterTimeLeft = count;
    CUserDataMgr::SaveCurrentDayWaterTimeLeft(count);
}

void GardenAllowances::SaveCurrentDayWaterGetTime(int time)
{
    m_nWaterGetTime = time;
    CUserDataMgr::SaveCurrentDayWaterGetTime(time);
}

void GardenAllowances::SaveTodayFreeVisitGetTime(int time)
{
    m_nFreeVisitGetTime = time;
    CUserDataMgr::SaveTodayFreeVisitGetTime(time);
}

void GardenAllowances::SaveTodayVideoSeedsLeft(int count)
{
    m_nVideoSeedsLeft = count;
    CUserDataMgr::SaveTodayVideoSeedsLeft(count);
}

void GardenAllowances::SaveTodayVideoSeedsGetTime(int time)
{
    m_nVideoSeedsGetTime = time;
    CUserDataMgr::SaveTodayVideoSeedsGetTime(time);
}

void GardenAllowances::SaveTodayVideoVisitTimesLeft(int count)
{
    m_nVideoVisitLeft = count;
    CUserDataMgr::SaveTodayVideoVisitTimeLeft(count);
}

void GardenAllowances::SaveTodayVideoWaterTimesLeft(int count)
{
    m_nVideoWaterLeft = count;
    CUserDataMgr::SaveTodayVideoWaterTimes(count);
}
