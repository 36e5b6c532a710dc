/*
 * Turns curves into easings by handing them to Ease, which bends an action's clock but keeps its
 * duration. The curves are shaped for the start of a motion, so the In functions mostly pass them
 * on as they are, while EaseEnd and EaseBothEnds mirror them for the other variants.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/Curves.h"

namespace engine {
namespace {

template <class Curve>
Action EaseEnd(Action action, Curve in)
{
    return Ease(std::move(action), [in](float t) { return curves::Out(in, t); });
}

template <class Curve>
Action EaseBothEnds(Action action, Curve in)
{
    return Ease(std::move(action), [in](float t) { return curves::InOut(in, t); });
}

// An exponent above 1 starts slowly, one between 0 and 1 starts fast, and 1 changes nothing.
auto Power(float exponent)
{
    return [exponent](float t) { return std::pow(t, exponent); };
}

// Binds the period, as Ease and the mirroring helpers call a curve with progress alone. A period
// of zero or less falls back to 0.3 in the curve.
auto Elastic(float period)
{
    return [period](float t) { return curves::Elastic(t, period); };
}

} // namespace

Action EaseIn(Action action, float rate)
{
    return Ease(std::move(action), Power(rate));
}

Action EaseOut(Action action, float rate)
{
    // Takes the inverse power, not the mirrored curve: at rate 2, progress 0.25 becomes 0.5, where
    // mirroring would give 0.4375.
    return Ease(std::move(action), Power(1 / rate));
}

Action EaseInOut(Action action, float rate)
{
    // At rate 2, progress 0.25 becomes 0.125 and 0.75 becomes 0.875, so the halves meet at 0.5.
    return EaseBothEnds(std::move(action), Power(rate));
}

Action SineIn(Action action)
{
    return Ease(std::move(action), curves::Sine);
}

Action SineOut(Action action)
{
    return EaseEnd(std::move(action), curves::Sine);
}

Action SineInOut(Action action)
{
    return EaseBothEnds(std::move(action), curves::Sine);
}

Action CubicIn(Action action)
{
    return Ease(std::move(action), curves::Cubic);
}

Action CubicOut(Action action)
{
    return EaseEnd(std::move(action), curves::Cubic);
}

Action CubicInOut(Action action)
{
    return EaseBothEnds(std::move(action), curves::Cubic);
}

Action BackIn(Action action)
{
    return Ease(std::move(action), curves::Back);
}

Action BackOut(Action action)
{
    return EaseEnd(std::move(action), curves::Back);
}

Action BounceOut(Action action)
{
    return EaseEnd(std::move(action), curves::Bounce);
}

Action ElasticIn(Action action, float period)
{
    return Ease(std::move(action), Elastic(period));
}

Action ElasticOut(Action action, float period)
{
    return EaseEnd(std::move(action), Elastic(period));
}

Action ElasticInOut(Action action, float period)
{
    return EaseBothEnds(std::move(action), Elastic(period));
}

} // namespace engine
