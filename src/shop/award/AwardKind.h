#pragma once

/// How the reward panel opens. A run of kinds is reached by adding an index to its first.
enum AwardKind : int {
    AwardKindWelcomeBack = 0,
    AwardKindPortal = 2,
    AwardKindNewPlayer = 3, ///< Its lives are not mailed: they start an unlimited period when collected.
    AwardKindPlain = 4,
    AwardKindLevel = 5,
    AwardKindDailyEggWithOffer = 6,
    AwardKindDailyEgg = 7,
    AwardKindTurntableGift = 8, ///< + the node, 0 to 3.
    AwardKindRating = 12,
    AwardKindStarryNight = 13, ///< + 0 to 2.
    AwardKindSkyArena = 20,    ///< + 0 to 3.
    AwardKindPurchase = 100,
    AwardKindFreeGift = 101,
    AwardKindIsland = 201, ///< + 0 to 2.
    AwardKindStarChest = 204,
    AwardKindLevelChest = 205,
    AwardKindFlyingGift = 1000, ///< Only shows; nothing is credited.
};

/// The extra rounds that the panel offers for a video.
enum AwardOffer : int { AwardOfferNone = 0, AwardOfferDouble = 1, AwardOfferTriple = 2 };
