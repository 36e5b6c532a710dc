#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Callback.h"

#include <string>
#include <vector>

namespace engine {

class Node;

/// Sixty steps of 1/60 s must count as a second, whatever the rounding.
constexpr bool HasReached(double elapsed, double due)
{
    return elapsed + 1e-5 >= due;
}

struct RunningAction {
    Node* node; ///< Null once it is stopped.
    Action action;
    int tag;
    double elapsed = 0;
    float speed = 1;
    bool begun = false;
    bool paused = false;
};

struct Timer {
    Node* node; ///< Null once it is stopped.
    std::string name;
    Callback<float> callback;
    float interval;
    bool repeats;
    double elapsed = 0;
    double sinceFired = 0;
};

/// Advances all actions, then all updating nodes, then all timers, each in the order in which they were started.
class Scheduler {
public:
    void Add(std::shared_ptr<RunningAction> action) { m_vecActions.push_back(std::move(action)); }
    void Add(std::shared_ptr<Timer> timer) { m_vecTimers.push_back(std::move(timer)); }
    void Add(std::shared_ptr<Node*> updateSlot) { m_vecUpdates.push_back(std::move(updateSlot)); }

    void Advance(float seconds, float timeScale);
    /// Lets go of what has been stopped, and so of whatever its callbacks hold.
    void Sweep();

private:
    float SecondsFor(const Node& node) const;
    void Advance(RunningAction& running) const;
    void Advance(Timer& timer) const;
    void Advance(Node* node) const;

    std::vector<std::shared_ptr<RunningAction>> m_vecActions;
    std::vector<std::shared_ptr<Node*>> m_vecUpdates;
    std::vector<std::shared_ptr<Timer>> m_vecTimers;
    float m_fSeconds = 0;
    float m_fScaledSeconds = 0;
};

} // namespace engine
