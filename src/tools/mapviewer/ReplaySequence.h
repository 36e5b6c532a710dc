#pragma once

#include "tools/mapviewer/UnlockReplay.h"

/// Replays one level, or a range of levels one after another.
class ReplaySequence {
public:
    ReplaySequence(engine::Node& layer, MapFragments& map);

    void ReplayCurrentLevel() { m_replay.StartDoMove(m_map.m_nSmallStage); }
    /// Whether a range goes on by itself, or waits for Step after each level.
    void SetAutoPlay(bool automatic) { m_bAutoPlay = automatic; }
    void DoShowFromTo(int from, int to);
    void Step();
    void Stop();

private:
    void ContinueAfter(float seconds);
    void LastingSeqControlSheduler();
    void ReplayNext();

    engine::Node& m_layer;
    MapFragments& m_map;
    MapPan m_pan;
    UnlockReplay m_replay;
    std::vector<int> m_vecSequence;
    bool m_bAutoPlay = false;
    bool m_bSequenceRunning = false;
};
