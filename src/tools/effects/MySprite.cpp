/*
 * Trails copies behind a sprite: a repeating timer moves the first to the sprite's position and
 * the others one place up the chain. They join the sprite's parent in `OnEnter` and leave it in
 * `OnExit`.
 */
#include "tools/effects/MySprite.h"

#include "tools/effects/MakeSprite.h"

using namespace engine;

Ref<MySprite> MySprite::create(const std::string& path, float interval, int count, int lastOpacity)
{
    Ref<MySprite> sprite = create(path);
    if (sprite)
        sprite->InitPara(path, interval, count, lastOpacity);
    return sprite;
}

Ref<MySprite> MySprite::create(Picture texture)
{
    return MakeSprite<MySprite>(std::move(texture));
}

void MySprite::InitPara(const std::string& path, float interval, int count, int lastOpacity)
{
    // Four copies down to 60 give a step of (255 - 60) / 3 = 65: 255, 190, 125, 60.
    const int step = count > 1 ? (255 - lastOpacity) / (count - 1) : 0;
    for (int copy = 0; copy < count; ++copy) {
        m_vecTrail.push_back(Make<Sprite>(path));
        m_vecTrail.back()->SetOpacity(255 - copy * step);
    }
    Every(interval, "FlyTimeSheduler", [this] { FlyTimeSheduler(); });
    if (IsRunning())
        OnEnter();
}

void MySprite::OnEnter()
{
    for (const Ref<Sprite>& copy : m_vecTrail)
        Parent()->Add(copy).At(Position());
}

void MySprite::OnExit()
{
    for (const Ref<Sprite>& copy : m_vecTrail)
        copy->RemoveFromParent();
}

void MySprite::FlyTimeSheduler()
{
    // Runs from the tail, so a copy reads the position ahead before that one moves.
    for (int copy = static_cast<int>(m_vecTrail.size()) - 1; copy >= 1; --copy)
        m_vecTrail[copy]->At(m_vecTrail[copy - 1]->Position()).Z(ZOrder() - copy);
    if (!m_vecTrail.empty())
        m_vecTrail.front()->SetPosition(Position());
}
