/*
 * Manages the Motion that an Action solely owns: copying clones it, moving hands it over.
 */
#include "engine/actions/Action.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Motion.h"

namespace engine {

// Borrows the motion of a zero delay, so Duration and copying find one here too.
Action::Action() : Action(Delay(0)) {}

Action::Action(std::unique_ptr<Motion> motion) : m_pMotion(std::move(motion)) {}

Action::Action(const Action& other) : m_pMotion(other->Clone()) {}

Action::Action(Action&& other) noexcept = default;

Action& Action::operator=(Action other) noexcept
{
    m_pMotion = std::move(other.m_pMotion);
    return *this;
}

Action::~Action() = default;

float Action::Duration() const
{
    return static_cast<float>(m_pMotion->Duration());
}

} // namespace engine
