/*
 * Builds the shared state and routes the host's numbered flags and queries to the parts. Most
 * cases set a field of the round or call one method, and a wall query goes to the shared walls.
 */
#include "rules/ThreeElementsErase.h"

#include "base/Random.h"

ThreeElementsErase::ThreeElementsErase(RulesContext context, RulesHost& host) : m_Shared(std::move(context), host)
{
    // The clock is read from the stored context, since the parameter has been moved from by now.
    // Its value is cut to 32 bits, and equal values give equal seeds.
    Random().Reseed(static_cast<std::uint32_t>(m_Shared.context.clock()));
}

void ThreeElementsErase::GetSpecialEraseActionSeq(int kind, int row, int col, int direction, CellGroups& sequence,
                                                  int otherKind, int color, int type)
{
    m_Sequences.GetSpecialEraseActionSeq(kind, {row, col}, direction, sequence, otherKind, color, type);
}

bool ThreeElementsErase::SetDataFlag(DataFlag type, int value)
{
    switch (type) {
    case DataFlag::StepMade: m_Cascade.CountStep(); break;
    case DataFlag::KeyToDrop: m_Shared.round.m_nKeyToDrop = value; break;
    case DataFlag::FreeSwap: m_Shared.round.m_nFreeSwap = value; break;
    case DataFlag::AimBooster: m_Input.AimBooster(value); break;
    // Accepted without any effect, so the caller still gets true.
    case DataFlag::BoosterUsed: break;
    case DataFlag::FlagCell: m_Gravity.FlagCell(value); break;
    case DataFlag::CascadeAtRest: m_Cascade.ComeToRest(); break;
    case DataFlag::GameOver: m_Shared.round.m_bGameOver = true; break;
    // The only case that can report false: a finger is down and the selection stays.
    case DataFlag::DropSelection: return m_Input.ForgetSelection();
    }
    return true;
}

int ThreeElementsErase::GetDataFlag(DataQuery type, int a, int b)
{
    // A wall query answers 1 or 0, and any other query -1, so the result must not be read as a
    // plain truth value.
    return type == DataQuery::WallBetween ? static_cast<int>(CheckHavePaddleBetweenTwoBlanks(a, b)) : -1;
}

bool ThreeElementsErase::CheckHavePaddleBetweenTwoBlanks(int cellA, int cellB)
{
    return m_Shared.walls.CheckHavePaddleBetweenTwoBlanks(cellA, cellB);
}

void ThreeElementsErase::setCanMoveStatus(bool canMove)
{
    // Only false has an effect; passing true does not reopen the colour change. The flag copies
    // m_bTouchEnabled, so it becomes true only while touches are enabled.
    if (!canMove)
        m_Shared.round.m_bColorChangeDone = m_Shared.round.m_bTouchEnabled;
}
