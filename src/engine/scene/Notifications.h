#pragma once

#include "engine/scene/Callback.h"

#include <memory>
#include <string_view>

namespace engine {

/// Calls every observer of the name, in the order of registration, before it returns.
void Post(std::string_view name, int value = 0);

/// Lets an object that is no node observe notifications: keep one as a member. Its registrations end with it.
class Observer {
public:
    Observer() = default;
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    /// A second registration for the same name is ignored.
    void Observe(std::string_view name, Callback<int> callback);
    void StopObserving(std::string_view name);

private:
    std::shared_ptr<void> m_pLife = std::make_shared<bool>();
};

} // namespace engine
