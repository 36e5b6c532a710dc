#pragma once

#include <httplib.h>

#include <chrono>

namespace backend {

/// One client's connection, read and written without blocking for longer than the patience given: the whole request
/// must come within it, and the client must take each part of the answer within it.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(int socket, std::chrono::milliseconds patience);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return m_socket; }

private:
    using Stopwatch = std::chrono::steady_clock;

    bool Await(short events, Stopwatch::time_point deadline) const;

    const int m_socket;
    const std::chrono::milliseconds m_patience;
    const Stopwatch::time_point m_readDeadline;
};

} // namespace backend
