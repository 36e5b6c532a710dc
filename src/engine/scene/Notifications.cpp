/*
 * Reaches the Director's NotificationCenter for code that has no node at hand.
 */
#include "engine/scene/Notifications.h"

#include "engine/app/Director.h"
#include "engine/scene/NotificationCenter.h"

namespace engine {

void Post(std::string_view name, int value)
{
    if (Director* director = Director::Find()) {
        director->GetNotifications().Post(name, value);
    }
}

void Observer::Observe(std::string_view name, Callback<int> callback)
{
    // The centre holds m_pLife weakly, so the registration expires with this Observer. The null
    // node means that no removed flag is looked at.
    Director::Current().GetNotifications().Add(name, {this, m_pLife, nullptr, std::move(callback)});
}

void Observer::StopObserving(std::string_view name)
{
    if (Director* director = Director::Find()) {
        director->GetNotifications().Remove(name, this);
    }
}

} // namespace engine
