#pragma once

// The things that both the garden's pictures and its animations show.

#include "kit/Kit.h"

namespace art::garden {

inline constexpr Tone kLeafTone{0x8fe04a, 0x35a02c, 0x1c6418};

/// Points upwards from the middle of its lower edge.
inline Drawing Leaf(double length, const Tone& tone = kLeafTone)
{
    return Path(30, 50, "M15 48C-3 34 1 14 15 2C29 14 33 34 15 48Z", tone, {tone.rim, 2})
        .With(Box(1.6, 30, 1, tone.rim.Alpha(0.5)), 0, -5)
        .Scaled(length / 50);
}

/// `part` standing on the middle of a square canvas, leaning clockwise.
inline Drawing Leaning(const Drawing& part, double degrees)
{
    return Drawing(2 * part.Height(), 2 * part.Height()).With(part, 0, part.Height() / 2).Rotated(degrees);
}

inline constexpr double kPlantWidth = 130;
inline constexpr double kPlantHeight = 124;
/// How far above its picture's lower edge a plant leaves the soil.
inline constexpr double kRoot = 6;

struct PlantKind {
    Tone petals;
    Drawing (*fruit)(double size);
};

inline Drawing Wand(double size)
{
    return Booster(4, size);
}

inline constexpr PlantKind kCoinPlant{kGold, Coin};
inline constexpr PlantKind kBoosterPlant{kViolet, Wand};
inline constexpr PlantKind kLifePlant{kPink, Heart};

inline Drawing Blossom(double size, const PlantKind& kind)
{
    Drawing flower(size, size);
    for (int petal = 0; petal < 10; ++petal) {
        flower = flower.With(Leaning(Leaf(size / 2, kind.petals), petal * 36));
    }
    return flower.With(Disc(size * 0.62, kCream, {kind.petals.rim, 2})).With(kind.fruit(size * 0.56));
}

/// Stage 1 is a seedling, the same for every kind; then come a bud, a young flower and the ripe one.
inline Drawing Plant(const PlantKind& kind, int stage)
{
    constexpr double kStems[] = {20, 40, 56, 66};
    constexpr double kMiddle = kPlantWidth / 2;
    const double top = kRoot + kStems[stage - 1];
    Drawing plant = Drawing(kPlantWidth, kPlantHeight)
                        .AtHeight((kRoot + top) / 2, Box(7, top - kRoot, 3, kLeafTone, {kLeafTone.rim, 1.5}));
    for (const double side : {-1, 1}) {
        plant.Put(kMiddle, stage == 1 ? top - 3 : kRoot + 8, Leaning(Leaf(24 + 6 * stage), side * (50 + 4 * stage)));
        if (stage >= 3) {
            plant.Put(kMiddle, kRoot + 22, Leaning(Leaf(32), side * 52));
        }
    }
    switch (stage) {
    case 2: return plant.AtHeight(top + 8, Leaf(32, kind.petals).Scaled(1.3, 1));
    case 3: return plant.AtHeight(top + 4, Blossom(46, kind));
    case 4: return plant.AtHeight(top + 4, Blossom(82, kind));
    default: return plant;
    }
}

inline Drawing Pot(const Tone& clay = kOrange)
{
    return Path(120, 90, "M14 30H106L94 82Q92 88 84 88H36Q28 88 26 82Z", clay, {clay.rim, 3})
        .At(33, 28, Box(6, 30, 3, kWhite.Alpha(0.35)).Rotated(-12))
        .At(60, 63, Box(118, 24, 11, clay, {clay.rim, 3}))
        .At(60, 72, Oval(116, 28, clay.light, {clay.rim, 3}))
        .At(60, 72, Oval(98, 18, Vertical({0x3d2010, 0x6b4020})));
}

/// A dry, spiky tuft on the lower edge of its canvas.
inline Drawing Weed()
{
    constexpr Tone kStraw{0xc9cf52, 0x6f7d26, 0x3c4412};
    Drawing tuft(120, 84);
    for (const double lean : {-66, 66, -44, 44, -21, 21, 0}) {
        tuft.Put(60 + lean / 5, 6, Leaning(Leaf(74 - std::abs(lean) / 3, kStraw).Scaled(0.42, 1), lean));
    }
    for (const Point at : {Point{38, 62}, {80, 66}}) {
        tuft.Put(at.x, at.y, StarShape(22, 9, 0.55, kViolet, {kViolet.rim, 1.5}));
    }
    return tuft;
}

inline Drawing Shovel(double size)
{
    return Drawing(100, 100)
        .At(50, 62, Box(10, 48, 4, kWood, {kWood.rim, 2.5}))
        .At(50, 88, Box(32, 14, 7, kRed, {kRed.rim, 2.5}))
        .With(Path(100, 100, "M30 52H70V72Q68 90 50 98Q32 90 30 72Z", kGrey, {kGrey.rim, 3}))
        .At(50, 36, Box(7, 24, 3, kGrey.dark))
        .Fit(size);
}

inline Drawing Sprayer(double size)
{
    return Path(100, 100, "M44 34L34 50L39 52L50 36Z", kRed, {kRed.rim, 2})
        .At(58, 62, Box(16, 22, 3, kCream, {kCream.rim, 2}))
        .At(58, 30, Box(46, 54, 15, kViolet, {kViolet.rim, 3}))
        .At(50, 78, Box(52, 20, 8, kRed, {kRed.rim, 3}))
        .At(58, 29, Disc(30, kCream).With(Emoji("bug", 22)))
        .Fit(size);
}

} // namespace art::garden
