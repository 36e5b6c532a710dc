/*
 * Keeps the failure counts in the game status and, separately, sends the failure events to the
 * Java side, each part with its own conditions.
 */
#include "panels/failure/FailureStats.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"

namespace panels {

void RecordFailure()
{
    CGameStatusMgr& status = GameStatus();
    // The frontier count comes before the check of the game type, so it grows in every type. The
    // two counts below belong to the main game.
    if (status.GetReachStage() == status.GetCurrentStage())
        status.AddNewestLevelFailureTimes();
    if (status.m_nGameType != GameTypeMain)
        return;

    status.AddFailure();
    if (const HardLevel* hard = FindHardLevel(status.GetCurrentStage()))
        status.AddHardFailure(hard->number);
}

void ReportFailure()
{
    constexpr int kAdsFromStage = 6;
    constexpr int kPlaceFailurePanel = 9;
    const CGameStatusMgr& status = GameStatus();
    CJniCALLMgr& java = *CJniCALLMgr::instance();

    // Goes by the furthest level reached: a player who has reached level 6 and replays level 2 is
    // still included.
    if (status.GetReachStage() >= kAdsFromStage) {
        java.SendFireBaseEvent(FireBaseEventVideoOffer, kPlaceFailurePanel);
        java.SendAdsEvent(AdsEventInterstitial);
    }
    // No lost life is reported while unlimited lives are in use.
    if (status.m_nUseUnlimitedHealth != 1)
        java.SendFireBaseEvent(FireBaseEventLives, LifeLost, 1);
    if (status.m_nGameType == GameTypeMain) {
        java.SendAdsEvent(AdsEventLevelStage, LevelStageFailed, status.GetCurrentStage());
        java.SendFireBaseEvent(FireBaseEventLevelResult, LevelResultFailed, status.GetCurrentStage());
    }
}

} // namespace panels
