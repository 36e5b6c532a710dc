#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// Saved values by key. A write is readable at once, and all writes of one frame reach the disk together.
/// On its own this class is the memory-only store; OpenStore gives the one on disk.
class KeyValueStore {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    KeyValueStore() = default;
    virtual ~KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    const Values& All() const { return m_mapValues; }

    /// Asks that the next commit survive a power cut. It never splits the frame's transaction.
    void Flush() { m_bFlushDue = true; }

    /// Writes what changed as one transaction; the engine does so at the end of each frame.
    /// After a failure the changes stay due.
    bool Commit();

protected:
    using Keys = std::set<std::string_view>;

    explicit KeyValueStore(Values values) : m_mapValues(std::move(values)) {}

    virtual bool Persist(const Keys& /*changed*/, bool /*durable*/) { return true; }

private:
    Values m_mapValues;
    Keys m_setChanged;
    bool m_bFlushDue = false;
};

/// Opens or makes the store in `file`. A damaged file is moved aside and a new one begun.
/// Logs the reason and gives null when the file cannot be used or another process holds it.
std::unique_ptr<KeyValueStore> OpenStore(const std::filesystem::path& file);

/// The store of the current Services.
KeyValueStore& GetStore();

} // namespace engine
