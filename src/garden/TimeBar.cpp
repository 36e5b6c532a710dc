/*
 * Builds a progress bar and a label on top of a frame sprite, then turns each later call into a
 * change on one of those two children.
 */
#include "garden/TimeBar.h"

#include "engine/actions/Actions.h"
#include "ui/Labels.h"

using namespace engine;

namespace garden {

TimeBar::TimeBar(const char* frame, const char* fill) : Chainable(frame)
{
    m_pBar = Add<ProgressBar>(fill).At(Center()).Z(2).Tagged(kTagBar);
    m_pTime = ui::AddLabel(*this,
                           {.font = "GreenHouse/GreenHouse_Pot_Progress_Font.fnt",
                            .at = Center() + Vec2(0, 2),
                            .tag = kTagTime,
                            .kerning = -1},
                           "");
}

void TimeBar::SetPercent(float percent)
{
    m_pBar->SetPercent(percent);
}

void TimeBar::RunTo(float percent)
{
    // Returns at once, as the fill moves through an action that runs on the bar.
    m_pBar->Run(ProgressTo(0.5f, percent));
}

void TimeBar::SetText(const std::string& text)
{
    m_pTime->SetText(text);
}

} // namespace garden
