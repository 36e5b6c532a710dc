#pragma once

#include "map/home/HomePart.h"

#include <vector>

/// The panels that open by themselves on arrival, one after another: update, welcome back, sign-in and new offers.
/// After the last come the guides, and then the map is told.
class HomePopups : public HomePart {
public:
    using HomePart::HomePart;

    /// Looks once a second until nothing is left.
    void Start();
    /// Opens the next panel that is due, if the one before has gone.
    void PackShowSheduler();

    void ShowDailyAward(void (GameUILayer::*onClosed)(), int hideReason);
    /// Opens the sign-in reward if it is due, outside the chain.
    void CheckAndShowDailyAward();

    /// The offers that have just started and are still to be presented.
    std::vector<int> m_PendingOffers;

private:
    // Each answers whether the chain has to stop at it.
    bool OfferUpdate();
    bool WelcomeBack();
    bool SignIn();

    void PresentOffer();
    void Finish();
    bool IsOpen(int tag) const;
    bool IsOfferOpen() const;
};
