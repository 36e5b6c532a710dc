#include "engine/store/CopyLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// How often a copy that waits looks whether the other has let go.
constexpr std::chrono::milliseconds kBetweenLooks{5};

/// A folder, whatever path leads to it.
using Folder = std::pair<dev_t, ino_t>;

struct Holders {
    std::mutex mutex;
    std::map<Folder, std::weak_ptr<const CopyLock>> locks;
};

Holders& TheHolders()
{
    static Holders holders;
    return holders;
}

enum class Locking { kTaken, kHeldElsewhere, kUnsupported };

/// The kernel's lock of the whole open folder, which goes with the last descriptor of this opening of it. SQLite's
/// locks are of byte ranges, which the process loses whenever any descriptor of the file closes, and the two kinds
/// leave each other be.
Locking LockFolder(int folder)
{
    const auto giveUp = std::chrono::steady_clock::now() + kWaitForOtherCopy;
    while (flock(folder, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return Locking::kUnsupported;
        if (std::chrono::steady_clock::now() >= giveUp)
            return Locking::kHeldElsewhere;
        std::this_thread::sleep_for(kBetweenLooks);
    }
    return Locking::kTaken;
}

} // namespace

std::shared_ptr<const CopyLock> CopyLock::Take(const fs::path& file)
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // Not passed on to a program that the game starts, which would hold the folder for as long as it runs.
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status {};
    if (opened < 0 || fstat(opened, &status) != 0) {
        if (opened >= 0)
            close(opened);
        return std::make_shared<const CopyLock>(-1);
    }
    auto lock = std::make_shared<const CopyLock>(opened);

    Holders& holders = TheHolders();
    const std::lock_guard guard(holders.mutex);
    std::weak_ptr<const CopyLock>& held = holders.locks[{status.st_dev, status.st_ino}];
    if (std::shared_ptr<const CopyLock> shared = held.lock())
        return shared;
    switch (LockFolder(opened)) {
    case Locking::kTaken: held = lock; return lock;
    case Locking::kHeldElsewhere: return nullptr;
    case Locking::kUnsupported: break;
    }
    return std::make_shared<const CopyLock>(-1);
}

CopyLock::~CopyLock()
{
    if (m_nFolder >= 0)
        close(m_nFolder);
}

} // namespace engine
