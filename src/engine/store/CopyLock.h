#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

namespace engine {

/// How long a copy of the game that finds its files in use waits, in case the other copy is only opening them too,
/// or setting a damaged one aside.
constexpr std::chrono::milliseconds kWaitForOtherCopy{1000};

/// Keeps every other process that takes it away from the files of one folder: a copy of the game takes it before it
/// reads, salvages, removes or renames any of them, and holds it until it has closed them all. SQLite's own lock on a
/// file comes only with its first write and goes whenever the file is closed, as it is between finding it damaged and
/// putting a salvage in its place, so a copy started at the same moment would work on the same files.
///
/// The lock is the kernel's advisory lock on the folder itself, which needs no file of its own, so that a folder that
/// cannot be written is locked as any other. It goes with the last holder, or with the process however that ends, and
/// is not SQLite's kind of lock: SQLite's locks on the files inside, and its closing of them, leave it be. Within one
/// process every holder of a folder shares the one lock, so that the save and the accounts beside it are held together.
class CopyLock {
public:
    /// Takes the lock on the folder that holds `file`, waiting up to kWaitForOtherCopy while another process holds
    /// it; null when that process holds it still. Where the folder cannot be locked (it is missing, is not a folder,
    /// may not be read, or lies on a file system without such locks) the lock holds nothing, and what opens the files
    /// finds what stands there, as it would without the lock.
    static std::shared_ptr<const CopyLock> Take(const std::filesystem::path& file);

    explicit CopyLock(int folder) : m_nFolder(folder) {}
    ~CopyLock();
    CopyLock(const CopyLock&) = delete;
    CopyLock& operator=(const CopyLock&) = delete;

    /// Whether it holds the folder; a lock that holds nothing keeps nobody away.
    bool Holds() const { return m_nFolder >= 0; }

private:
    /// The open folder, which the lock goes with; -1 for none.
    int m_nFolder;
};

} // namespace engine
