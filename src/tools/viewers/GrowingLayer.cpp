/*
 * Seeds the random numbers from the game time, then creates the configured picture and starts its
 * outlines; if there is none, the layer stays empty and init still succeeds.
 */
#include "tools/viewers/GrowingLayer.h"

#include "base/Random.h"
#include "core/GameTime.h"
#include "data/CConfigFileMgr.h"
#include "tools/viewers/GrowingSprite.h"

engine::Ref<engine::Scene> GrowingLayer::createScene()
{
    return engine::MakeScene<GrowingLayer>();
}

bool GrowingLayer::init()
{
    Random().Reseed(GameTime());
    const int id = CConfigFileMgr::instance()->GrowingSpriteIndex;
    if (const auto sprite = GrowingSprite::create(id)) {
        Add(sprite, 1).At(320, 380);
        sprite->StartShow(id);
    }
    return true;
}
