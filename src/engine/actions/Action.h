#pragma once

#include <memory>

namespace engine {

class Motion;

/// Something that a node does over time. A value: copy it to run it on several nodes. Actions.h has the kinds.
class Action {
public:
    /// Does nothing and takes no time.
    Action();
    explicit Action(std::unique_ptr<Motion> motion);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    /// In seconds; infinite for an action that never ends.
    float Duration() const;

    Motion* operator->() const { return m_pMotion.get(); }

private:
    std::unique_ptr<Motion> m_pMotion;
};

} // namespace engine
