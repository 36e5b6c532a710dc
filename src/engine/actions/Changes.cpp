/*
 * Builds the actions that change a property of one node, either gradually or at one instant. The
 * timed factories hand MakeChange a duration and a function that shows a given progress, and most
 * of those that start from the node's present state add a function that reads it. That state is
 * read when the motion begins, not when the factory is called, so a repeated By action goes on
 * from where the last pass ended. Progress is exactly 1 on the last call, but an easing may take
 * it outside 0 to 1 before that.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/Motion.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

Vec2 ScaleOf(Node& node)
{
    return {node.ScaleX(), node.ScaleY()};
}

// A node that is no ProgressBar is left alone, so a progress action on it merely lets its time
// pass.
void SetPercent(Node& node, float percent)
{
    if (auto* bar = dynamic_cast<ProgressBar*>(&node)) {
        bar->SetPercent(percent);
    }
}

// With a duration of 0, SimpleMotion applies the step on its ending call alone, so it runs once
// per pass.
template <class Step>
Action Instant(Step step)
{
    return MakeChange(0, [step = std::move(step)](Node& node, float) { step(node); });
}

} // namespace

Action DepthTo(float seconds, float depth)
{
    return MakeChange(seconds, std::mem_fn(&Node::Depth),
                      [=](Node& node, float start, float t) { node.SetDepth(std::lerp(start, depth, t)); });
}

Action DepthBy(float seconds, float offset)
{
    return MakeChange(seconds, std::mem_fn(&Node::Depth),
                      [=](Node& node, float start, float t) { node.SetDepth(start + offset * t); });
}

Action ScaleTo(float seconds, float scale)
{
    return ScaleTo(seconds, scale, scale);
}

Action ScaleTo(float seconds, float x, float y)
{
    return MakeChange(seconds, ScaleOf, [=](Node& node, Vec2 start, float t) {
        node.SetScale(std::lerp(start.x, x, t), std::lerp(start.y, y, t));
    });
}

Action ScaleBy(float seconds, float factor)
{
    return ScaleBy(seconds, factor, factor);
}

Action ScaleBy(float seconds, float x, float y)
{
    return MakeChange(seconds, ScaleOf, [=](Node& node, Vec2 start, float t) {
        // The factor itself grows from 1: with a start of 2 and an x of 3 the scale is 2 * 2 = 4
        // halfway and 6 at the end.
        node.SetScale(start.x * std::lerp(1.0f, x, t), start.y * std::lerp(1.0f, y, t));
    });
}

Action RotateTo(float seconds, float degrees)
{
    return MakeChange(seconds, std::mem_fn(&Node::Rotation), [=](Node& node, float start, float t) {
        // The remainder is the signed short way round, from -180 to 180. From 350 to 10 it is
        // remainder(-340, 360) = 20, so the rotation runs from 10 - 20 = -10 through 0 and lands
        // on exactly 10.
        node.SetRotation(degrees - std::remainder(degrees - start, 360.0f) * (1 - t));
    });
}

Action RotateBy(float seconds, float degrees)
{
    return MakeChange(seconds, std::mem_fn(&Node::Rotation),
                      [=](Node& node, float start, float t) { node.SetRotation(start + degrees * t); });
}

Action FadeTo(float seconds, int opacity)
{
    return MakeChange(seconds, std::mem_fn(&Node::Opacity), [=](Node& node, int start, float t) {
        // Rounded, since a plain cast would cut 127.5 down to 127 and lag behind on the way up.
        node.SetOpacity(static_cast<int>(std::lround(start + (opacity - start) * t)));
    });
}

Action FadeIn(float seconds)
{
    return FadeTo(seconds, 255);
}

Action FadeOut(float seconds)
{
    return FadeTo(seconds, 0);
}

Action TintTo(float seconds, Color color)
{
    return MakeChange(seconds, std::mem_fn(&Node::GetColor),
                      [=](Node& node, Color start, float t) { node.SetColor(Lerp(start, color, t)); });
}

Action Blink(float seconds, int times)
{
    return MakeChange(seconds, std::mem_fn(&Node::IsVisible), [=](Node& node, bool wasVisible, float t) {
        // Each cycle is hidden first and visible in its second half: with 2 times, progress 0.2
        // gives 0.4, hidden, and 0.3 gives 0.6, visible. The end restores the visibility found at
        // the start, so a hidden node stays hidden.
        node.SetVisible(t == 1 ? wasVisible : std::fmod(t * times, 1.0f) > 0.5f);
    });
}

Action ProgressTo(float seconds, float percent)
{
    const auto begin = [](Node& node) {
        const auto* bar = dynamic_cast<ProgressBar*>(&node);
        return bar ? bar->Percent() : 0;
    };
    return MakeChange(seconds, begin,
                      [=](Node& node, float start, float t) { SetPercent(node, std::lerp(start, percent, t)); });
}

Action ProgressFromTo(float seconds, float from, float to)
{
    // Reads no start value, so each repetition jumps back to `from`.
    return MakeChange(seconds, [=](Node& node, float t) { SetPercent(node, std::lerp(from, to, t)); });
}

Action Animate(float secondsPerFrame, std::vector<Picture> frames)
{
    // Counted before the vector is moved into the lambda. No frames make a duration of 0 and an
    // action that does nothing.
    const int count = static_cast<int>(frames.size());
    return MakeChange(secondsPerFrame * count, [frames = std::move(frames), count](Node& node, float t) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && count > 0) {
            // With 4 frames, progress 0.6 gives 2.4 and so frame 2. Progress 1 would give index 4,
            // one past the last, hence the clamp, which also catches an easing that overshoots.
            sprite->SetPicture(frames[std::clamp(static_cast<int>(t * count), 0, count - 1)]);
        }
    });
}

Action Tween(float seconds, std::function<void(Node&, float)> apply)
{
    return MakeChange(seconds, std::move(apply));
}

Action Delay(float seconds)
{
    // The empty change matters only for its duration, which holds back the next step of a
    // Sequence.
    return MakeChange(seconds, [](Node&, float) {});
}

Action Call(Callback<Node&> callback)
{
    return Instant(std::move(callback));
}

Action Show()
{
    return Instant([](Node& node) { node.SetVisible(true); });
}

Action Hide()
{
    return Instant([](Node& node) { node.SetVisible(false); });
}

Action Place(Vec2 position)
{
    return Instant([position](Node& node) { node.SetPosition(position); });
}

Action RemoveSelf()
{
    return Instant([](Node& node) { node.RemoveFromParent(); });
}

} // namespace engine
