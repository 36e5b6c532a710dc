#pragma once

#include "kit/Drawing.h"

namespace art {

Drawing Coin(double size);
/// A heap of 1 to 15 coins.
Drawing CoinPile(double size, int coins = 6);
Drawing CoinBag(double size);
Drawing Diamond(double size, const Tone& tone = kBlue);
/// A life.
Drawing Heart(double size);
Drawing EndlessHeart(double size);
Drawing Star(double size, const Tone& tone = kGold);
/// Where a star is still to be won.
Drawing EmptyStar(double size);
Drawing RedEnvelope(double size);
/// Banknotes.
Drawing Cash(double size);
Drawing Padlock(double size, const Tone& tone = kGold);
/// A green tick for something done.
Drawing CheckMark(double size);
/// The sign of a rewarded video.
Drawing VideoIcon(double size);
Drawing WateringCan(double size);
Drawing SeedPacket(double size);

/// By item id: 1 bomb and butterfly, 2 destruction ball, 3 king, 4 magic wand, 5 random special, 6 reshuffle,
/// 7 free swap, 8 time-bomb clear, 9 fuse, 10 coins, 11 diamonds.
Drawing Booster(int id, double size);
/// An icon with an amount at its lower right: Counted(Coin(80), "x50").
Drawing Counted(const Drawing& icon, const std::string& amount);

/// Something that opens. Both parts lie on the same square canvas.
struct Container {
    Drawing Closed() const;
    /// Glowing, with the lid thrown back.
    Drawing Opened() const;

    Drawing base;
    Drawing lid;
};

Container Chest(double size, const Tone& body = kWood, const Tone& trim = kGold);
Container GiftBox(double size, const Tone& paper = kRed, const Tone& ribbon = kGold);
Container Egg(double size, const Tone& tone);

} // namespace art
