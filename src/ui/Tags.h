#pragma once

/// The tags by which one screen finds another, or a shared part finds its nodes. A tag that only
/// one screen uses belongs to that screen.
namespace ui {

// Children of the running scene.
inline constexpr int kTagLevelLayer = 100;
inline constexpr int kTagMapLayer = 101;
/// The map's icons and the panels that open on arrival: what removes the map removes it too.
inline constexpr int kTagHomeOverlay = 1002;
inline constexpr int kTagRewardPanel = 101;
inline constexpr int kTagContinuePanel = 101;
inline constexpr int kTagBoosterPurchasePanel = 102;
inline constexpr int kTagVictoryPanel = 3033;
/// The level-start panel, and the loading layer over a garden.
inline constexpr int PanelOverlayTag = 10111;
inline constexpr int kTagDailyAwardPanel = 101111;
inline constexpr int kTagLoadingLayer = 101112;
inline constexpr int kTagLivesPanel = 101113;
inline constexpr int kTagChooseGiftPanel = 101113;
inline constexpr int kTagCashPanel = 101115;
inline constexpr int kTagLevelEnvelopePanel = 1000121;
inline constexpr int kTagFreeGiftPanel = 1000211;

// Children of a modal panel.
inline constexpr int kTagMask = 100;
/// What the failure, lives, settings, mail and cash panels tag their mask with instead.
inline constexpr int kTagAltMask = 1001;
inline constexpr int kTagBoard = 101;

// Tips and the network wait.
inline constexpr int kTagTip = 2015;
inline constexpr int kTagTipMask = 2016;
inline constexpr int kTagTipPicture = 2017;
inline constexpr int kTagWaitMask = 100013111;
inline constexpr int kTagWaitAnimation = 100013112;

// Guides.
inline constexpr int kTagGuideBackdrop = 33233;
/// The hand, or the arrow that stands in for it.
inline constexpr int kTagGuideHand = 33234;
inline constexpr int kTagGuideFigure = 33235;
inline constexpr int kTagGuideButton = 33236;
inline constexpr int kTagGuideArrow = 33237;
inline constexpr int kTagGuideTarget = 33238;
/// The speech panel where it is a child of the screen; on the backdrop it is `kTagBoard`.
inline constexpr int kTagGuideSpeech = 33250;
inline constexpr int kTagGuideHint = 103;

/// The count on a reward or target icon.
inline constexpr int kTagCountLabel = 1001;

} // namespace ui
