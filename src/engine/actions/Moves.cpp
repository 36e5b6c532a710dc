/*
 * Moves nodes along straight lines, Bezier curves and splines, and keeps a followed target in
 * view. The paths are pure functions of start and progress that MoveAlong turns into actions,
 * adding whatever else has moved the node meanwhile. Several moves can therefore run on one node
 * at once and add up. Follow stands apart: it is endless and sets the position outright on each
 * call.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/Motion.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Journey {
    Vec2 start;
    Vec2 last;  ///< Where this move last put the node.
    Vec2 drift; ///< How far everything else has moved it since the start.
};

/// `path(start, progress)` is where the node would be if nothing else moved it.
template <class Path>
Action MoveAlong(float seconds, Path path)
{
    const auto begin = [](Node& node) { return Journey{node.Position(), node.Position(), {}}; };
    return MakeChange(seconds, begin, [path = std::move(path)](Node& node, Journey& journey, float t) {
        // Any gap between the node and where this move left it is someone else's doing. If this
        // move put it at 50 and it now stands at 55, the drift grows by 5 and is added to every
        // later position.
        journey.drift += node.Position() - journey.last;
        journey.last = path(journey.start, t) + journey.drift;
        node.SetPosition(journey.last);
    });
}

Vec2 Bezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t)
{
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

Vec2 CardinalSpline(const std::vector<Vec2>& points, float tension, float progress)
{
    const int last = static_cast<int>(points.size()) - 1;
    // Beyond either end the outermost point is repeated, so the first and last stretch have
    // neighbours too.
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    const int stretch = std::clamp(static_cast<int>(progress * last), 0, last);
    // Tension 0 places each control point a sixth of the distance between the neighbours away;
    // tension 1 puts it on the point itself, which makes straight stretches.
    const float reach = (1 - tension) / 6;
    const Vec2 from = point(stretch);
    const Vec2 to = point(stretch + 1);
    return Bezier(from, from + (to - point(stretch - 1)) * reach, to - (point(stretch + 2) - from) * reach, to,
                  progress * last - stretch);
}

/// The position along one axis that centres `target` in the window without showing anything beyond the bounds.
float Centered(float target, float window, float low, float high)
{
    // Bounds smaller than the window are centred: 0 to 600 in a window of 800 gives 100. This also
    // keeps the limits of the clamp below in order, as std::clamp requires.
    if (high - low <= window) {
        return (window - low - high) / 2;
    }
    // With a window of 800 and bounds of 0 to 2000, a target at 1000 gives -600, while one at 100
    // gives 300, which is held at 0.
    return std::clamp(window / 2 - target, window - high, -low);
}

} // namespace

Action MoveTo(float seconds, Vec2 position)
{
    // The end returns the target itself, so rounding in Lerp cannot leave the node beside it.
    return MoveAlong(seconds, [=](Vec2 start, float t) { return t == 1 ? position : Lerp(start, position, t); });
}

Action MoveBy(float seconds, Vec2 offset)
{
    return MoveAlong(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Action BezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    return MoveAlong(seconds, [=](Vec2 start, float t) { return Bezier(start, control1, control2, end, t); });
}

Action BezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    return MoveAlong(seconds, [=](Vec2 start, float t) { return start + Bezier({}, control1, control2, end, t); });
}

Action SplineTo(float seconds, std::vector<Vec2> points, float tension)
{
    return MoveAlong(seconds, [points = std::move(points), tension](Vec2 start, float t) {
        // The path begins at the first point, not at the node's start, which counts only when
        // there are no points.
        return points.empty() ? start : CardinalSpline(points, tension, t);
    });
}

Action SplineBy(float seconds, std::vector<Vec2> offsets, float tension)
{
    return MoveAlong(seconds, [offsets = std::move(offsets), tension](Vec2 start, float t) {
        return offsets.empty() ? start : start + CardinalSpline(offsets, tension, t);
    });
}

Action Follow(Node& target, Rect bounds)
{
    // A handle and not a reference, because this action has no end of its own and may outlast the
    // target.
    return MakeChange(kEndless, [target = Handle<Node>(target), bounds](Node& node, float) {
        if (!target) {
            return;
        }
        const Size window = WindowSize();
        if (bounds.IsEmpty()) {
            node.SetPosition(window.Center() - target->Position());
        } else {
            node.SetPosition({Centered(target->X(), window.width, bounds.x, bounds.Right()),
                              Centered(target->Y(), window.height, bounds.y, bounds.Top())});
        }
    });
}

} // namespace engine
