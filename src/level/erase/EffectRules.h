#pragma once

#include "data/records/Rules.h"

// The numbers behind the effects of specials. `kind` is a `SpecialKind`, `effect` an `EraseSequence` type.

inline constexpr int kNoPraise = -1;
inline constexpr int kLeastPraise = 3;
/// Effects from this code on come from a combination rule, and show the big blast.
inline constexpr int kFirstComposeEffect = 10;

constexpr bool IsBomb(int kind)
{
    return kind >= SpecialKind::DoubleBomb && kind <= SpecialKind::TriangleBomb;
}

/// The key of the target that counts fired specials of this kind.
constexpr int SpecialTargetKey(int kind)
{
    return 30 + kind;
}

int BreakScore(int combo);
int PraiseOfMove(int combo, int broken, int specials);
int PraiseOfEffect(int kind, int effect);
int EnergyOfEffect(int kind, int effect);

/// The effect of a pair of lines and bombs.
int EffectOfPair(int kindA, int kindB, const ComposeRuleTable& rules);

float KindBaseTime(int kind);
/// Seconds between the cells of one wave.
float GetSpecialBombActionTime(int stepIndex, int kind, int effect, float kindTime);
/// Seconds from reaching a cell to breaking it.
float GetSpecialBombDebriTime(int kind, int effect, float fallback);
/// Seconds between the sparks of a colour ball, or between the flights of a step erase.
float TravelStagger(int kind, int effect, bool flight);
