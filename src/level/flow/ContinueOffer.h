#pragma once

#include "level/LevelOwner.h"
#include "level/flow/LevelMath.h"

enum class RecoverType { Moves = 0, TimeBomb = 1, Time = 2 };

/// Offers to go on with a lost level, and hands out what the offer promised.
class ContinueOffer : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void DoRecoverShow(RecoverType type);
    /// The panel's answer; `kind` chooses the `ContinueGift`.
    void NotifyContinue(bool accepted, int kind);

private:
    bool CheckBearNoticeContinue() const;
    void Decline();
    void ReportContinue();
    void GiveMoves();
    void DefuseBombs();
    void BombFlyAddStepOverCallBack(int cell);
    void PlaceSpecials(const std::vector<int>& kinds);
    void MakeSpecial(BlankDes& cell, int kind);
    void GiveHammer();
    void AddPuff(engine::Vec2 at);

    int m_nRecoverShowTimes = 0;
    RecoverType m_nRecoverType = RecoverType::Moves;
};
