/*
 * Holds the small helpers that add pictures to nodes and build steps for action sequences. The
 * named callbacks are fixed choices of SetZ and Sound, and their effect comes only when a node
 * runs the action they return.
 */
#include "level/LevelNodes.h"

#include "base/LayerTypes.h"
#include "core/CGameStatusMgr.h"
#include "level/LevelTags.h"
#include "ui/Animations.h"

#include <fmt/format.h>

using namespace engine;

Armature& PlayEffectOnce(Node& parent, std::string_view exportPath, int movement)
{
    return ui::PlayOnce(parent, std::string(exportPath), movement, {});
}

Sprite& AddCentred(Node& parent, Picture picture, int z)
{
    return parent.Add<Sprite>(std::move(picture)).At(parent.Center()).Z(z);
}

std::vector<Picture> NumberedFrames(const std::string& atlas, std::string_view prefix, int count)
{
    CGameStatusMgr::instance()->LoadSpriteFrameFromFile(atlas);
    std::vector<Picture> frames;
    // Numbers start at 1: prefix "a" with count 3 gives a_1.png, a_2.png and a_3.png. A count of 0
    // loads the atlas and returns an empty list.
    for (int number = 1; number <= count; ++number)
        frames.push_back(Picture::Frame(fmt::format("{}_{}.png", prefix, number)));
    return frames;
}

Action SetZ(int z)
{
    return Call([z](Node& node) { node.SetZOrder(z); });
}

Action Sound(std::string path)
{
    return Call([path = std::move(path)] { PlaySound(path); });
}

Action DropZorderCallBack()
{
    return SetZ(kZElement);
}

Action DropZorderDisPearCallBack()
{
    return SetZ(0);
}

Action DropZorderCallBack1()
{
    return SetZ(kZFlyingPiece);
}

Action DropZorderCallBack2()
{
    return Sequence(SetZ(kZFoundPiece), Sound("sound/CollectFound.mp3"));
}

Action SpecialSondCallBack2()
{
    return Sound("sound/KeyDrop.mp3");
}

Action Await(std::function<bool(const Node&)> waits, std::function<void(Node&)> step, int tag)
{
    constexpr float kLookAgainSeconds = 0.05f;
    // A condition that is already clear runs the step at once, without a delay. Otherwise the node
    // starts a new, separate action that looks again, so steps placed after this one in the same
    // sequence do not wait for it; whatever must wait belongs in `step`.
    return Call([waits = std::move(waits), step = std::move(step), tag](Node& node) {
        if (waits(node))
            node.Run(Sequence(Delay(kLookAgainSeconds), Await(waits, step, tag)), tag);
        else
            step(node);
    });
}
