#pragma once

#include "rules/GameRulesInferface.h"

/// A special, or a pair of them, going off.
struct SpecialBlast {
    static constexpr int kAnyColor = -1;

    int kind = SpecialKind::Plain;
    int direction = LineDirection::Column;
    BlankIndexDes cell{};
    int partnerKind = 0;
    int partnerColor = kAnyColor; ///< What a colour ball takes.
    int effect = EraseSequence::OwnArea;
    bool stepErase = false;
    bool butterflyFlies = true;
};
