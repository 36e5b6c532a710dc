/*
 * Builds sprites that turn with their movement. A timer started in init compares the position with
 * that of the previous tick, so whatever moves the sprite need not tell it its heading.
 */
#include "level/erase/FlySprite.h"

#include "level/LevelNodes.h"
#include "level/erase/Heading.h"

using namespace engine;

Ref<FlySprite> FlySprite::create(const std::string& file)
{
    Ref<FlySprite> sprite = Make<FlySprite>(file);
    if (sprite)
        sprite->Run(Forever(Sequence(ScaleTo(0.2f, 0.9f, 1), ScaleTo(0.2f, 1))));
    return sprite;
}

Ref<FlySprite> FlySprite::create(const std::string& file, std::string_view exportJson, int movement)
{
    Ref<FlySprite> sprite = create(file);
    if (sprite)
        sprite->Add<Armature>(exportJson).At(sprite->Center()).Z(101).Play(movement);
    return sprite;
}

Ref<FlySprite> FlySprite::createArmature(Ref<Node> node)
{
    Ref<FlySprite> carrier = create(kPlaceholderPicture);
    if (carrier)
        carrier->Add(std::move(node));
    return carrier;
}

Ref<FlySprite> FlySprite::createWithSpriteFrameName(const std::string& name)
{
    return Make<FlySprite>(Picture::Frame(name));
}

bool FlySprite::init()
{
    Every(0.05f, "FlySheduler", [this] { FlySheduler(); });
    // A picture without width fails the creation, which is why the creators test for null.
    return Width() > 0;
}

void FlySprite::FlySheduler()
{
    // The first tick only records, and a sprite at rest keeps its heading; moving right gives 0
    // plus 90, a quarter turn clockwise.
    if (m_PreviousPosition && *m_PreviousPosition != Position())
        Run(RotateTo(0.1f, CalculateAngel(*m_PreviousPosition, Position()) + kUprightArtTurn));
    m_PreviousPosition = Position();
}
