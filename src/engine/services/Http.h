#pragma once

#include "engine/services/Clock.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// Whole lines, such as "Content-Type: text/plain".
    std::vector<std::string> headers;
    std::string body;
    std::chrono::milliseconds timeout{5000};
};

struct HttpResponse {
    /// A whole reply came, with a 2xx status.
    bool ok = false;
    /// 0 when no status line came.
    int status = 0;
    std::string body;
    /// Why it failed. Never holds the address, which may carry a token.
    std::string error;
    /// The reply went past kMaxReplyBytes and was dropped: the address has more than any reply may bring.
    bool tooLarge = false;
};

class HttpTransfers;

/// Sends requests side by side on a thread of its own and answers on the main thread.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr std::size_t kMaxReplyBytes = std::size_t{4} << 20;

    explicit Http(const Clock& clock);
    ~Http();

    /// Calls back exactly once, on a later frame. What the callback holds stays alive until then.
    void Send(HttpRequest request, Callback callback);

    /// Runs the callbacks of the requests that have ended, in the order in which they were sent.
    void Deliver();

    /// Abandons every request without calling back. For shutting down.
    void CancelAll();

    std::size_t PendingCount() const;

    /// Makes runs under a manual clock repeatable: requests go out one at a time, and the frame after each waits up to
    /// `patience` of real time for its reply. One that takes longer times out when the clock says so.
    void SetLockStep(std::optional<std::chrono::milliseconds> patience) { m_optPatience = patience; }

    /// Hears each request as it is sent.
    void SetObserver(std::function<void(const HttpRequest&)> observer) { m_fnObserver = std::move(observer); }

private:
    struct Pending;

    bool HasEnded(Pending& pending);
    HttpTransfers& Transfers();

    const Clock& m_clock;
    std::unique_ptr<HttpTransfers> m_pTransfers;
    std::vector<Pending> m_vecPending;
    std::optional<std::chrono::milliseconds> m_optPatience;
    std::function<void(const HttpRequest&)> m_fnObserver;
};

/// The HTTP client of the current Services.
Http& GetHttp();

} // namespace engine
