#pragma once

#include "core/state/Videos.h"
#include "data/records/Items.h"

#include <string>

/// Also the tag of its button.
enum DailyVideoKind : int { DailyVideoLife = 0, DailyVideoCoins = 1 };

/// What a video slot shows.
struct VideoSlotState {
    enum class Look { Button, Loading, Wait, UntilTomorrow };

    Look look;
    std::string countdown{};
};

/// The numbers of a screen's daily videos, and what follows from them. The defaults are the free-gift panel's.
struct DailyVideoRules {
    int lifeWait = Videos::kVideoCooldown;
    int coinWait = Videos::kVideoCooldown;
    /// The bar counts towards both limits and glides, where otherwise it steps towards the coin videos' limit alone.
    bool countsBothLimits = false;
    int (*coins)() = [] { return 90; };

    VideoSlotState StateOf(DailyVideoKind kind, bool videoReady) const;
    int Percent() const;
    /// "3/10".
    std::string CountText() const;
};

/// Which of the four gift boxes today offers, from 0.
int TodaysGiftIndex();
ItemList TodaysGift();
