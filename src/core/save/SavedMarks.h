#pragma once

#include <string>

namespace keys {

/// Small numbers by name, saved together as one JSON object in a text key. A name marked 0 is left out, so that
/// what is done with leaves nothing behind. Each change is made durable with its frame.
class SavedMarks {
public:
    explicit constexpr SavedMarks(const char* key) : m_key(key) {}

    /// 0 for a name that is not marked.
    int Get(const std::string& name) const;
    void Set(const std::string& name, int mark) const;
    void Clear() const;

private:
    const char* m_key;
};

} // namespace keys
