/*
 * Polls a socket first, then reads or writes with a call that does not block. Reads share one
 * deadline, fixed at construction, while each write gets the full patience anew. A wait that runs
 * out makes the read or write answer -1.
 */
#include "platform/backend/ConnectionStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <string>

namespace backend {
namespace {

using Namer = int (*)(int, sockaddr*, socklen_t*);

// Leaves ip and port untouched when the lookup fails or the address is not IPv4.
void Describe(int socket, Namer name, std::string& ip, int& port)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    std::array<char, INET_ADDRSTRLEN> text{};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface wants it so.
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 && address.sin_family == AF_INET &&
        inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()) != nullptr) {
        ip = text.data();
        port = ntohs(address.sin_port);
    }
}

} // namespace

ConnectionStream::ConnectionStream(int socket, std::chrono::milliseconds patience)
    : m_socket(socket), m_patience(patience), m_readDeadline(Stopwatch::now() + patience)
{
}

bool ConnectionStream::is_readable() const
{
    return Await(POLLIN, m_readDeadline);
}

bool ConnectionStream::is_writable() const
{
    return Await(POLLOUT, Stopwatch::now() + m_patience);
}

ssize_t ConnectionStream::read(char* ptr, size_t size)
{
    return is_readable() ? recv(m_socket, ptr, size, MSG_DONTWAIT) : -1;
}

ssize_t ConnectionStream::write(const char* ptr, size_t size)
{
    // MSG_NOSIGNAL makes a write to a closed connection fail with an error instead of raising
    // SIGPIPE, which by default ends the process.
    return is_writable() ? send(m_socket, ptr, size, MSG_DONTWAIT | MSG_NOSIGNAL) : -1;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    Describe(m_socket, getpeername, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    Describe(m_socket, getsockname, ip, port);
}

bool ConnectionStream::Await(short events, Stopwatch::time_point deadline) const
{
    // Past the deadline the wait is zero, since a negative timeout would make poll wait without
    // end.
    const auto left = std::max(deadline - Stopwatch::now(), Stopwatch::duration::zero());
    pollfd ready{.fd = m_socket, .events = events, .revents = 0};
    // Rounded up, so 0.4 ms left waits 1 ms rather than none. A hang-up alone can wake poll, but
    // without the event asked for the answer is false.
    return poll(&ready, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count())) > 0 &&
           (ready.revents & events) != 0;
}

} // namespace backend
