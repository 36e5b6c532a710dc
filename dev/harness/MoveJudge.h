#pragma once

#include "base/BlankDes.h"
#include "rules/SwapRules.h"

#include <vector>

class LevelContext;

namespace dev {

struct Move {
    BlankIndexDes from{};
    BlankIndexDes to{};
    /// How much it does for the level's targets. A plain match that serves none is worth about 3.
    double worth = 0;
};

/// Weighs the moves on a board at rest as an attentive player would: by what they clear at once, without guessing
/// what will fall. It changes nothing, and draws nothing from the game's chance.
class MoveJudge {
public:
    explicit MoveJudge(LevelContext& level);

    /// Every valid swap, both ways round.
    std::vector<Move> Moves();

private:
    /// What erasing each cell is worth: by a blast, and on top of that by a match, which also hits the neighbours.
    void WeighCells();
    void WeighSurroundings(const BlankDes& cell);
    double ElementWorth(const BlankDes& cell) const;
    double BlockWorth(int type, const BlankDes& cell) const;
    double WorthIf(int targetKey, double otherwise) const;

    bool IsValid(int from, int to);
    double SwapWorth(const BlankDes& from, const BlankDes& to);
    /// Of the match that the element makes on arriving, if any.
    double MatchWorth(const BlankDes& mover, const BlankDes& place);
    /// Of a special going off at a cell; a colour ball takes the colour that it finds there.
    double SpecialWorth(const BlankDes& special, const BlankDes& place);
    double AreaWorth(int kind, int direction, int effect, const BlankDes& place);

    LevelContext& m_level;
    CGameRunningDataMgr& m_board;
    RulesShared m_rules;
    SwapRules m_swaps{m_rules};
    std::vector<double> m_vecHitWorth;
    std::vector<double> m_vecSideWorth;
};

} // namespace dev
