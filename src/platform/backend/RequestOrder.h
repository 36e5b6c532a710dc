#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace backend {

/// Whether `received`, the start of what a client sent, holds a whole request: its headers and all the body that they
/// announce. One that no more bytes could make whole, such as one with an unreadable length, counts as whole, so that
/// the server refuses it at once.
bool IsWholeRequest(std::string_view received);

/// Answers requests in the order in which their connections were accepted, as a client that sends several at once
/// expects, while a connection whose request has not wholly arrived holds up none of those behind it. Each request
/// waits in its own socket, unread, until all of it is there: whoever looks at it then sees the same thing.
class RequestOrder {
public:
    using Ticket = std::uint64_t;

    /// `longestRequest` bytes of a request are enough to judge it.
    explicit RequestOrder(std::size_t longestRequest);
    ~RequestOrder();
    RequestOrder(const RequestOrder&) = delete;
    RequestOrder& operator=(const RequestOrder&) = delete;

    /// On the thread that accepts the connections, in their order.
    Ticket Admit();
    /// Until the whole of the ticket's request is in `socket`. False when it does not come within `patience`, when the
    /// client leaves, or once the order is closed.
    bool AwaitWhole(Ticket ticket, int socket, std::chrono::milliseconds patience);
    /// Until every earlier request that had wholly arrived by now has had its turn.
    void AwaitTurn(Ticket ticket);
    /// The ticket's request is answered: those behind it may go.
    void Pass(Ticket ticket);
    /// The ticket's connection is about to close.
    void Forget(Ticket ticket);
    /// Cuts every connection short and ends every wait, now and later. For stopping.
    void Close();

private:
    struct Place {
        /// Ours, so that it stays the same socket until it is forgotten; none until a worker takes the connection.
        int socket = -1;
        bool whole = false;
        /// Its turn is over, or it was not whole when a later one was.
        bool settled = false;
    };

    bool HoldsUp(Place& place);

    const std::size_t m_longest;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<Ticket, Place> m_places;
    Ticket m_next = 0;
    bool m_closed = false;
    std::string m_peeked; ///< for HoldsUp, under the mutex
};

} // namespace backend
