/*
 * Decides when a round is over and ends it once. Arrivals count m_nDropCount down, and the last
 * one either releases keys or asks the level to close. CheckAndHandleDropErase starts the next
 * erasure or, when nothing matches and the level agrees, goes on to EndRound.
 */
#include "rules/Cascade.h"

Cascade::Cascade(RulesShared& shared, Matcher& matcher, Gravity& gravity, Reshuffle& reshuffle,
                 const ColorControl& colors)
    : RulesPart(shared), m_Matcher(matcher), m_Gravity(gravity), m_Reshuffle(reshuffle), m_Obstacles(shared, colors)
{
}

void Cascade::CountStep()
{
    ++m_Round.m_nStepCount;
    // The first test also keeps zero out of the modulo. With KeyMethod 3, steps 3, 6 and 9 ask for
    // keys.
    if (m_Stage.KeyMethod >= 1 && m_Round.m_nStepCount % m_Stage.KeyMethod == 0)
        m_Host.CheckAndCaculateKeyNeedDrop();
}

void Cascade::AddDropCompleteCount()
{
    if (--m_Round.m_nDropCount > 0)
        return;
    m_Round.m_nDropCount = 0;
    if (!m_Gravity.ReleaseKeys(Gravity::Keys::Any))
        m_Host.ContinusEraseOver(false);
}

void Cascade::ComeToRest()
{
    // Five missing arrivals become one, so the call below takes the path of the last arrival
    // exactly once.
    if (m_Round.m_nDropCount != 0) {
        m_Round.m_nDropCount = 1;
        AddDropCompleteCount();
    }
    m_Round.m_bTouchEnabled = true;
    m_Round.m_bCheckEraseDone = true;
}

int Cascade::CheckAndHandleDropErase()
{
    const int groups = m_Matcher.CheckAllEraseInfo();
    if (groups > 0)
        m_Matcher.DoEraseElementNow();
    else if (m_Host.ContinusEraseOver(false))
        EndRound(/*alwaysChangeColors=*/false);
    return groups;
}

void Cascade::EndRound(bool alwaysChangeColors)
{
    if (m_Round.m_bRoundOverDone)
        return;
    // Set before the level is called, so that a call back into EndRound returns at once.
    m_Round.m_bRoundOverDone = true;
    m_Host.DoAfterRoundOver();

    if (const int cell = m_Obstacles.CheckAndFindBeeMovePoint(); cell != kNoCell && !m_Round.m_bBeeMoved) {
        m_Host.GenerateBeeSweet(cell);
        m_Round.m_bBeeMoved = true;
    }
    if (alwaysChangeColors || !m_Round.m_bColorChangeDone) {
        m_Obstacles.CheckChangeColor();
        m_Round.m_bColorChangeDone = true;
    }
    // Comes last, so that it judges the board after the bee and the colour changes.
    m_Reshuffle.CheckAndHandleReSort(false);
}
