/*
 * Judges whether requests have wholly arrived by peeking at their sockets, and makes worker
 * threads take turns in ticket order. A place is added by Admit, watched by AwaitWhole, waited on
 * by later tickets in AwaitTurn, and released by Pass and Forget. All of them share one map of
 * places under one mutex, and changes that may free a waiter are announced on one condition
 * variable. A ticket has to be admitted before any other call names it, and Forget has to be the
 * last call for it.
 */
#include "platform/backend/RequestOrder.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <optional>
#include <thread>

namespace backend {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// How often a request that has partly arrived is looked at again: its socket stays readable all the while.
constexpr std::chrono::milliseconds kRecheck{5};

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadersEnd = "\r\n\r\n";
/// The last chunk of a chunked body, which has no trailer.
constexpr std::string_view kLastChunk = "0\r\n\r\n";

bool SameLetters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text)
{
    // Blank text has no first character to start from and gives an empty view; otherwise the
    // second search is sure to find something.
    const auto first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// `headers` holds whole lines, the request line first.
std::optional<std::string_view> HeaderValue(std::string_view headers, std::string_view name)
{
    // The search starts at the first line end, which skips the request line. The first header of
    // that name wins, and names match in any letter case.
    for (std::size_t start = headers.find(kLineEnd); start != std::string_view::npos;) {
        start += kLineEnd.size();
        const std::size_t end = headers.find(kLineEnd, start);
        const std::string_view line = headers.substr(start, end - start);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && SameLetters(Trimmed(line.substr(0, colon)), name)) {
            return Trimmed(line.substr(colon + 1));
        }
        start = end;
    }
    return std::nullopt;
}

// Nothing and Part may still become Whole, while Whole and Gone end the wait.
enum class Arrival { Nothing, Part, Whole, Gone };

Arrival Look(int socket, std::string& buffer)
{
    // Peeking leaves the bytes in the socket for whoever reads the request later, and the call
    // returns at once when there are none.
    const ssize_t count = recv(socket, buffer.data(), buffer.size(), MSG_PEEK | MSG_DONTWAIT);
    if (count > 0) {
        const auto size = static_cast<std::size_t>(count);
        // A full buffer counts as whole even if the request goes on, since no later look could
        // show more of it.
        if (size == buffer.size() || IsWholeRequest({buffer.data(), size})) {
            return Arrival::Whole;
        }
        // A client that has stopped sending leaves its part there to be seen.
        pollfd ended{.fd = socket, .events = POLLRDHUP, .revents = 0};
        return poll(&ended, 1, 0) > 0 ? Arrival::Gone : Arrival::Part;
    }
    // A count of 0 means that the client closed its side, so errno matters only for a negative
    // count.
    const bool waiting = count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    return waiting ? Arrival::Nothing : Arrival::Gone;
}

/// Until more of a request may have come, or `deadline`.
void AwaitMore(int socket, Arrival arrival, Stopwatch::time_point deadline)
{
    // Held at zero because a negative timeout would make poll wait without end.
    const auto left = std::max(deadline - Stopwatch::now(), Stopwatch::duration::zero());
    if (arrival == Arrival::Part) {
        std::this_thread::sleep_for(std::min<Stopwatch::duration>(kRecheck, left));
        return;
    }
    pollfd readable{.fd = socket, .events = POLLIN, .revents = 0};
    // Rounded up: with 0.4 ms left, rounding down would give a timeout of 0 and a busy loop until
    // the deadline.
    poll(&readable, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
}

} // namespace

bool IsWholeRequest(std::string_view received)
{
    const std::size_t headersEnd = received.find(kHeadersEnd);
    if (headersEnd == std::string_view::npos) {
        return false;
    }
    // Keeps the line end of the last header, so that each line HeaderValue sees is a finished one.
    const std::string_view headers = received.substr(0, headersEnd + kLineEnd.size());
    const std::string_view body = received.substr(headersEnd + kHeadersEnd.size());
    // Its client waits to be told to go on.
    if (SameLetters(HeaderValue(headers, "Expect").value_or(""), "100-continue")) {
        return true;
    }
    // Chunked bodies are judged by their ending alone, and a Content-Length beside this header is
    // not looked at.
    if (HeaderValue(headers, "Transfer-Encoding")) {
        return body.ends_with(kLastChunk);
    }
    const auto length = HeaderValue(headers, "Content-Length");
    std::size_t announced = 0;
    // The number must fill the whole value: "12" asks for 12 bytes of body, while "12x" stops at
    // the x and counts as unreadable. A number too large to hold leaves `announced` at 0, so that
    // request counts as whole too.
    if (!length || std::from_chars(length->data(), length->data() + length->size(), announced).ptr !=
                       length->data() + length->size()) {
        return true;
    }
    return body.size() >= announced;
}

