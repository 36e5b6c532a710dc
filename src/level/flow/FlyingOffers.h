#pragma once

#include "engine/text/Label.h"
#include "level/LevelOwner.h"

/// The cash balance in a level, and the red envelopes and gifts that cross the newest one.
class FlyingOffers : public LevelOwner {
public:
    explicit FlyingOffers(LevelContext& level);

    void ShowRedEnvelopBtn();
    /// Once a second: starts an offer if it is time for one.
    void OfferIfDue();
    void ShowFlyingRed();
    void ShowFlyingGift();
    /// The envelope panel's answer.
    void NotifyGameRedOK(bool claimed, float amount);

private:
    void Launch(int movement, engine::Callback<> onTap);
    void FlyLeg(engine::Node& offer, engine::Vec2 to);
    void EndLeg(engine::Node& offer);
    void menuClickFlyingRedCallback();
    void menuClickFlyingGiftCallback();
    void ShowMoneyFlyUp(float amount);
    void ShowBalance();

    engine::Handle<engine::Label> m_pRedMoneyLabel;
    int m_nLastFlyingTime; ///< The pause before the next offer counts from here.
    int m_nFlyingShowTime = 0;
    int m_nFlyingOfferCount = 0;
    bool m_bRedGot = false;
    int m_nFlyingGiftKind = SpecialKind::ColorBall; ///< Of the opened gift.
};
