#pragma once

#include "map/home/HomePart.h"
#include "ui/Guide.h"

/// The short tutorials that introduce a feature on the map where it opens, each once in an installation.
class HomeGuides : public HomePart {
public:
    /// What a guide shows or does besides its steps.
    enum Kind : int { KindNone = -1, KindHidesIcons = 1, KindBuildIsland = 2, KindHonours = 3, KindGreenHouse = 100 };

    using HomePart::HomePart;

    /// Starts the first guide that is due.
    void CheckAndDoGuide();
    /// Runs any guide. False when it has no steps.
    bool Start(const GuideInfo& guide, Kind kind);
    /// Ends the current step, if a guide runs. The last step may open the feature's panel.
    void OverGuideStep(bool longPause = false);
    bool GetGuideStatus() const { return m_CurrentGuide.IsRunning(); }
    void menuSkipCallback();

private:
    void ShowGuide();
    bool PointAtIcon(const StepInfo& step);
    void MarkHonoursIcon();
    void AddBuildIslandButton();
    void AddBuildIslandPicture();
    void menuBuildSceneCallback();
    void OnBackdropTapped();
    void OpenClosingPanel();

    ui::Guide m_CurrentGuide;
    Kind m_iGuideKind = KindNone;
    bool m_bSkyExpressGuide = false;
    bool m_bEndsOnTap = false;
};
