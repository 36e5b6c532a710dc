#pragma once

#include "engine/actions/Action.h"
#include "engine/geometry/Color.h"
#include "engine/geometry/Rect.h"
#include "engine/resources/Picture.h"
#include "engine/scene/Callback.h"

#include <vector>

// The duration, in seconds, always comes first. A "to" action reads its start value when it begins.
namespace engine {

class Node;

// Moves. Those that run at the same time add up.

Action MoveTo(float seconds, Vec2 position);
Action MoveBy(float seconds, Vec2 offset);
Action BezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// All three points are relative to where the node starts.
Action BezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// A cardinal spline through the points, each stretch taking the same time.
Action SplineTo(float seconds, std::vector<Vec2> points, float tension = 0);
Action SplineBy(float seconds, std::vector<Vec2> offsets, float tension = 0);
Action DepthTo(float seconds, float depth);
Action DepthBy(float seconds, float offset);
/// Moves the node for ever so that `target`, its child, stays in the middle of the window, never showing anything
/// outside `bounds` (unless that is empty).
Action Follow(Node& target, Rect bounds = {});

// Other changes

Action ScaleTo(float seconds, float scale);
Action ScaleTo(float seconds, float x, float y);
Action ScaleBy(float seconds, float factor);
Action ScaleBy(float seconds, float x, float y);
/// Takes the short way round.
Action RotateTo(float seconds, float degrees);
Action RotateBy(float seconds, float degrees);
Action FadeTo(float seconds, int opacity);
Action FadeIn(float seconds);
Action FadeOut(float seconds);
Action TintTo(float seconds, Color color);
/// Ends with the visibility that it found.
Action Blink(float seconds, int times);
/// For a ProgressBar, in percent.
Action ProgressTo(float seconds, float percent);
Action ProgressFromTo(float seconds, float from, float to);
/// For a Sprite: shows each frame in turn and stays on the last.
Action Animate(float secondsPerFrame, std::vector<Picture> frames);
/// Calls `apply` each frame with the progress, from 0 to exactly 1.
Action Tween(float seconds, std::function<void(Node&, float)> apply);
Action Delay(float seconds);

// Instant steps

/// The callback may take the node that runs the action.
Action Call(Callback<Node&> callback);
Action Show();
Action Hide();
Action Place(Vec2 position);
Action RemoveSelf();

// Compositions

Action Sequence(std::vector<Action> steps);
/// Runs the parts side by side and lasts as long as the longest.
Action Parallel(std::vector<Action> parts);
Action Repeat(Action action, int times);
Action Forever(Action action);
/// At a fixed rate; Node::SetActionSpeed changes that of a running action.
Action Speed(Action action, float rate);

template <std::convertible_to<Action>... Rest>
Action Sequence(Action first, Rest&&... rest);
template <std::convertible_to<Action>... Rest>
Action Parallel(Action first, Rest&&... rest);

// Easings

/// `curve` maps the progress, and may leave the range from 0 to 1.
Action Ease(Action action, std::function<float(float)> curve);
/// t^rate
Action EaseIn(Action action, float rate);
/// t^(1 / rate)
Action EaseOut(Action action, float rate);
Action EaseInOut(Action action, float rate);
Action SineIn(Action action);
Action SineOut(Action action);
Action SineInOut(Action action);
Action CubicIn(Action action);
Action CubicOut(Action action);
Action CubicInOut(Action action);
Action BackIn(Action action);
Action BackOut(Action action);
Action BounceOut(Action action);
Action ElasticIn(Action action, float period = 0.3f);
Action ElasticOut(Action action, float period = 0.3f);
Action ElasticInOut(Action action, float period = 0.3f);

/// Moves its arguments into a list, where an initializer list would copy each.
template <class... Each>
std::vector<Action> ActionList(Each&&... actions)
{
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::forward<Each>(actions)), ...);
    return list;
}

template <std::convertible_to<Action>... Rest>
Action Sequence(Action first, Rest&&... rest)
{
    return Sequence(ActionList(std::move(first), std::forward<Rest>(rest)...));
}

template <std::convertible_to<Action>... Rest>
Action Parallel(Action first, Rest&&... rest)
{
    return Parallel(ActionList(std::move(first), std::forward<Rest>(rest)...));
}

} // namespace engine
