#include "level/erase/SpecialPairs.h"

#include "data/CConfigFileMgr.h"
#include "level/board/ElementLook.h"
#include "level/erase/Butterflies.h"
#include "level/erase/ColourBallBlast.h"
#include "level/erase/EffectRules.h"
#include "level/erase/ElementBreak.h"
#include "level/erase/ElementFlights.h"
#include "level/erase/SpecialEffects.h"
#include "level/erase/SpecialQueue.h"

namespace {

/// On a level of this target type, the specials of a pair count as used.
constexpr int kTargetTypeUseSpecials = 4;
constexpr int kButterfliesOfPair = 3;

} // namespace

void SpecialPairs::NotifySpecialItemChange(int indexA, int indexB)
{
    LevelState& state = State();
    state.m_nSpecialItemIndexA = indexA;
    state.m_nSpecialItemIndexB = indexB;
    state.m_bSpecialItemChange = true;
}

void SpecialPairs::DoSpecialItemErases(int indexA, int indexB)
{
    BlankDes& a = Cell(indexA);
    BlankDes& b = Cell(indexB);
    const auto holder = [&](int kind) {
        return a.m_nSpecialKind == kind ? &a : b.m_nSpecialKind == kind ? &b : nullptr;
    };
    BlankDes* const ball = holder(SpecialKind::ColorBall);
    const BlankDes* const butterfly = holder(SpecialKind::Butterfly);
    // A blast has taken one of the two while they were changing places: there is no pair left, and what that blast
    // claimed, the special it set off or its partner, stays claimed for its own break.
    const bool taken = !ball && (!a.IsSpecial() || !b.IsSpecial());
    for (BlankDes* cell : {&a, &b}) {
        if (taken && Get<ElementBreak>().HasClaim(*cell))
            continue;
        cell->m_nStatus = CellState::AtRest;
        State().m_vHandledSpecials.push_back(cell->m_nIndex);
        // Only one of a meeting pair slides, and the records have changed places: the survivor's sprite may stand in
        // its partner's cell.
        if (taken && cell->HasSprite())
            SlideHome(*cell->m_pElementSprite, *cell);
    }
    State().m_nCombinationCell = indexB;

    if (taken)
        return;
    if (ball && butterfly) {
        CombineButterflyWithBall(*butterfly, b.m_nDirection);
    } else if (ball && a.m_nSpecialKind != b.m_nSpecialKind) {
        CombineBall(*ball, ball == &a ? b : a);
    } else if (butterfly) {
        CombineButterfly(a, b);
    } else if (ball) {
        CombineBalls(a, b);
    } else {
        const int effect =
            EffectOfPair(a.m_nSpecialKind, b.m_nSpecialKind, CConfigFileMgr::instance()->getComposeEraseInfo());
        if (holder(SpecialKind::Line))
            CombineLine(a, b, effect);
        else
            CombineBombs(a, b, effect);
    }
}

void SpecialPairs::CollectPair(const BlankDes& a, const BlankDes& b)
{
    if (Stage().TargetType != kTargetTypeUseSpecials)
        return;
    for (const BlankDes* cell : {&a, &b})
        Get<ElementFlights>().HandleSpecialElementsBreak(cell->m_nIndex, cell->m_nSpecialKind);
}

void SpecialPairs::CombineButterfly(BlankDes& a, BlankDes& b)
{
    const bool twins = a.m_nSpecialKind == b.m_nSpecialKind;
    const BlankDes& partner = a.m_nSpecialKind == SpecialKind::Butterfly ? b : a;
    const int carriedKind = partner.m_nSpecialKind;
    const int carriedDirection = twins ? LineDirection::Column : partner.m_nDirection;
    const BlankIndexDes at = Board().CellOf(b.m_nIndex);
    if (twins)
        CollectPair(a, b);

    Get<SpecialEffects>().DoSpecialErase({.kind = SpecialKind::Butterfly,
                                          .direction = b.m_nDirection,
                                          .cell = at,
                                          .partnerKind = a.m_nSpecialKind,
                                          .partnerColor = ElementColor::Colorless,
                                          .effect = twins ? EraseSequence::TwoButterflies : EraseSequence::OwnArea,
                                          .butterflyFlies = false});
    for (int left = twins ? kButterfliesOfPair : 1; left > 0; --left)
        Get<Butterflies>().HandleButterFlyBomb(at.m_nRow, at.m_nCol, carriedKind, carriedDirection, true);
    a.m_nSpecialKind = SpecialKind::Plain;
    if (a.HasSprite())
        Get<ElementBreak>().actionCallBack(*a.m_pElementSprite);
}

