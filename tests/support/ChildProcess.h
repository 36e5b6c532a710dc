#pragma once

#include <sqlite3.h>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <span>
#include <thread>
#include <vector>

/// Runs `work` in a child process, and gives the status that it exits with, or -1 when it does not exit.
inline int InChildProcess(const std::function<int()>& work)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(work());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Runs `work(copy)` in a child process for each of `delays`, as a player who starts the game twice does: every copy
/// waits for one signal, and then for its own delay. Gives the status that each exits with, or -1 where it does not.
inline std::vector<int> InCopiesStartedTogether(std::span<const std::chrono::microseconds> delays,
                                                const std::function<int(int)>& work)
{
    int start[2];
    if (pipe(start) != 0)
        return std::vector<int>(delays.size(), -1);
    std::vector<pid_t> copies;
    for (std::size_t copy = 0; copy < delays.size(); ++copy) {
        const pid_t child = fork();
        if (child == 0) {
            close(start[1]);
            char nothing = 0;
            while (read(start[0], &nothing, 1) < 0) {
            }
            std::this_thread::sleep_for(delays[copy]);
            _exit(work(static_cast<int>(copy)));
        }
        copies.push_back(child);
    }
    close(start[0]);
    close(start[1]);
    std::vector<int> statuses;
    for (const pid_t copy : copies) {
        int status = 0;
        const bool ended = copy > 0 && waitpid(copy, &status, 0) == copy && WIFEXITED(status);
        statuses.push_back(ended ? WEXITSTATUS(status) : -1);
    }
    return statuses;
}

/// What a child that cannot be made to refuse calls exits with.
constexpr int kCannotRefuseCalls = 77;

/// Has the kernel refuse these calls to the process from now on, each with the error that it gives.
struct RefusedCall {
    int call;
    int error;
};
template <std::size_t kCount>
bool RefuseCalls(const RefusedCall (&refused)[kCount])
{
    sock_filter filter[2 * kCount + 2] = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    std::size_t at = 1;
    for (const RefusedCall& refusal : refused) {
        filter[at++] = BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(refusal.call), 0, 1);
        filter[at++] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<unsigned>(refusal.error));
    }
    filter[at++] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
    const sock_fprog program{static_cast<unsigned short>(at), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

/// Runs `work` in a child process whose disk behaves as a FAT image mounted through FUSE does, and gives its exit
/// status, or kCannotRefuseCalls where the kernel does not let the child refuse calls. No file takes a second name;
/// modes and owners cannot be changed; a file cannot be given room ahead of its writes, and a truncation that does not
/// shrink the file, even to the size that it has (but for none), is refused. SQLite calls the kernel through a table of
/// its own, so its truncations are refused there.
inline int OnFatDisk(const std::function<int()>& work)
{
    return InChildProcess([&work] {
        static constexpr RefusedCall kRefused[] = {
            {__NR_link, EPERM},    {__NR_linkat, EPERM},    {__NR_chmod, ENOSYS},
            {__NR_fchmod, ENOSYS}, {__NR_fchmodat, ENOSYS}, {__NR_chown, ENOSYS},
            {__NR_fchown, ENOSYS}, {__NR_fchownat, ENOSYS}, {__NR_fallocate, EOPNOTSUPP},
        };
        if (!RefuseCalls(kRefused))
            return kCannotRefuseCalls;
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        static sqlite3_syscall_ptr truncate = files->xGetSystemCall(files, "ftruncate");
        const auto refuseAllButShrinking = +[](int file, off_t size) {
            struct stat status {};
            if (fstat(file, &status) == 0 && size > 0 && size >= status.st_size) {
                errno = EPERM;
                return -1;
            }
            return reinterpret_cast<int (*)(int, off_t)>(truncate)(file, size);
        };
        // Where the kernel cannot allocate ahead, the C library writes the room instead, and such a disk refuses some
        // of those writes.
        const auto refuseAllocation = +[](int /*file*/, off_t /*from*/, off_t /*length*/) { return EPERM; };
        files->xSetSystemCall(files, "ftruncate", reinterpret_cast<sqlite3_syscall_ptr>(refuseAllButShrinking));
        files->xSetSystemCall(files, "fallocate", reinterpret_cast<sqlite3_syscall_ptr>(refuseAllocation));
        return work();
    });
}
