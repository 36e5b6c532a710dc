#pragma once

#include "level/LevelOwner.h"

/// The sounds and words that reward a chain of erases.
class ComboFeedback : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void PlayContinusEffect();
    /// Shows one of the praise words, at random, with its voice.
    void ShowContinusEraseShow();
    /// The praise grade of the move, from `kLeastPraise` up, or `kNoPraise`. Ends the combo.
    int GetAwardNoticeTimes(int combo, int broken, int specials);
    void UpdateComposeSpecialEraseType(int kind, int effect);
    /// The sound of one wave of a special's effect; the marker's tag is the special's kind.
    void MusicCallBack(const engine::Node& marker);
    void RestartStepSounds() { m_nEffectSoundCount = 0; }

private:
    int m_nEffectSoundCount = 0;
};
