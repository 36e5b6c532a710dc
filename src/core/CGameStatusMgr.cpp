#include "core/CGameStatusMgr.h"

#include "base/Random.h"
#include "base/Saturate.h"
#include "core/GameTime.h"

CGameStatusMgr::CGameStatusMgr()
{
    const int now = GetLocalTime();
    Random().Reseed(static_cast<std::uint32_t>(now));

    // Only the developer modes that load no save see these: each is a state worth trying a screen in.
    m_nHealthRecoverTime = now;
    m_nUnlimitedHealthStartTime = now;
    m_nDailyAwardTime = SaturatingAdd(now, -kSecondsPerDay);
    m_nSpStartTime = SaturatingAdd(now, -(kSpinDays - 1) * kSecondsPerDay);
}
