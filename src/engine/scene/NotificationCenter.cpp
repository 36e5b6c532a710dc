/*
 * Keeps a list of registrations for each name and calls them on Post. A registration counts while
 * its weak life can be locked, so the end of its owner or a Remove silences it without changing
 * the list.
 */
#include "engine/scene/NotificationCenter.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

void NotificationCenter::Add(std::string_view name, Registration registration)
{
    List& list = m_mapLists[std::string(name)];
    // Done before the search, or an owner that was removed and registers again would be taken for
    // a duplicate.
    std::erase_if(list, [](const auto& entry) { return entry->life.expired(); });
    if (std::ranges::find(list, registration.owner, &Registration::owner) == list.end()) {
        list.push_back(std::make_shared<Registration>(std::move(registration)));
    }
}

void NotificationCenter::Remove(List& list, const void* owner)
{
    // Only marked, since its callback may be running; the next Add of the name drops it.
    for (const auto& entry : list) {
        if (entry->owner == owner) {
            entry->life.reset();
        }
    }
}

void NotificationCenter::Remove(std::string_view name, const void* owner)
{
    if (const auto found = m_mapLists.find(name); found != m_mapLists.end()) {
        Remove(found->second, owner);
    }
}

void NotificationCenter::RemoveAll(const void* owner)
{
    for (auto& [name, list] : m_mapLists) {
        Remove(list, owner);
    }
}

void NotificationCenter::Post(std::string_view name, int value)
{
    const auto found = m_mapLists.find(name);
    if (found == m_mapLists.end()) {
        return;
    }
    // A copy, as a callback may add to this list; an observer added now waits for the next Post. A
    // removal counts at once, since the copy shares the registrations.
    for (const auto& entry : List(found->second)) {
        const std::shared_ptr<void> alive = entry->life.lock();
        // The node pointer may dangle once the life has expired, so the life is tested first.
        if (alive && !(entry->node && entry->node->m_bRemoved)) {
            entry->callback(value);
        }
    }
}

} // namespace engine
