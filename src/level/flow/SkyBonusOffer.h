#pragma once

#include "level/LevelOwner.h"

#include <span>

namespace engine {
class Armature;
}

inline constexpr const char* kSkyBonusAnimation = "GameLayer/SkyBonus/actions/SkyBonusAnimation.ExportJson";

struct SkyBonusPrize {
    enum Kind { Coins = 0, Steps = 1 }; ///< Steps are seconds on a time level.

    Kind kind;
    int amount;
    const char* picture;
};

/// Decides whether a level that is nearly over gets its one sky bonus, and flies it in; `SkyBonus` takes it from there.
class SkyBonusOffer : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void OfferByChance();
    /// Removes the armature and its tap area, if they are there.
    void Withdraw();
    bool WasOffered() const { return m_bSkyBonusShown; }
    /// Null once it has been withdrawn.
    engine::Armature* Figure() const;
    /// The nine prizes of this level; empty until the bonus is offered.
    std::span<const SkyBonusPrize> Prizes() const { return m_vSkyBonusItems; }

private:
    engine::Handle<engine::Armature> m_pSkyBonusArmature;
    bool m_bSkyBonusShown = false;
    std::span<const SkyBonusPrize> m_vSkyBonusItems;
};