RequestOrder::RequestOrder(std::size_t longestRequest) : m_longest(longestRequest), m_peeked(longestRequest, '\0') {}

RequestOrder::~RequestOrder()
{
    for (const auto& [ticket, place] : m_places) {
        if (place.socket >= 0) {
            close(place.socket);
        }
    }
}

// Tickets only grow, so the map's key order is the order of acceptance. Nobody is woken, as a new
// last place can free no one.
RequestOrder::Ticket RequestOrder::Admit()
{
    const std::lock_guard lock(m_mutex);
    m_places.emplace(m_next, Place{});
    return m_next++;
}

bool RequestOrder::AwaitWhole(Ticket ticket, int socket, std::chrono::milliseconds patience)
{
    const auto deadline = Stopwatch::now() + patience;
    std::string buffer(m_longest, '\0');
    std::unique_lock lock(m_mutex);
    // The reference outlives the unlocked stretches below because a map does not move its
    // elements. The ticket must not be forgotten until this returns.
    Place& place = m_places.at(ticket);
    // If the copy fails, the socket stays negative, the loop is skipped and the place is settled
    // as not whole.
    place.socket = dup(socket);
    m_changed.notify_all();
    Arrival arrival = Arrival::Nothing;
    while (place.socket >= 0 && !m_closed && Stopwatch::now() < deadline) {
        // Looking and sleeping happen without the mutex, or one slow client would stall all the
        // others. That is why this thread has a buffer of its own.
        lock.unlock();
        arrival = Look(place.socket, buffer);
        if (arrival == Arrival::Part || arrival == Arrival::Nothing) {
            AwaitMore(place.socket, arrival, deadline);
        }
        lock.lock();
        if (arrival == Arrival::Whole || arrival == Arrival::Gone) {
            break;
        }
    }
    place.whole = arrival == Arrival::Whole && !m_closed;
    // Also undoes a settling by HoldsUp: a request that was passed over while partial is back in
    // line once it is whole, and holds up later ones until Pass.
    place.settled = !place.whole;
    m_changed.notify_all();
    return place.whole;
}

void RequestOrder::AwaitTurn(Ticket ticket)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this, ticket] {
        // With tickets 3, 4 and 5 present and 3 settled, ticket 5 waits for 4 alone. The lowest
        // ticket has nobody before it and goes at once.
        const auto earlier = std::ranges::subrange(m_places.begin(), m_places.find(ticket));
        return m_closed || std::ranges::none_of(earlier, [this](auto& entry) { return HoldsUp(entry.second); });
    });
}

void RequestOrder::Pass(Ticket ticket)
{
    const std::lock_guard lock(m_mutex);
    m_places.at(ticket).settled = true;
    m_changed.notify_all();
}

void RequestOrder::Forget(Ticket ticket)
{
    const std::lock_guard lock(m_mutex);
    // The ticket must still be in the map, as the result is used unchecked.
    const auto found = m_places.find(ticket);
    if (found->second.socket >= 0) {
        close(found->second.socket);
    }
    m_places.erase(found);
    m_changed.notify_all();
}

void RequestOrder::Close()
{
    const std::lock_guard lock(m_mutex);
    m_closed = true;
    for (const auto& [ticket, place] : m_places) {
        if (place.socket >= 0) {
            // Shutdown acts on the connection itself, so the server's own descriptor for it is cut
            // as well. The copies stay open until Forget or the destructor closes them.
            shutdown(place.socket, SHUT_RDWR);
        }
    }
    m_changed.notify_all();
}

// Runs under the mutex, inside the wait of AwaitTurn, and may change the place it judges.
bool RequestOrder::HoldsUp(Place& place)
{
    if (place.settled) {
        return false;
    }
    // One that a worker has yet to take, or whose worker has yet to see that all of it is there, comes first.
    if (place.whole || place.socket < 0 || Look(place.socket, m_peeked) == Arrival::Whole) {
        return true;
    }
    // It was sent after this one, or is never to be whole.
    place.settled = true;
    return false;
}

} // namespace backend
