#pragma once

#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"

namespace garden {

/// A bar in its frame, with the time left written across it.
class TimeBar : public engine::Chainable<TimeBar, engine::Sprite> {
public:
    static constexpr int kTagBar = 101;
    static constexpr int kTagTime = 102;

    TimeBar(const char* frame, const char* fill);

    void SetPercent(float percent);
    /// Gets there in half a second.
    void RunTo(float percent);
    void SetText(const std::string& text);

private:
    engine::Handle<engine::ProgressBar> m_pBar;
    engine::Handle<engine::Label> m_pTime;
};

} // namespace garden
