#pragma once

#include "level/LevelOwner.h"
#include "rules/GameRulesInferface.h"

/// A special, or a pair of them, going off.
struct SpecialBlast {
    int kind = SpecialKind::Plain;
    int direction = LineDirection::Column;
    BlankIndexDes cell{};
    int partnerKind = 0;
    int partnerColor = -1; ///< What a colour ball takes; -1 lets it choose.
    int effect = EraseSequence::OwnArea;
    bool stepErase = false;
    bool butterflyFlies = true;
};

/// Plays and applies what specials do when they go off.
class SpecialEffects : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void DoSpecialErase(const SpecialBlast& blast);
};
