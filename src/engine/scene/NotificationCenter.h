#pragma once

#include "engine/scene/Callback.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

/// Who observes which name. Used through Post, Node::Observe and Observer.
class NotificationCenter {
public:
    struct Registration {
        const void* owner;
        std::weak_ptr<void> life;
        const Node* node; ///< The owner, if it is a node: once removed it hears nothing.
        Callback<int> callback;
    };

    void Add(std::string_view name, Registration registration);
    void Remove(std::string_view name, const void* owner);
    void RemoveAll(const void* owner);
    void Post(std::string_view name, int value);

private:
    using List = std::vector<std::shared_ptr<Registration>>;

    static void Remove(List& list, const void* owner);

    std::map<std::string, List, std::less<>> m_mapLists;
};

} // namespace engine
