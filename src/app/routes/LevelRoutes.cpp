/*
 * Opens the level and its loading screens, and passes the answers of other screens to the part of
 * the running level that deals with them. Those answers go through OfRunningLevel, so one that
 * comes while no level is running is dropped without effect.
 */
#include "ui/routes/LevelRoutes.h"

#include "level/GameLayer.h"
#include "level/flow/ContinueOffer.h"
#include "level/flow/FlyingOffers.h"
#include "level/flow/LevelExit.h"
#include "level/flow/LoadingLayer.h"
#include "level/flow/SettingsRow.h"
#include "ui/Screen.h"

namespace routes {
namespace {

/// An owner of the level on the screen; null when there is none.
template <class Owner>
Owner* OfRunningLevel()
{
    // The layer may exist without running, so both are tested before Level() is touched.
    GameLayer* layer = GameLayer::p_sGameLayer;
    return layer && layer->IsRunning() ? &layer->Level().Get<Owner>() : nullptr;
}

} // namespace

void GoToLevel()
{
    engine::ReplaceScene(GameLayer::createScene());
}

void GoToLoading()
{
    engine::ReplaceScene(LoadingLayer::createScene());
}

void OpenLoading(engine::Node& parent, int z, int tag, LoadingTarget target)
{
    // The target is set on the layer that Open returns, so it is not yet known while that layer is
    // being made.
    ui::Open<LoadingLayer>(parent, z, tag).SetJumpFlag(target);
}

void OpenVisitLoading(engine::Node& parent, int z, int tag, VisitPayment payment)
{
    ui::Open<LoadingLayer>(parent, z, tag).SetFreeVisitFromTag(payment);
}

void NotifyContinue(bool accepted, int bonusIndex)
{
    if (auto* offer = OfRunningLevel<ContinueOffer>())
        offer->NotifyContinue(accepted, bonusIndex);
}

void NotifyResume()
{
    if (auto* settings = OfRunningLevel<SettingsRow>())
        settings->NotifyResume();
}

void NotifyGameRedOK(bool claimed, float amount)
{
    if (auto* offers = OfRunningLevel<FlyingOffers>())
        offers->NotifyGameRedOK(claimed, amount);
}

void BackMainMenuCallBack()
{
    if (auto* exit = OfRunningLevel<LevelExit>())
        exit->BackMainMenuCallBack();
}

} // namespace routes
