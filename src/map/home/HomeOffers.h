#pragma once

#include "map/home/HomeIcons.h"
#include "map/home/OfferRules.h"
#include "shop/packs/GiftPacks.h"

/// The icons of the three families of timed packs. This edition's overlay does not call their builders.
class HomeOffers : public HomePart {
public:
    using HomePart::HomePart;

    // Each starts its offer if that is due, and builds the icon if one runs. A new offer joins the pop-ups.
    void CheckAndShowNewPlayerAward();
    void CheckAndShowBigScaleAward();
    void CheckAndShowSpecialAwardGift();

    void ShowPanel(int pack);
    /// Also removes the icon of an offer that has ended.
    void UpdateCountdowns();
    void UpdateHighlights();
    /// Marks the icon of a one-day offer once half of it, or all but an hour, has passed.
    static void HighlightLastDay(engine::Node& icon, std::int64_t secondsLeft);

private:
    HomeIcons::Icon& IconOf(packs::Family family);
    void Apply(packs::Family family, const offers::Decision& decision, const HomeIcons::Look& look,
               engine::Callback<> onTap);

    void NewPlayerCallBack();
    void BigSaleCallBack();
    void GeneralSpecialOfferCallBack();
};
