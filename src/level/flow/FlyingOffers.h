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
    /// What an offer does at the end of each stretch of its flight.
    using LegEnd = void (FlyingOffers::*)(engine::Node& offer);

    void Launch(int movement, engine::Callback<> onTap, LegEnd legEnd);
    void FlyLeg(engine::Node& offer, engine::Vec2 to, LegEnd legEnd);
    void RedMoveOverCallBack(engine::Node& offer) { EndLeg(offer, &FlyingOffers::RedMoveOverCallBack); }
    void GiftMoveOverCallBack(engine::Node& offer) { EndLeg(offer, &FlyingOffers::GiftMoveOverCallBack); }
    /// Flies on until the offer has been up long enough, then takes it away.
    void EndLeg(engine::Node& offer, LegEnd legEnd);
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
