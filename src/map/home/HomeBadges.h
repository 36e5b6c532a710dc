#pragma once

#include "map/home/HomePart.h"

/// Keeps the icons' countdowns, red dots and highlights current.
class HomeBadges : public HomePart {
public:
    using HomePart::HomePart;

    /// The countdowns and the dots.
    void Start();
    /// The highlights wait for the pop-ups to end.
    void StartHighlights();

    /// Does nothing while the icons are hidden.
    void TimeShowSheduler();

    /// Today's spins that are left, of five.
    static int GetPinkCanRotate();

private:
    void UpdateSkyArenaTimeShow();
    void UpdateLightSkyTimeShow();
    void UISystemIconNumberCheckSheduler();
    void UpdateIconsSheduler();
    void HighlightSkyExpress();
    void HighlightEvents();
    void HighlightPiggy();
};
