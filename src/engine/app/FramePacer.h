#pragma once

#include "engine/app/Director.h"

namespace engine {

/// Turns the time that really passes, on a display of any rate, into fixed steps.
class FramePacer {
public:
    static constexpr int kMostStepsAFrame = 4;

    /// Forgets the time up to `now`.
    void Restart(double now)
    {
        m_fLast = now;
        m_fOwed = 0;
    }

    int StepsDue(double now)
    {
        m_fOwed = std::min<double>(m_fOwed + (now - m_fLast) * kStepsPerSecond, kMostStepsAFrame);
        m_fLast = now;
        // Rounding keeps a 60 Hz display at one step a frame, in spite of jitter.
        const int steps = std::max(0, static_cast<int>(std::lround(m_fOwed)));
        m_fOwed -= steps;
        return steps;
    }

private:
    double m_fLast = 0;
    double m_fOwed = 0;
};

} // namespace engine
