#pragma once

#include "level/LevelOwner.h"
#include "level/erase/SpecialBlast.h"

/// What a line rocket swapped with another one or with a bomb sets off at `at`, the second cell.
SpecialBlast LinePairBlast(const BlankDes& a, const BlankDes& b, BlankIndexDes at, int effect);

/// Two specials, or a colour ball and an element, swapped with each other.
class SpecialPairs : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void NotifySpecialItemChange(int indexA, int indexB);
    void DoSpecialItemErases(int indexA, int indexB);

private:
    void CollectPair(const BlankDes& a, const BlankDes& b);
    void CombineButterfly(BlankDes& a, BlankDes& b);
    void CombineButterflyWithBall(const BlankDes& butterfly, int direction);
    void CombineBalls(BlankDes& a, BlankDes& b);
    void CombineBall(BlankDes& ball, const BlankDes& partner);
    void CombineLine(BlankDes& a, BlankDes& b, int effect);
    void CombineBombs(BlankDes& a, BlankDes& b, int effect);
};
