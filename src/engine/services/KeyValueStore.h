#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// A damaged file that the store found when it was opened.
struct DamagedFile {
    /// Where the damaged file is kept now.
    std::filesystem::path keptAs;
    /// How many of its values could still be read; the new file began with them.
    int valuesSaved = 0;
};

/// Why a commit could not write.
struct WriteFailure {
    /// The disk had no room left for the file to grow.
    bool diskFull = false;
    /// In the words of the file's system, for the player and the log.
    std::string reason;
};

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
    /// The save holds the key no more, as if it had never been written. The removal reaches the disk with the frame's
    /// writes, in the same transaction.
    void Remove(std::string_view key);

    const Values& All() const { return m_mapValues; }

    /// Asks that the next commit survive a power cut. It never splits the frame's transaction.
    void Flush() { m_bFlushDue = true; }

    /// Asks that the next commit also fold the log of earlier commits into the file itself, so that the file alone
    /// holds them, as after a quit. Until then a commit may live in the log only.
    void FoldLog() { m_bFoldDue = true; }

    /// Writes what changed as one transaction; the engine does so at the end of each frame.
    /// After a failure the changes stay due, and the next commit tries them again.
    bool Commit();
    /// Whether the last commit that had something to write failed, so that changes wait unwritten.
    bool IsFailing() const { return m_failure.has_value(); }
    /// Why it failed, while it does.
    const std::optional<WriteFailure>& Failure() const { return m_failure; }
    /// Whether a change waits unwritten that the file does not hold already. A value that failing commits left
    /// unwritten, and that was then put back to what the file holds, loses nothing.
    bool LosesChanges();

    /// Set when the file was found damaged at opening.
    const std::optional<DamagedFile>& Damage() const { return m_damage; }

protected:
    /// Those of a removed key are no longer in the values.
    using Keys = std::set<std::string, std::less<>>;

    KeyValueStore(Values values, std::optional<DamagedFile> damage)
        : m_mapValues(std::move(values)), m_damage(std::move(damage))
    {
    }

    /// Writes the changes, a key that the values no longer hold as its removal, and gives why it could not; nothing
    /// once they are written.
    virtual std::optional<WriteFailure> Persist(const Keys& /*changed*/, bool /*durable*/) { return std::nullopt; }
    /// Folds the log into the file, after a commit that wrote.
    virtual void Fold() {}
    /// What the file holds under `key`, read from the file itself; none where it holds nothing or cannot tell.
    virtual std::optional<std::string> Stored(std::string_view /*key*/) { return std::nullopt; }

private:
    Values m_mapValues;
    Keys m_setChanged;
    bool m_bFlushDue = false;
    bool m_bFoldDue = false;
    std::optional<WriteFailure> m_failure;
    std::optional<DamagedFile> m_damage;
};

/// Opens or makes the store in `file`. A damaged file, or one whose table is not the store's own, is moved aside, and
/// a new one begins with every value that could still be read from it; when that cannot be written in full, as on a
/// full disk, the damaged file stays where it is. Another process that holds the file's folder, as another copy of the
/// game does from before it opens its files until it has closed them, or that is opening the same file at the same
/// moment, is waited for a little. Logs the reason and gives null when the file cannot be used or another process
/// holds it.
std::unique_ptr<KeyValueStore> OpenStore(const std::filesystem::path& file);

/// The store of the current Services.
KeyValueStore& GetStore();

} // namespace engine
