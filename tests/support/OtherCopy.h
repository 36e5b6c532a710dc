#pragma once

#include "engine/store/CopyLock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

/// Another copy of the game, in a process of its own, that holds the folder of a file from the moment this is made
/// until it is killed, as it does while it salvages a damaged file: SQLite holds nothing of the file meanwhile.
class OtherCopy {
public:
    explicit OtherCopy(const std::filesystem::path& file)
    {
        int holds[2];
        if (pipe(holds) != 0)
            return;
        m_process = fork();
        if (m_process == 0) {
            const auto lock = engine::CopyLock::Take(file);
            close(holds[1]);
            while (lock && lock->Holds())
                pause();
            _exit(EXIT_FAILURE);
        }
        close(holds[1]);
        char nothing = 0;
        while (read(holds[0], &nothing, 1) < 0) {
        }
        close(holds[0]);
    }

    ~OtherCopy() { Kill(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    /// Ends it as a crash or the player would, with nothing let go of first, and waits until it has gone.
    void Kill()
    {
        if (m_process <= 0)
            return;
        kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
        m_process = 0;
    }

private:
    pid_t m_process = 0;
};
