#pragma once

// The tags and z-orders that several owners of a level rely on. A node that stands for a cell carries the cell's
// index as its tag; the tags of panels and tutorial overlays are in ui/Tags.h.

// Children of the level layer.
inline constexpr int kTagTargetBoard = 1010;
inline constexpr int kTagFlyingOffer = 104151;
inline constexpr int kTagSelectionRing = 1000551;
inline constexpr int kTagGiveUpNotice = 101010101;
inline constexpr int kTagSkyBonusMenu = 103344556;
/// A piece on its way to the top bar carries this plus its colour, special kind or target key.
inline constexpr int kTagFlyingPieceBase = 100030;

// Children of an element's sprite.
inline constexpr int kTagCounterLabel = 101; ///< On a time bomb or a magic bean.
inline constexpr int kTagKeyFlower = 102;
inline constexpr int kTagClaimedFlash = 1001; ///< An effect has taken the element.
inline constexpr int kTagBombFuse = 1007;
inline constexpr int kTagIdleEffect = 100111;
inline constexpr int kTagSlime = 1011101;
inline constexpr int kTagDoubleSlime = 1011102;

// The top bar's coin bank, and its label.
inline constexpr int kTagCoinBank = 100111;
inline constexpr int kTagCoinBankLabel = 11;

/// The idle hint's swing of an element.
inline constexpr int kActionHint = 101012;
/// The swell with which a new special shows itself. Ending a swing must not end it.
inline constexpr int kActionSwell = 101013;

// Z-orders on the level layer; those of elements and layers are in base/LayerTypes.h.
inline constexpr int kZFlyingPiece = 10005;
inline constexpr int kZFoundPiece = 100050;
inline constexpr int kZEffect = 1000000;
