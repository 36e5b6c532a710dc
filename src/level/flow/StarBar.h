#pragma once

#include "engine/nodes/ProgressBar.h"
#include "engine/text/Label.h"
#include "level/LevelOwner.h"

/// The score, and the stars that it has earned.
class StarBar : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void AddTo(engine::Node& bar);
    /// Adds points and refreshes all that shows them.
    void AddScore(int points);
    int StarNum() const { return m_nStarNum; }

private:
    void AddStars(engine::Node& bar);
    void UpdateScoreShow();
    void UpdateStartProcess();
    void StarScaleOverCallBack1(engine::Node& star);

    engine::Handle<engine::ProgressBar> m_pStarProgress;
    engine::Handle<engine::Label> m_pScoreLabel; ///< Only in the level editor's preview.
    int m_nStarNum = 0;
};
