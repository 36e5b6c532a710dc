#pragma once

#include "tools/mapviewer/MapPan.h"

/// Plays one level's unlock animation, or for level 0 the chapter's introduction.
class UnlockReplay {
public:
    /// `finished` is called once for each replay, also for one that cannot start.
    UnlockReplay(engine::Node& layer, MapFragments& map, MapPan& pan, engine::Callback<> finished);

    void StartDoMove(int level);
    /// Nothing more starts, and nothing is reported.
    void Stop();
    bool IsFinished() const { return m_bStepFinished; }

private:
    void EraseInitialStatus(int level, float delay);
    void ShowOneStage(int level);
    void DoProcess(int level, const StageProcessActionInfo& process);
    void AnimationEnded(int level, const StageProcessActionInfo& process);
    bool IsPartOfEndStatus(int level, int id) const;
    void FinishReviewStage();

    void StartIntroduction();
    void TableDelaySheduler(float seconds);
    void EndIntroduction();

    engine::Node& m_layer;
    MapFragments& m_map;
    MapPan& m_pan;
    engine::Callback<> m_finished;

    std::vector<int> m_vecDoneProcess;
    std::vector<int> m_vecPlayingProcess;
    engine::Handle<engine::Node> m_pIntroNode;
    float m_fElapsedTime = 0;
    /// Tells the animations of earlier replays, which play on, from this one's.
    int m_nReplayNumber = 0;
    bool m_bStageEnded = false;
    bool m_bStepFinished = false;
};
