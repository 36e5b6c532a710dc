#pragma once

#include "level/LevelOwner.h"

/// The sounds of a combo and the praise for a good move.
class ComboFeedback : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// The move's grade of praise. Resets the combo.
    int GetAwardNoticeTimes(int combo, int broken, int specials);
    void ShowContinusEraseShow();
};
