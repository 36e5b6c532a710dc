/*
 * Holds values as text in memory and remembers which keys changed since the last successful
 * commit. Numbers are converted on the way in and out, and all writes go through SetString. Commit
 * hands the changed keys to Persist, which a derived store overrides to write them.
 */
#include "engine/services/KeyValueStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Reads as much of the text as forms a number, so "12abc" gives 12. Text that does not parse or is
// out of range leaves the fallback in place, and so do "inf" and "nan".
template <typename Number>
Number NumberOr(const KeyValueStore::Values& values, std::string_view key, Number fallback)
{
    const auto found = values.find(key);
    if (found == values.end())
        return fallback;
    const std::string& text = found->second;
    Number number = fallback;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : fallback;
}

} // namespace

bool KeyValueStore::Has(std::string_view key) const
{
    return m_mapValues.contains(key);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const
{
    return NumberOr(m_mapValues, key, fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const
{
    return NumberOr(m_mapValues, key, fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const
{
    const auto found = m_mapValues.find(key);
    return found == m_mapValues.end() ? std::string(fallback) : found->second;
}

void KeyValueStore::SetInt(std::string_view key, int value)
{
    SetString(key, fmt::to_string(value));
}

void KeyValueStore::SetFloat(std::string_view key, float value)
{
    // fmt writes the shortest text that reads back as the same float, such as "0.1".
    SetString(key, fmt::to_string(value));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value)
{
    auto entry = m_mapValues.find(key);
    if (entry == m_mapValues.end())
        entry = m_mapValues.emplace(key, value).first;
    else if (entry->second != value)
        entry->second = value;
    else
        return;
    // Reached for a new key or a different value; setting the same value again causes no write.
    m_setChanged.insert(entry->first);
}

void KeyValueStore::Remove(std::string_view key)
{
    const auto entry = m_mapValues.find(key);
    if (entry == m_mapValues.end())
        return;
    // The key is copied before the erase destroys it. Being marked as changed yet absent from the
    // values is what tells Persist to remove it.
    m_setChanged.insert(entry->first);
    m_mapValues.erase(entry);
}

bool KeyValueStore::LosesChanges()
{
    return std::any_of(m_setChanged.begin(), m_setChanged.end(), [this](std::string_view key) {
        const auto value = m_mapValues.find(key);
        const std::optional<std::string> stored = Stored(key);
        // A removal is lost if the file still has the key, and a value is lost if the file has
        // another or none.
        return value == m_mapValues.end() ? stored.has_value() : stored != value->second;
    });
}

bool KeyValueStore::Commit()
{
    // A due flush or fold calls Persist even when no key changed.
    if (m_setChanged.empty() && !m_bFlushDue && !m_bFoldDue)
        return true;
    m_failure = Persist(m_setChanged, m_bFlushDue);
    // The changed keys and both requests are kept for the next try.
    if (m_failure)
        return false;
    m_setChanged.clear();
    m_bFlushDue = false;
    if (std::exchange(m_bFoldDue, false))
        Fold();
    return true;
}

} // namespace engine
