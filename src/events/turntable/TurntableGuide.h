#pragma once

#include "ui/Guide.h"

class PinkAwardLayer;

/// The first visit's tour: the wheel, a free spin, the power bar and the prize list.
class TurntableGuide {
public:
    explicit TurntableGuide(PinkAwardLayer& screen) : m_screen(screen) {}

    void CheckAndDoGuide();
    void OverGuideStep(bool longDelay = false);
    void OnSpinPressed();
    /// Shows the step that has waited for a spin's prize to be taken.
    void Resume();

    bool IsRunning() const { return m_guide.IsRunning(); }
    bool IsAtFirstStep() const { return m_guide.IsAtStep(StepWheel); }
    bool OffersFreeSpin() const { return IsAtFirstStep() || m_guide.IsAtStep(StepSpin); }

private:
    enum Step : int { StepWheel, StepSpin, StepPowerBar, StepOpenPrizeList, StepPrizeList };

    void ShowGuide();
    void LiftSubject();
    void PointAtButton();
    void menuSkipCallback();

    PinkAwardLayer& m_screen;
    ui::Guide m_guide;
};