void SpecialPairs::CombineButterflyWithBall(const BlankDes& butterfly, int direction)
{
    const BlankIndexDes at = Board().CellOf(butterfly.m_nIndex);
    Get<Butterflies>().HandleButterFlyBomb(at.m_nRow, at.m_nCol, SpecialKind::Plain, LineDirection::Column, true);
    Get<SpecialEffects>().DoSpecialErase({.kind = SpecialKind::Butterfly,
                                          .direction = direction,
                                          .cell = at,
                                          .partnerKind = SpecialKind::Butterfly,
                                          .partnerColor = ElementColor::Colorless,
                                          .butterflyFlies = false});
}

void SpecialPairs::CombineBalls(BlankDes& a, BlankDes& b)
{
    CollectPair(a, b);
    for (BlankDes* cell : {&a, &b}) {
        cell->m_nSpecialKind = SpecialKind::Plain;
        cell->m_nColor = ElementColor::First;
        // Until the blast, the unseen pair must neither match nor let the round end.
        cell->m_nStatus = CellState::Swapping;
        if (cell->HasSprite()) {
            // The pair's blast takes both balls, also one that a passing blast had claimed.
            Get<ElementBreak>().Withdraw(*cell->m_pElementSprite);
            cell->m_pElementSprite->Faded(0).Z(-1).RemoveAllChildren();
        }
    }
    const auto [row, col] = Board().CellOf(b.m_nIndex);
    Get<ColourBallBlast>().DoBigColorBallShow(row, col);
}

/// The ball takes a plain partner's colour. A special partner goes off by itself, and the ball stays.
void SpecialPairs::CombineBall(BlankDes& ball, const BlankDes& partner)
{
    ball.m_nColor = partner.m_nColor;
    SpecialBlast blast = Get<SpecialEffects>().BlastOf(partner.IsSpecial() ? partner : ball);
    blast.partnerKind = partner.m_nSpecialKind;
    blast.partnerColor = partner.m_nColor;
    Get<SpecialEffects>().DoSpecialErase(blast);
}

SpecialBlast LinePairBlast(const BlankDes& a, const BlankDes& b, BlankIndexDes at, int effect)
{
    const bool twoLines = a.m_nSpecialKind == SpecialKind::Line && b.m_nSpecialKind == SpecialKind::Line;
    return {.direction = (b.m_nSpecialKind == SpecialKind::Line ? b : a).m_nDirection,
            .cell = at,
            .partnerKind = SpecialKind::Plain,
            // The rules read a partner's colour only for a colour ball; a cross passes the first rocket's all the same.
            .partnerColor = twoLines ? a.m_nColor : SpecialBlast::kAnyColor,
            .effect = effect};
}

void SpecialPairs::CombineLine(BlankDes& a, BlankDes& b, int effect)
{
    CollectPair(a, b);
    const SpecialBlast blast = LinePairBlast(a, b, Board().CellOf(b.m_nIndex), effect);
    a.m_nSpecialKind = SpecialKind::Plain;
    b.m_nSpecialKind = SpecialKind::Plain;
    Get<SpecialEffects>().DoSpecialErase(blast);
}

/// One double bomb of the pair lives on for its second blast.
void SpecialPairs::CombineBombs(BlankDes& a, BlankDes& b, int effect)
{
    CollectPair(a, b);
    bool armed = false;
    for (BlankDes* cell : {&a, &b}) {
        if (!armed && cell->m_nSpecialKind == SpecialKind::DoubleBomb && cell->HasSprite()) {
            Get<SpecialQueue>().ArmSecondBlast(*cell);
            armed = true;
        } else {
            cell->m_nSpecialKind = SpecialKind::Plain;
        }
    }
    Get<SpecialEffects>().DoSpecialErase({.direction = a.m_nDirection,
                                          .cell = Board().CellOf(b.m_nIndex),
                                          .partnerKind = a.m_nSpecialKind,
                                          .effect = effect});
}
