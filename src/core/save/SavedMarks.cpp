/*
 * Keeps named integers as one JSON object under a single key, where a missing name and 0 mean the
 * same.
 */
#include "core/save/SavedMarks.h"

#include "base/Json.h"
#include "engine/services/KeyValueStore.h"

namespace keys {

int SavedMarks::Get(const std::string& name) const
{
    return Json::Parse(engine::GetStore().GetString(m_key))[name].Int().value_or(0);
}

void SavedMarks::Set(const std::string& name, int mark) const
{
    // The object is rebuilt without `name`, which returns only with a non-zero mark, so Set(name,
    // 0) erases it. Other entries that are zero or not integers drop out too.
    JsonObject marks;
    for (const auto& [other, value] : Json::Parse(engine::GetStore().GetString(m_key)).Members()) {
        const int kept = value.Int().value_or(0);
        if (other != name && kept != 0) {
            marks.Add(other, kept);
        }
    }
    if (mark != 0) {
        marks.Add(name, mark);
    }
    engine::GetStore().SetString(m_key, marks.Text());
    engine::GetStore().Flush();
}

void SavedMarks::Clear() const
{
    engine::GetStore().SetString(m_key, "{}");
    engine::GetStore().Flush();
}

} // namespace keys
