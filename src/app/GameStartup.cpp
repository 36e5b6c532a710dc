#include "app/GameStartup.h"

#include "app/scenes/StartPrivacyLayer.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/CUserDataMgr.h"
#include "platform/Settings.h"

namespace {

void NoteLaunch(CGameStatusMgr& status)
{
    status.m_nFirstLaunch = keys::kFirstEnterZumbo.Read();
    keys::kFirstEnterZumbo.Write(0);
    if (status.m_nFirstLaunch == 1)
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventLaunchFunnel, LaunchStepFirstLaunch, 1);
}

/// The frontier has not been won, so any stars on it come from an attempt that never finished. A save that lost its
/// reached level does not say where the frontier is, and its stars stay.
void ClearFrontierStars(CGameStatusMgr& status)
{
    if (status.GetReachStage() == kMaxStage || !keys::kCurrentStage.IsStored())
        return;
    const int mapStage = status.CaculateCurrentReachBigStage();
    StageRecord& record = *status.GetRecordData(mapStage);
    if (record.StarNum != 0) {
        record.StarNum = 0;
        CUserDataMgr::SaveStageStarNum(mapStage, 0);
    }
}

void LogIn(CGameStatusMgr& status)
{
    if (status.LoginIfNeeded())
        return;
    status.UpdateUseLoginInfo();
    status.DoRequestCashValue();
}

} // namespace

void StartGame()
{
    CGameStatusMgr& status = GameStatus();
    NoteLaunch(status);
    status.DoRequestTime();
    if (Settings::instance()->UsesOnlineParameters())
        status.RequestOnlinePara();
    CUserDataMgr::LoadData();
    ClearFrontierStars(status);
    LogIn(status);
    engine::ReplaceScene(StartPrivacyLayer::createScene());
}
