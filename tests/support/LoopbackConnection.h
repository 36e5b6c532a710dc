#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

/// A TCP connection of a test's own to a server on 127.0.0.1, whose address is given as "http://127.0.0.1:PORT/...".
class LoopbackConnection {
public:
    explicit LoopbackConnection(std::string_view url) : m_nSocket(socket(AF_INET, SOCK_STREAM, 0))
    {
        const auto port = url.substr(url.rfind(':') + 1);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(std::string(port))));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface wants it so.
        if (connect(m_nSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(m_nSocket);
            throw std::runtime_error("cannot connect to " + std::string(url));
        }
    }

    ~LoopbackConnection() { close(m_nSocket); }
    LoopbackConnection(const LoopbackConnection&) = delete;
    LoopbackConnection& operator=(const LoopbackConnection&) = delete;

    /// False once the server has closed its side.
    bool Send(std::string_view bytes) const
    {
        return send(m_nSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// Whether the server closes the connection within `patience`, reading away whatever it sends first.
    bool AwaitClosed(std::chrono::milliseconds patience) const
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        std::array<char, 256> bytes{};
        for (auto left = patience; left > left.zero();
             left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())) {
            pollfd readable{.fd = m_nSocket, .events = POLLIN, .revents = 0};
            if (poll(&readable, 1, static_cast<int>(left.count())) > 0 &&
                recv(m_nSocket, bytes.data(), bytes.size(), 0) <= 0) {
                return true;
            }
        }
        return false;
    }

private:
    int m_nSocket;
};
