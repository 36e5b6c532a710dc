#pragma once

#include "level/LevelOwner.h"

#include <deque>

/// The specials that a full energy bar sends onto the board.
class PowerAwards : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void GenerateOneSpecial();

private:
    engine::Node& AddPiece(int kind);
    void Launch(engine::Node& piece, engine::Vec2 from, int index);
    void ColorBallGenerateControlSheduler();
    void PowerToElementCallBack(engine::Node& piece);
    /// False when no other cell can take the piece.
    bool Redirect(engine::Node& piece);
    void BecomeAward(BlankDes& cell);

    std::deque<engine::Handle<engine::Node>> m_vWaitFlyColorBalls; ///< Pieces for which no cell was free.
};
