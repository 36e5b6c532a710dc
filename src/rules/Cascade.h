#pragma once

#include "rules/Gravity.h"
#include "rules/Reshuffle.h"
#include "rules/RoundEndObstacles.h"

/// Counts what is still in flight, asks the level to close the round, and does the work that ends it.
class Cascade : public RulesPart {
public:
    Cascade(RulesShared& shared, Matcher& matcher, Gravity& gravity, Reshuffle& reshuffle, const ColorControl& colors);

    void CountStep();
    void AddDropCompleteCount();
    /// The level has seen the board come to rest; arrivals that are still missing will never come.
    void ComeToRest();
    int CheckAndHandleDropErase();
    void ContinueEraseOver() { EndRound(/*alwaysChangeColors=*/true); }

private:
    void EndRound(bool alwaysChangeColors);

    Matcher& m_Matcher;
    Gravity& m_Gravity;
    Reshuffle& m_Reshuffle;
    RoundEndObstacles m_Obstacles;
};
