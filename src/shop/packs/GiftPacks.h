#pragma once

#include "data/records/Items.h"

#include <optional>

struct OfferSlot;

/// The timed packs, by kind: what they are, cost and hold.
namespace packs {

enum class Family { NewPlayer, SpecialOffer, BigSale };

inline constexpr int kNewPlayerKind = 1;
inline constexpr int kFirstSpecialOffer = 2;
inline constexpr int kFirstBigSale = 10;
inline constexpr int kLastKind = 15;
/// A big sale sells each entry of its list by itself.
inline constexpr int kBigSaleChoices = 3;

/// Nothing for a kind outside 1 to 15.
std::optional<Family> FamilyOf(int kind);

/// The store's index of a known kind; `choice` counts only for a big sale.
int ProductOf(int kind, int choice);
/// Empty when the configuration lacks them.
ItemList GoodsOf(int kind, int choice);

/// How long a kind is on offer; 0 for an unknown one.
int OfferSeconds(int kind);
/// Of the offer that the family started last; never negative.
int SecondsLeft(Family family);
OfferSlot& SlotOf(Family family);

/// Special offers come in three price tiers, 1 to 3, each with a button and a sticker of its own.
int SpecialOfferTier(int kind);

} // namespace packs
