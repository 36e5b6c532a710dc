/*
 * Drives whatever runs over time, once per frame: actions first, then node updates, then timers.
 * Advance notes the plain and the scaled length of the frame, and SecondsFor picks one for each
 * node. Stopping an entry only clears its node pointer, so the lists keep their order and indices
 * during the loops until Sweep removes the dead entries.
 */
#include "engine/actions/Scheduler.h"

#include "engine/actions/Motion.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// The dropped entries die only after the list is whole again: a callback's captures may have destructors that use it.
template <class Entry, class IsLive>
void DropStopped(std::vector<std::shared_ptr<Entry>>& entries, IsLive isLive)
{
    std::vector<std::shared_ptr<Entry>> dropped;
    std::size_t kept = 0;
    for (std::shared_ptr<Entry>& entry : entries) {
        if (isLive(*entry)) {
            // The slot at `kept` is either this one or one already moved from, so the swap closes
            // the gap, keeps the order and leaves the empties at the tail.
            entries[kept++].swap(entry);
        } else {
            dropped.push_back(std::move(entry));
        }
    }
    entries.resize(kept);
}

} // namespace

void Scheduler::Advance(float seconds, float timeScale)
{
    m_fSeconds = seconds;
    m_fScaledSeconds = seconds * timeScale;

    // What a callback starts is appended, and waits for the next frame.
    const std::size_t actions = m_vecActions.size();
    const std::size_t updates = m_vecUpdates.size();
    const std::size_t timers = m_vecTimers.size();
    // Goes by index because a callback may append and make the vector reallocate, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < actions; ++i) {
        Advance(*m_vecActions[i]);
    }
    for (std::size_t i = 0; i < updates; ++i) {
        Advance(*m_vecUpdates[i]);
    }
    for (std::size_t i = 0; i < timers; ++i) {
        Advance(*m_vecTimers[i]);
    }
    Sweep();
}

void Scheduler::Sweep()
{
    DropStopped(m_vecActions, [](const RunningAction& action) { return action.node != nullptr; });
    DropStopped(m_vecUpdates, [](const Node* node) { return node != nullptr; });
    DropStopped(m_vecTimers, [](const Timer& timer) { return timer.node != nullptr; });
}

float Scheduler::SecondsFor(const Node& node) const
{
    return node.m_bIgnoresTimeScale ? m_fSeconds : m_fScaledSeconds;
}

void Scheduler::Advance(RunningAction& running) const
{
    if (!running.node || !running.node->m_bRunning || running.paused) {
        return;
    }
    // The start values are read on the first frame the action really runs, not when it was added.
    if (!std::exchange(running.begun, true)) {
        running.action->Begin(*running.node);
    }
    running.elapsed += SecondsFor(*running.node) * running.speed;
    const bool ends = HasReached(running.elapsed, running.action->Duration());
    running.action->Seek(running, running.elapsed, ends);
    // Seek may have stopped the run and cleared the node, so it is tested again.
    if (ends && running.node) {
        running.node->Forget(running);
    }
}

void Scheduler::Advance(Node* node) const
{
    if (node && node->m_bRunning && !node->m_bPaused) {
        node->Update(SecondsFor(*node));
    }
}

void Scheduler::Advance(Timer& timer) const
{
    if (!timer.node || !timer.node->m_bRunning || timer.node->m_bPaused) {
        return;
    }
    const float seconds = SecondsFor(*timer.node);
    timer.elapsed += seconds;
    timer.sinceFired += seconds;
    if (!HasReached(timer.elapsed, timer.interval)) {
        return;
    }
    // With an interval of 0.1 and 0.35 elapsed it fires once and keeps fmod(0.25, 0.1) = 0.05. An
    // interval of 0 fires every frame and must stay clear of fmod, which would give NaN.
    if (timer.repeats) {
        // A timer faster than the frames must not save up firings.
        timer.elapsed = timer.interval > 0 ? std::fmod(timer.elapsed - timer.interval, timer.interval) : 0;
    } else {
        timer.node->Forget(timer);
    }
    // The callback gets the time since the last firing, 0.35 in that case. It comes last, with the
    // timer's state already settled, so it may stop the timer or its node.
    timer.callback(static_cast<float>(std::exchange(timer.sinceFired, 0)));
}

} // namespace engine
