#pragma once

#include "ui/Guide.h"

class ShopLayer;

/// The tour of the player's first visit to the shop.
class ShopGuide {
public:
    explicit ShopGuide(ShopLayer& shop) : m_shop(shop) {}

    /// If the guide is due, blocks touches for a second and then starts it.
    void Prepare();
    /// Starts it now, if it is due.
    void CheckAndDoGuide();
    /// Ends the step that is shown; the next one follows at once, or after a pause if `slow`.
    void OverGuideStep(bool slow);
    void menuSkipCallback();

private:
    static bool CheckGuide();
    /// A step that a tap ends, or one that points at More Offers.
    void ShowGuide();

    ShopLayer& m_shop;
    ui::Guide m_guide;
};
