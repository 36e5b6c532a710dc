/*
 * Keeps the state of the weekly turntable: spin power, spins per day, node awards and the prize
 * still owed. Changes go to the member and the user data in the same method, so the two stay in
 * step. The day index is derived from the stored start time and selects the entry that the badge
 * count reads.
 */
#include "core/state/TurntableState.h"

#include <algorithm>

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "core/FeatureStages.h"
#include "core/GameTime.h"
#include "data/Lookup.h"

namespace {

constexpr int kSpinsPerDay = 5;

} // namespace

int TurntableState::GetSpDayIndex() const
{
    return DaysSince(m_nSpStartTime);
}

void TurntableState::AddSpPower()
{
    m_nSpPower = SaturatingAdd(m_nSpPower, 1);
    CUserDataMgr::SaveSpPower(m_nSpPower);
}

void TurntableState::SetSpStartTime(int time)
{
    m_nSpStartTime = time;
    CUserDataMgr::SaveSpStartTime(time);
}

// A start time of 0 marks that no week runs. An owed prize is left alone, so it outlives the
// reset.
void TurntableState::ResetSpPower()
{
    m_nSpPower = 0;
    CUserDataMgr::SaveSpPower(0);
    SetSpStartTime(0);
    for (int day = 0; day < kSpinDays; ++day) {
        m_mapSpDayUse[day] = {};
        CUserDataMgr::SaveSpEverydayUseInfo(day, 0);
        CUserDataMgr::SaveSpEverydayVideoUseInfo(day, 0);
    }
    for (int node = 0; node < kSpinNodes; ++node) {
        m_mapSpNodeAward[node] = 0;
        CUserDataMgr::SaveSpNodeAcquireInfo(node, 0);
    }
}

void TurntableState::AddSpDayUseInfo(int video, int day)
{
    // The day is not range-checked; one without an entry gets a new one starting at zero.
    TwoNumberData& spins = m_mapSpDayUse[day];
    if (video != 0) {
        spins.VideoSpins = SaturatingAdd(spins.VideoSpins, 1);
        CUserDataMgr::SaveSpEverydayVideoUseInfo(day, spins.VideoSpins);
    } else {
        spins.FreeSpins = SaturatingAdd(spins.FreeSpins, 1);
        CUserDataMgr::SaveSpEverydayUseInfo(day, spins.FreeSpins);
    }
}

int TurntableState::GetSpinNodeAwardInfo(int node)
{
    // The lookup adds a missing node with 0, which is why this getter is not const.
    return node >= 0 && node < kSpinNodes ? m_mapSpNodeAward[node] : 1;
}

void TurntableState::SetNodeAwardAcqureInfo(int node)
{
    if (node < 0 || node >= kSpinNodes)
        return;
    m_mapSpNodeAward[node] = 1;
    CUserDataMgr::SaveSpNodeAcquireInfo(node, 1);
}

void TurntableState::SetBigAwardInfo()
{
    m_nSpBigAward = 1;
    CUserDataMgr::SaveBigAwardInfo(1);
}

void TurntableState::AddTotalUseSpTimes()
{
    m_nSpTotalUse = SaturatingAdd(m_nSpTotalUse, 1);
    CUserDataMgr::SaveSpTotalUseTime(m_nSpTotalUse);
}

int TurntableState::CheckPinkTaskNumber() const
{
    // Looking the day up this way adds no entry, and a day without one shows no spins.
    const TwoNumberData* today = FindRecord(m_mapSpDayUse, GetSpDayIndex());
    if (GameStatus().GetReachStage() < kTurntableFromStage || !today)
        return 0;
    // Two free spins and one video spin leave 2. The 64-bit sum keeps large counts from
    // overflowing, and the result stops at 0.
    return std::max(Saturate(std::int64_t{kSpinsPerDay} - today->FreeSpins - today->VideoSpins), 0);
}

void TurntableState::SaveLastEnterSpinTime()
{
    m_nLastEnterSpinTime = GameTime();
    CUserDataMgr::SaveLastEnterSpinTime(m_nLastEnterSpinTime);
}

void TurntableState::SetOwedPrize(int slot, bool coinSpin)
{
    m_nSpOwedPrize = slot;
    m_nSpOwedPrizeByVideo = coinSpin ? 0 : 1;
    CUserDataMgr::SaveSpOwedPrize(m_nSpOwedPrize, m_nSpOwedPrizeByVideo);
}

void TurntableState::ClearOwedPrize()
{
    // Passing true only sets the video mark to 0; with no prize owed it says nothing about a spin.
    SetOwedPrize(kNoOwedPrize, true);
}
