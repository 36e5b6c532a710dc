#pragma once

#include <map>

/// The record under `id`, or null.
template <class Record>
const Record* FindRecord(const std::map<int, Record>& table, int id)
{
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

/// The record under `id`, or an empty one.
template <class Record>
const Record& FindOrEmpty(const std::map<int, Record>& table, int id)
{
    static const Record kEmpty{};
    const Record* record = FindRecord(table, id);
    return record ? *record : kEmpty;
}
