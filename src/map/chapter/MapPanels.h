#pragma once

#include "engine/scene/Node.h"
#include "shop/video/FreeGiftLayer.h"

// Opens the screens that lie over the map.

/// How far above the map's own z some of them go.
inline constexpr int kLivesPanelRise = 11;
inline constexpr int kCashPanelRise = 1100;

enum class EnvelopeOpener { Tap, Arrival };

/// `onReady` is called when the overlay has no more pop-ups of its own to show.
void OpenHomeOverlay(engine::Node& host, int z, std::function<void()> onReady);
void OpenLevelEnvelope(engine::Node& host, int z, int tag, int level, EnvelopeOpener opener);
void OpenCashList(engine::Node& host, int z, int tag);
void OpenFreeGifts(engine::Node& host, int z, int tag, FreeGiftFrom from = FreeGiftFromHome);
void OpenVideoOffer(engine::Node& host, int z, int tag);
void OpenGiftPack(engine::Node& host, int z, int tag);
void OpenDailyAward(engine::Node& host, int z, int tag);
void OpenSkyExpress(engine::Node& host, int z);
void OpenTurntable(engine::Node& host, int z);
void OpenSettings(engine::Node& host, int z);
void OpenStory(engine::Node& host, int z, int tag, int storyId, std::function<void()> onEnd);
void FadeToGarden();
