/*
 * Feeds a queue of levels to the unlock replay, driven by one control timer. The first run of the
 * timer after DoShowFromTo plays the first level directly, later runs pan to the next level before
 * playing it, and a run that finds the queue empty ends the sequence. In automatic mode the
 * replay's finished callback sets the next run; otherwise Step does.
 */
#include "tools/mapviewer/ReplaySequence.h"

namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kAutomaticDelay = 0.11f;
constexpr float kStepDelay = 0.01f;
constexpr int kPanTicks = 25;
constexpr const char* kControlTimer = "LastingSeqControlSheduler";

} // namespace

ReplaySequence::ReplaySequence(engine::Node& layer, MapFragments& map)
    : m_layer(layer), m_map(map), m_pan(layer, map), m_replay(layer, map, m_pan, [this] {
          if (m_bAutoPlay && m_bSequenceRunning)
              ContinueAfter(kAutomaticDelay);
      })
{
}

void ReplaySequence::DoShowFromTo(int from, int to)
{
    if (from > to)
        return;
    m_replay.Stop();
    // GotoSmallStage below already moves to the first level, and false here makes the first timer
    // run skip the pan.
    m_bSequenceRunning = false;
    m_vecSequence.clear();
    for (int level = from; level <= to; ++level)
        m_vecSequence.push_back(level);
    m_map.m_nSmallStage = from;
    m_map.GotoSmallStage(from);
    ContinueAfter(kStartDelay);
}

void ReplaySequence::Step()
{
    if (!m_bAutoPlay && m_bSequenceRunning && m_replay.IsFinished())
        ContinueAfter(kStepDelay);
}

void ReplaySequence::Stop()
{
    // Automatic mode ends as well, so it has to be set again for a later range.
    m_bAutoPlay = false;
    m_bSequenceRunning = false;
    m_vecSequence.clear();
    m_layer.StopTimer(kControlTimer);
    m_replay.Stop();
}

void ReplaySequence::ContinueAfter(float seconds)
{
    m_layer.After(seconds, kControlTimer, [this] { LastingSeqControlSheduler(); });
}

void ReplaySequence::LastingSeqControlSheduler()
{
    if (m_vecSequence.empty()) {
        m_bSequenceRunning = false;
    } else if (m_bSequenceRunning) {
        m_pan.Start(m_map.GetOffset(m_map.m_nBigStage, m_vecSequence.front()), kPanTicks, [this] { ReplayNext(); });
    } else {
        m_bSequenceRunning = true;
        ReplayNext();
    }
}

void ReplaySequence::ReplayNext()
{
    if (m_vecSequence.empty())
        return;
    m_map.m_nSmallStage = m_vecSequence.front();
    m_vecSequence.erase(m_vecSequence.begin());
    ReplayCurrentLevel();
}
