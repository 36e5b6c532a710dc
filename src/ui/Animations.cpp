/*
 * Builds the interface's shared motions from timed actions, and adds armatures once their export
 * is registered with the game state. The functions that return an Action start nothing by
 * themselves; a node has to run the result. PlayOnce and AddGiftBurst both build on AddArmature
 * and differ in how the armature goes away.
 */
#include "ui/Animations.h"

#include "core/CGameStatusMgr.h"
#include "engine/animation/AnimationData.h"
#include "engine/app/Director.h"

using namespace engine;

namespace ui {
namespace {

struct JellyStep {
    float seconds;
    float x;
    float y;
};

// Three wobbles, of up to 16, 5 and 2 percent, each first wide and then tall, with a return to
// scale 1 after each stretch. They last 0.26, 0.13 and 0.13 seconds, so a changed time also
// changes the total of 0.52.
constexpr JellyStep kJellySteps[] = {
    {0.09f, 1.16f, 0.84f},  {0.05f, 1, 1},  {0.05f, 0.9f, 1.1f},    {0.07f, 1, 1},
    {0.045f, 1.05f, 0.95f}, {0.025f, 1, 1}, {0.025f, 0.95f, 1.05f}, {0.035f, 1, 1},
    {0.045f, 1.02f, 0.98f}, {0.025f, 1, 1}, {0.025f, 0.98f, 1.02f}, {0.035f, 1, 1},
};

// Takes the node alone, because a pointer to DoSoftAnimation would not carry the default for its
// second parameter.
void EnterSceneDelayCallBack(Node& node)
{
    DoSoftAnimation(node);
}

} // namespace

Action Jelly()
{
    std::vector<Action> steps;
    for (const JellyStep& step : kJellySteps) {
        steps.push_back(ScaleTo(step.seconds, step.x, step.y));
    }
    return Sequence(std::move(steps));
}

void DoSoftAnimation(Node& node, Callback<> then)
{
    node.Run(Sequence(Jelly(), Call(std::move(then))));
}

void DoSoftAnimationAfter(Node& node, float seconds)
{
    node.Run(Sequence(Delay(seconds), Call(&EnterSceneDelayCallBack)));
}

Action Bob(Vec2 offset, float seconds)
{
    // The two moves cancel out, so the node does not drift from where it stood when the action
    // began.
    return Forever(Sequence(MoveBy(seconds, offset), MoveBy(seconds, -offset)));
}

Action Glimmer()
{
    return Forever(Sequence(FadeTo(1, 1), FadeTo(1, 255)));
}

Action Pulse(float peak, float upSeconds, float downSeconds)
{
    return Sequence(ScaleTo(upSeconds, peak), ScaleTo(downSeconds, 1));
}

Action Swing(Vec2 to)
{
    return ElasticInOut(MoveTo(0.8f, to), 0.7f);
}

Armature& AddArmature(Node& parent, const std::string& exportPath, int movement, Vec2 at, int z, int tag)
{
    GameStatus().LoadArmatureExport(exportPath);
    return parent.Add<Armature>(exportPath).Play(movement).At(at).Z(z).Tagged(tag);
}

void PrepareAnimation(const std::string& exportPath)
{
    GameStatus().LoadArmatureExport(exportPath);
    const std::shared_ptr<const AnimationData> data = AnimationData::Get(exportPath);
    // Without data there are no pictures to prepare, but the export stays registered.
    if (!data)
        return;
    for (const Movement& movement : data->movements) {
        for (const Track& track : movement.tracks)
            Director::Current().Prepare(track.picture);
    }
}

Armature& PlayOnce(Node& parent, const std::string& exportPath, int movement, Vec2 at, int z, Callback<> then)
{
    // AddArmature has already started the movement with the export's own looping; the second Play
    // starts it again with looping off.
    Armature& armature = AddArmature(parent, exportPath, movement, at, z).Play(movement, Loop::No);
    return armature.OnComplete([then = std::move(then)](Armature& finished) {
        finished.RemoveFromParent();
        then();
    });
}

Armature& AddGiftBurst(Node& parent, Vec2 at)
{
    constexpr int kBurstMovement = 1;
    constexpr int kBurstZ = 99;
    // The removal goes by time and not by the movement's end, so a longer or looping movement is
    // cut off after a second.
    return AddArmature(parent, "GameLayer/actions/Monster.ExportJson", kBurstMovement, at, kBurstZ)
        .Scaled(2)
        .Run(Sequence(Delay(1), RemoveSelf()));
}

} // namespace ui
