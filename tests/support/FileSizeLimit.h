#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lives, no file may grow past `bytes`, as on a disk that is full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_roomy);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{bytes, m_roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_roomy); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_roomy{};
};
