#include "level/flow/IdleHint.h"

#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/ElementLook.h"
#include "level/flow/LevelExit.h"
#include "rules/GameRulesInferface.h"

using namespace engine;

namespace {

constexpr float kIdleSeconds = 6;
constexpr int kMostReshufflesWithoutMove = 3;

void RemoveAllChildCallBack(Node& element)
{
    element.RemoveAllChildren();
    element.SetOpacity(255);
}

bool IsHeld(const Node& element)
{
    return element.ActionCount() > 0;
}

} // namespace

void IdleHint::Tick(float seconds, bool settled)
{
    LevelState& state = State();
    if (state.m_bInGuide)
        return;
    state.m_fNoticeTime += seconds;
    if (state.m_bGameOver || state.m_bBoardSealed || !settled)
        return;

    CellList moves;
    Rules().CaculateNoticeEraseElement(moves);
    if (moves.empty()) {
        // A special that a second tap sets off is a move that needs no reshuffle.
        if (Rules().HasSpecialToFire()) {
            m_nReshufflesWithoutMove = 0;
            return;
        }
        // A reshuffle that the hint still finds no move in would be followed by another, and so on for ever.
        if (++m_nReshufflesWithoutMove > kMostReshufflesWithoutMove)
            Get<LevelExit>().SealBoard();
        else
            Rules().CheckAndHandleReSort(true);
        state.m_fNoticeTime = 0;
        return;
    }
    m_nReshufflesWithoutMove = 0;
    // A hint carries two cell indexes in the place of a row and a column.
    const BlankDes& first = Cell(moves.front().m_nRow);
    const BlankDes& second = Cell(moves.front().m_nCol);
    if (state.m_fNoticeTime < kIdleSeconds || !first.HasSprite() || !second.HasSprite())
        return;
    // Moves add up: a swing begun while a refused swap, a bounce or anything else still carries an element would end
    // off its mark.
    if (IsHeld(*first.m_pElementSprite) || IsHeld(*second.m_pElementSprite))
        return;

    state.m_fNoticeTime = 0;
    Nudge(first, second, state.m_pNoticeSprite1);
    Nudge(second, first, state.m_pNoticeSprite2);
    PlaySound("sound/NoticeReChange.mp3");
}

void IdleHint::Stop()
{
    LevelState& state = State();
    for (Handle<Sprite>* hinted : {&state.m_pNoticeSprite1, &state.m_pNoticeSprite2}) {
        // A hinted element that has since begun to fall or to break must be left to finish that.
        if (*hinted) {
            const BlankDes& cell = Cell((*hinted)->Tag());
            if (cell.IsAtRest() && cell.m_pElementSprite == *hinted)
                PutHome(**hinted, cell);
        }
        hinted->Reset();
    }
}

void IdleHint::Nudge(const BlankDes& cell, const BlankDes& partner, Handle<Sprite>& hinted)
{
    Sprite& element = *cell.m_pElementSprite;
    hinted = element;
    // Slime, a counter and a special's sparkle are children too, and have to stay.
    if (HoldsPlainElement(cell) && !HasSlime(element))
        RemoveAllChildCallBack(element);

    // The swing starts and ends where the element rests, wherever it stands now.
    const Vec2 home = RestPosition(cell);
    const Vec2 towards = PositionOf(partner) + RestOffset(cell);
    Action swing = Sequence(MoveTo(0.25f, Lerp(home, towards, 0.25f)), MoveTo(0.25f, home));
    const auto NoticeOverCallBack = [&hinted] { hinted.Reset(); };
    // Each turn of the swing begins where a blast's push may have taken the element: the last return ends the push.
    element.Run(Sequence(Repeat(std::move(swing), 2), Call(NoticeOverCallBack), SettleHome(cell)), kActionHint);
}
