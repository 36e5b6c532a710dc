#pragma once

#include "data/records/StageInfo.h"
#include "level/LevelOwner.h"

/// Sacks that turn into one of the level's weighted outcomes when they are hit.
class LuckySacks : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void InitLuckySpecialItemsArray();
    void HandleLuckyDeberis(int index);

private:
    // The kinds of an outcome, which differ from those of the lists that fill the board.
    static constexpr int kOutcomeSpecial = 1;
    static constexpr int kOutcomeBlock = 2;

    void BecomeSpecial(BlankDes& cell, int kind);
    void BecomeBomb(BlankDes& cell);
    void BecomeCover(BlankDes& cell, int type);

    LuckyList m_vecLuckyItems;
};
