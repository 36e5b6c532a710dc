/*
 * Shows one still picture behind the level, chosen by the current game type when the layer is
 * built.
 */
#include "level/board/GameBgLayer.h"

#include "base/CGameRunningDataMgr.h"
#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "engine/Engine.h"
#include "engine/scene/Camera.h"

using namespace engine;

std::string GameBgLayer::BackgroundPicture()
{
    const CGameStatusMgr& status = *CGameStatusMgr::instance();
    if (status.m_nGameType == GameTypeLightSky)
        return "Star/StarryNight_GameLayer_Bg.png";
    if (status.m_nGameType == GameTypeSkyArena)
        return FindOrEmpty(CConfigFileMgr::instance()->SkyArenas, status.m_nSkyArenaTerms).BgImage;
    return "GameLayer/Game_Bg.png";
}

Ref<Scene> GameBgLayer::createScene()
{
    return MakeScene<GameBgLayer>();
}

bool GameBgLayer::init()
{
    // The picture opens at scale 2, waits 0.5 s and shrinks by a factor of 0.75 within 1 s, so it
    // rests at 1.5.
    Add<Sprite>(BackgroundPicture())
        .At(CGameRunningDataMgr::instance()->getOrigin() + Vec2(320, 480))
        .Z(1)
        .Scaled(2)
        .Run(Sequence(Delay(0.5f), ScaleBy(1.0f, 0.75f)));
    setMask(kSecondCameraFlag);
    p_sGameLayer = this;
    return true;
}
