/*
 * Combines actions into larger ones that are actions themselves and so can be nested. Series plays
 * steps in turn and serves Sequence, Repeat and Forever; Together plays parts side by side;
 * Retimed bends the clock of one inner action for Speed and Ease. The factories work out the total
 * duration up front, and the scheduler or an enclosing motion then calls Begin once per pass,
 * followed by Seek with the time since that start. Begin must come first, because it resets the
 * progress that Seek builds on.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/Motion.h"

namespace engine {
namespace {

/// Plays `count` steps one after another, going round the list as often as that takes.
class Series final : public CopyableMotion<Series> {
public:
    Series(std::vector<Action> steps, double count, double seconds)
        : CopyableMotion(seconds), m_vecSteps(std::move(steps)), m_fCount(count)
    {
    }

    void Begin(Node&) override
    {
        m_nDone = 0;
        m_fStepStart = 0;
        m_bStepBegun = false;
    }

    // One call can finish several steps: with steps of 0.5 s and 1 s, a first call at 0.6 ends the
    // first, then begins the second and shows it at 0.1. A step may stop the run, so the node is
    // tested again on every round.
    void Seek(RunningAction& run, double time, bool ends) override
    {
        while (run.node && m_nDone < m_fCount) {
            // An empty list comes with a count of 0, so the loop is not entered and the modulo
            // never divides by zero.
            const Action& step = m_vecSteps[m_nDone % m_vecSteps.size()];
            // Begun only when its turn comes, so the step reads the start values that the steps
            // before it left behind.
            if (!std::exchange(m_bStepBegun, true)) {
                step->Begin(*run.node);
            }
            // The last step ends only with the whole, so an easing can overshoot through it.
            const double stepTime = time - m_fStepStart;
            const bool stepEnds = ends || (m_nDone + 1 < m_fCount && HasReached(stepTime, step->Duration()));
            // HasReached lets a step end a hair early, which would give the next one a time just
            // below 0. Only the very first step may see a negative time, so that an easing can
            // undershoot it.
            step->Seek(run, m_nDone > 0 ? std::max(0.0, stepTime) : stepTime, stepEnds);
            if (!stepEnds) {
                return;
            }
            ++m_nDone;
            m_fStepStart += step->Duration();
            m_bStepBegun = false;
            // Its start would never move past `time`, and the loop would not come to an end.
            if (m_fCount == kEndless && step->Duration() == 0) {
                return; // Something instant that repeats for ever happens once a frame.
            }
        }
    }

private:
    std::vector<Action> m_vecSteps;
    double m_fCount;
    std::size_t m_nDone = 0;
    double m_fStepStart = 0;
    bool m_bStepBegun = false;
};

// Plays its parts at the same time, each from the common start; shorter parts end early and are
// then left alone.
class Together final : public CopyableMotion<Together> {
public:
    Together(std::vector<Action> parts, double seconds) : CopyableMotion(seconds), m_vecParts(std::move(parts)) {}

    void Begin(Node& node) override
    {
        m_vecEnded.assign(m_vecParts.size(), false);
        for (const Action& part : m_vecParts) {
            part->Begin(node);
        }
    }

    void Seek(RunningAction& run, double time, bool ends) override
    {
        for (std::size_t i = 0; i < m_vecParts.size() && run.node; ++i) {
            const Action& part = m_vecParts[i];
            if (!m_vecEnded[i]) {
                // A part as long as the whole waits for `ends`, so an easing can overshoot through
                // it. Once set, the flag keeps the part from being sought again after its last
                // call.
                m_vecEnded[i] = ends || (part->Duration() < Duration() && HasReached(time, part->Duration()));
                part->Seek(run, time, m_vecEnded[i]);
            }
        }
    }

private:
    std::vector<Action> m_vecParts;
    std::vector<bool> m_vecEnded;
};

/// Plays an action against a clock of its own.
class Retimed final : public CopyableMotion<Retimed> {
public:
    Retimed(Action inner, double seconds, std::function<double(double)> clock)
        : CopyableMotion(seconds), m_inner(std::move(inner)), m_clock(std::move(clock))
    {
    }

    void Begin(Node& node) override { m_inner->Begin(node); }

    void Seek(RunningAction& run, double time, bool ends) override
    {
        // The end ignores the clock and lands on the inner action's full duration, whatever the
        // curve gives for 1.
        m_inner->Seek(run, ends ? m_inner->Duration() : m_clock(time), ends);
    }

private:
    Action m_inner;
    std::function<double(double)> m_clock;
};

} // namespace

Action Sequence(std::vector<Action> steps)
{
    double seconds = 0;
    for (const Action& step : steps) {
        seconds += step->Duration();
    }
    const auto count = static_cast<double>(steps.size());
    return Action(std::make_unique<Series>(std::move(steps), count, seconds));
}

Action Parallel(std::vector<Action> parts)
{
    double seconds = 0;
    for (const Action& part : parts) {
        seconds = std::max(seconds, part->Duration());
    }
    return Action(std::make_unique<Together>(std::move(parts), seconds));
}

Action Repeat(Action action, int times)
{
    // A count of zero or less gives an action of no duration whose Series never plays a step.
    const double seconds = times > 0 ? action->Duration() * times : 0;
    return Action(std::make_unique<Series>(ActionList(std::move(action)), times, seconds));
}

Action Forever(Action action)
{
    return Action(std::make_unique<Series>(ActionList(std::move(action)), kEndless, kEndless));
}

Action Speed(Action action, float rate)
{
    // At rate 2, an action of 3 s takes 1.5 s, and after 1 s it is shown at 2 s. A rate of zero or
    // less makes it endless.
    const double seconds = rate > 0 ? action->Duration() / rate : kEndless;
    return Action(std::make_unique<Retimed>(std::move(action), seconds, [rate](double time) { return time * rate; }));
}

Action Ease(Action action, std::function<float(float)> curve)
{
    const double seconds = action->Duration();
    // Progress means nothing here: time / seconds would be 0 / 0 for an instant action and stay at
    // 0 for an endless one.
    if (seconds == 0 || seconds == kEndless) {
        return action;
    }
    return Action(
        std::make_unique<Retimed>(std::move(action), seconds, [curve = std::move(curve), seconds](double time) {
            // Only what goes into the curve is clamped; what comes out may leave 0 to 1 and
            // overshoot. For t * t over 2 s, a time of 1 gives progress 0.5, then 0.25, and so an
            // inner time of 0.5 s.
            return curve(std::clamp(static_cast<float>(time / seconds), 0.0f, 1.0f)) * seconds;
        }));
}

} // namespace engine
