#pragma once

#include "engine/actions/Scheduler.h"

#include <algorithm>
#include <limits>

namespace engine {

inline constexpr double kEndless = std::numeric_limits<double>::infinity();

/// What an Action does, together with the state of one run of it.
class Motion {
public:
    explicit Motion(double seconds) : m_fDuration(std::max(0.0, seconds)) {}
    virtual ~Motion() = default;

    double Duration() const { return m_fDuration; }

    virtual std::unique_ptr<Motion> Clone() const = 0;
    /// Reads the start values. Called again for each repetition.
    virtual void Begin(Node& node) = 0;
    /// Brings the node to `time`, which an easing may put outside the duration. `ends` is set on the last call only.
    /// Any callback may stop the run, which clears its node.
    virtual void Seek(RunningAction& run, double time, bool ends) = 0;

private:
    double m_fDuration;
};

template <class Self>
class CopyableMotion : public Motion {
public:
    using Motion::Motion;

    std::unique_ptr<Motion> Clone() const final { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

/// A motion in two functions: `begin(node)` answers the start state, `apply(node, state, progress)` shows a moment.
template <class BeginFunction, class ApplyFunction>
class SimpleMotion final : public CopyableMotion<SimpleMotion<BeginFunction, ApplyFunction>> {
public:
    SimpleMotion(double seconds, BeginFunction begin, ApplyFunction apply)
        : CopyableMotion<SimpleMotion>(seconds), m_begin(std::move(begin)), m_apply(std::move(apply))
    {
    }

    void Begin(Node& node) override { m_state = m_begin(node); }

    void Seek(RunningAction& run, double time, bool ends) override
    {
        // An instant step happens once, at its end.
        if (ends || this->Duration() > 0) {
            m_apply(*run.node, m_state, ends ? 1.0f : static_cast<float>(time / this->Duration()));
        }
    }

private:
    BeginFunction m_begin;
    ApplyFunction m_apply;
    std::invoke_result_t<BeginFunction&, Node&> m_state{};
};

template <class BeginFunction, class ApplyFunction>
Action MakeChange(double seconds, BeginFunction begin, ApplyFunction apply)
{
    return Action(
        std::make_unique<SimpleMotion<BeginFunction, ApplyFunction>>(seconds, std::move(begin), std::move(apply)));
}

/// A change that needs no start state: `apply(node, progress)`.
template <class ApplyFunction>
Action MakeChange(double seconds, ApplyFunction apply)
{
    return MakeChange(
        seconds, [](Node&) { return nullptr; },
        [apply = std::move(apply)](Node& node, std::nullptr_t, float t) { apply(node, t); });
}

} // namespace engine
