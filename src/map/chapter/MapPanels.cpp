/*
 * Puts a chosen screen over the map by opening it through ui::Open on the caller's host node. The
 * caller picks the z and, for some of them, a tag by which it can later see whether the panel is
 * still there. The home overlay, the envelope, the free gifts and the story are also set up on the
 * reference that ui::Open returns. The garden is different: it replaces the scene instead of lying
 * over it.
 */
#include "map/chapter/MapPanels.h"

#include "cash/FreeGetMoneyLayer.h"
#include "cash/GetCashListLayer.h"
#include "core/CGameStatusMgr.h"
#include "events/turntable/PinkAwardLayer.h"
#include "garden/GardenLayer.h"
#include "level/flow/InGameStoryLayer.h"
#include "map/home/GameUILayer.h"
#include "map/panels/SettingLayer.h"
#include "map/panels/SkyExpressLayer.h"
#include "shop/daily/DailyAwardLayer.h"
#include "shop/packs/GiftLayer.h"
#include "shop/video/VideoLayer.h"
#include "ui/Screen.h"

using namespace engine;

void OpenHomeOverlay(Node& host, int z, std::function<void()> onReady)
{
    GameUILayer& overlay = ui::Open<GameUILayer>(host, z, GameUILayer::kTag);
    GameUILayer::p_sGameLayer = overlay;
    overlay.NotifyStart(1);
    overlay.m_ReadyCallBack = std::move(onReady);
}

void OpenLevelEnvelope(Node& host, int z, int tag, int level, EnvelopeOpener opener)
{
    // Set before the amount is worked out below, since checkAndCaculateRedValue is passed the kind
    // of value and not the level.
    GameStatus().m_nRedLevel = level;
    FreeGetMoneyLayer& panel = ui::Open<FreeGetMoneyLayer>(host, z, tag);
    if (opener == EnvelopeOpener::Arrival)
        panel.SetFrom(FreeGetMoneyLayer::FromMapArrival);
    // Level 1 gets EnvelopeNewPlayer; any other level, such as 7, gets EnvelopeMap.
    panel.ShowContent(level == 1 ? EnvelopeNewPlayer : EnvelopeMap,
                      GameStatus().checkAndCaculateRedValue(RedValueLevel));
}

void OpenCashList(Node& host, int z, int tag)
{
    ui::Open<GetCashListLayer>(host, z, tag);
}

void OpenFreeGifts(Node& host, int z, int tag, FreeGiftFrom from)
{
    ui::Open<FreeGiftLayer>(host, z, tag).SetFrom(from);
}

void OpenVideoOffer(Node& host, int z, int tag)
{
    ui::Open<VideoLayer>(host, z, tag);
}

void OpenGiftPack(Node& host, int z, int tag)
{
    ui::Open<GiftLayer>(host, z, tag);
}

void OpenDailyAward(Node& host, int z, int tag)
{
    ui::Open<DailyAwardLayer>(host, z, tag);
}

void OpenSkyExpress(Node& host, int z)
{
    ui::Open<SkyExpressLayer>(host, z);
}

void OpenTurntable(Node& host, int z)
{
    ui::Open<PinkAwardLayer>(host, z);
}

void OpenSettings(Node& host, int z)
{
    ui::Open<SettingLayer>(host, z);
}

void OpenStory(Node& host, int z, int tag, int storyId, std::function<void()> onEnd)
{
    ui::Open<InGameStoryLayer>(host, z, tag).ShowStory(storyId, std::move(onEnd));
}

void FadeToGarden()
{
    ReplaceScene(GardenLayer::createScene(), {0.5f, colors::kWhite});
}
