/*
 * Each setter changes its field in memory and saves it in the same call.
 */
#include "core/state/Preferences.h"

#include "core/CUserDataMgr.h"

void Preferences::SaveGameSpeedTime(float speed)
{
    m_fSpeedTime = speed;
    CUserDataMgr::SaveGameSpeedInfo(speed);
}

void Preferences::SaveSpeedScaleFlag()
{
    m_nSpeedTimeFlag = 1;
    CUserDataMgr::SaveGameSpeedFlag(1);
}
