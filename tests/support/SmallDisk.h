/*
 * Mounts a tmpfs over a folder for the object's life and fills it with one file that can be
 * removed again. Where the mount fails, the folder is still part of the disk beneath, so ask
 * IsMounted before LeaveRoom, which would fill that disk instead.
 */
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <string>

/// A disk of its own that fills up at the test's word: a small tmpfs, which only root may mount.
class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path folder, const char* size = "2m") : m_path(std::move(folder))
    {
        std::filesystem::create_directories(m_path);
        m_bMounted = mount("tmpfs", m_path.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
    }
    ~SmallDisk()
    {
        // Detaches even while files on it are open.
        if (m_bMounted)
            umount2(m_path.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return m_bMounted; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

    /// Fills the disk until only `bytes` are free.
    bool LeaveRoom(off_t bytes) const
    {
        struct statvfs disk {};
        if (statvfs(m_path.c_str(), &disk) != 0)
            return false;
        const int filler = open(Filler().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        const off_t free = static_cast<off_t>(disk.f_bavail * disk.f_frsize);
        // With 2097152 bytes free and 4096 to leave, the filler takes 2093056. The range starts at
        // 0, so call MakeRoom before filling again; a length of zero or less gives false.
        const bool filled = filler >= 0 && posix_fallocate(filler, 0, free - bytes) == 0;
        if (filler >= 0)
            close(filler);
        return filled;
    }
    void MakeRoom() const { std::filesystem::remove(Filler()); }

private:
    std::filesystem::path Filler() const { return m_path / "filler"; }

    std::filesystem::path m_path;
    bool m_bMounted = false;
};
