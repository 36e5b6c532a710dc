// What a node runs and what it listens to.
#include "engine/actions/Scheduler.h"
#include "engine/app/Director.h"
#include "engine/scene/NotificationCenter.h"

#include <algorithm>

namespace engine {
namespace {

/// The scheduler drops an entry, at a safe moment, once it has no node.
template <class Entry>
void Release(std::vector<std::shared_ptr<Entry>>& entries, Entry& entry)
{
    entry.node = nullptr;
    // The entry must be in the list, since the search result is used unchecked.
    const auto found = std::ranges::find(entries, &entry, &std::shared_ptr<Entry>::get);
    // Moved out first, so that if this was the last owner, the entry and its callback are
    // destroyed on return, after the vector has finished erasing.
    const std::shared_ptr<Entry> last = std::move(*found);
    entries.erase(found);
}

template <class Entry>
void ReleaseAll(std::vector<std::shared_ptr<Entry>>& entries)
{
    // The member is emptied before the loop, so code run by the destruction of the old entries
    // finds a consistent list.
    for (const std::shared_ptr<Entry>& entry : std::exchange(entries, {})) {
        entry->node = nullptr;
    }
}

} // namespace

void Node::StartAction(Action action, int tag)
{
    m_vecActions.push_back(std::make_shared<RunningAction>(RunningAction{this, std::move(action), tag}));
    Director::Current().GetScheduler().Add(m_vecActions.back());
}

RunningAction* Node::FindAction(int tag) const
{
    const auto found = std::ranges::find(m_vecActions, tag, &RunningAction::tag);
    // When several actions share a tag the earliest in the list wins, so StopAction ends one at a
    // time. kNoTag never matches.
    return tag == kNoTag || found == m_vecActions.end() ? nullptr : found->get();
}

void Node::Forget(RunningAction& action)
{
    Release(m_vecActions, action);
}

void Node::StopAction(int tag)
{
    if (RunningAction* action = FindAction(tag)) {
        Forget(*action);
    }
}

void Node::StopAllActions()
{
    ReleaseAll(m_vecActions);
}

bool Node::HasAction(int tag) const
{
    return FindAction(tag) != nullptr;
}

void Node::SetActionSpeed(int tag, float speed)
{
    if (RunningAction* action = FindAction(tag)) {
        action->speed = speed;
    }
}

void Node::Every(float interval, std::string_view name, Callback<float> callback)
{
    // A repeating timer of this name just gets the new interval and keeps its old callback; a
    // one-shot timer is replaced. Every(1, "a", f) and then Every(2, "a", g) leaves f in place
    // with an interval of 2.
    if (Timer* timer = FindTimer(name); timer && timer->repeats) {
        timer->interval = interval;
    } else {
        StartTimer(name, interval, true, std::move(callback));
    }
}

void Node::After(float delay, std::string_view name, Callback<float> callback)
{
    StartTimer(name, delay, false, std::move(callback));
}

void Node::StartTimer(std::string_view name, float interval, bool repeats, Callback<float> callback)
{
    // Keeps names unique within the node, as FindTimer stops at the first match.
    StopTimer(name);
    m_vecTimers.push_back(
        std::make_shared<Timer>(Timer{this, std::string(name), std::move(callback), interval, repeats}));
    Director::Current().GetScheduler().Add(m_vecTimers.back());
}

Timer* Node::FindTimer(std::string_view name) const
{
    const auto found = std::ranges::find(m_vecTimers, name, &Timer::name);
    return found == m_vecTimers.end() ? nullptr : found->get();
}

void Node::Forget(Timer& timer)
{
    Release(m_vecTimers, timer);
}

void Node::StopTimer(std::string_view name)
{
    if (Timer* timer = FindTimer(name)) {
        Forget(*timer);
    }
}

void Node::StopAllTimers()
{
    ReleaseAll(m_vecTimers);
}

bool Node::HasTimer(std::string_view name) const
{
    return FindTimer(name) != nullptr;
}

void Node::CancelScheduled()
{
    StopAllActions();
    StopAllTimers();
}

void Node::SetUpdating(bool updating)
{
    // The slot is a shared pointer to a node pointer. Nulling the inner pointer tells the
    // scheduler to drop it, and switching on again makes a fresh slot. Repeating the current state
    // does nothing.
    if (updating && !m_pUpdateSlot) {
        m_pUpdateSlot = std::make_shared<Node*>(this);
        Director::Current().GetScheduler().Add(m_pUpdateSlot);
    } else if (!updating && m_pUpdateSlot) {
        *std::exchange(m_pUpdateSlot, nullptr) = nullptr;
    }
}

void Node::Pause()
{
    m_bPaused = true;
    // Each action carries its own copy of the flag, so it must change along with the node's.
    for (const auto& action : m_vecActions) {
        action->paused = true;
    }
}

void Node::Resume()
{
    m_bPaused = false;
    for (const auto& action : m_vecActions) {
        action->paused = false;
    }
}

TouchListener& Node::OnTouch(TouchListener listener)
{
    // The listener lives behind a shared pointer, so the returned reference stays good when the
    // vector grows.
    return *m_vecTouchListeners.emplace_back(std::make_shared<TouchListener>(std::move(listener)));
}

TouchListener& Node::SwallowTouches()
{
    return OnTouch({});
}

void Node::RemoveTouchListeners()
{
    // A touch that is being handed round holds the listeners, and must pass over them.
    for (const auto& listener : std::exchange(m_vecTouchListeners, {})) {
        listener->enabled = false;
    }
}

void Node::Observe(std::string_view name, Callback<int> callback)
{
    // The node is passed as owner, by which a second registration for the name is refused, and as
    // the node whose removal silences the callback.
    Director::Current().GetNotifications().Add(name, {this, Lifetime(), this, std::move(callback)});
}

void Node::StopObserving(std::string_view name)
{
    // Without a Director there is nothing to unregister from, so this may run after it has gone.
    if (Director* director = Director::Find()) {
        director->GetNotifications().Remove(name, this);
    }
}

void Node::StopObservingAll()
{
    if (Director* director = Director::Find()) {
        director->GetNotifications().RemoveAll(this);
    }
}

} // namespace engine
