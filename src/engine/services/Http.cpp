/*
 * Queues requests and runs their callbacks from Deliver, on the thread that calls it. Normally
 * Send starts the transfer at once and HasEnded merely polls its future. In lock step Send only
 * queues, and HasEnded starts the request and waits for it during a later Deliver.
 */
#include "engine/services/Http.h"

#include "engine/services/HttpTransfers.h"

#include <utility>

namespace engine {

struct Http::Pending {
    HttpRequest request;
    Callback callback;
    Clock::Duration deadline;
    /// Not valid while a lock-step request waits for its turn.
    std::future<HttpResponse> reply;
    std::optional<HttpResponse> response;
    bool lockStep = false;
};

Http::Http(const Clock& clock) : m_clock(clock) {}

// Defined here because destroying the members needs the full types of Pending and HttpTransfers.
Http::~Http() = default;

void Http::Send(HttpRequest request, Callback callback)
{
    if (m_fnObserver)
        m_fnObserver(request);
    const Clock::Duration deadline = m_clock.Steady() + request.timeout;
    Pending pending{std::move(request), std::move(callback), deadline};
    // The mode is fixed at sending, so a later SetLockStep does not change how this request times
    // out.
    pending.lockStep = m_optPatience.has_value();
    if (!pending.lockStep)
        pending.reply = Transfers().Start(pending.request);
    m_vecPending.push_back(std::move(pending));
}

void Http::Deliver()
{
    if (m_vecPending.empty())
        return;
    std::vector<Pending> ended;
    // The list is sorted out before any callback runs, so a callback may call Send without
    // upsetting the loop.
    for (Pending& pending : std::exchange(m_vecPending, {}))
        (HasEnded(pending) ? ended : m_vecPending).push_back(std::move(pending));
    for (const Pending& pending : ended) {
        // HasEnded gave each of these its response.
        if (pending.callback)
            pending.callback(*pending.response); // NOLINT(bugprone-unchecked-optional-access)
    }
}

std::size_t Http::PendingCount() const
{
    return m_vecPending.size();
}

void Http::CancelAll()
{
    m_pTransfers.reset();
    // The member is already empty when the callbacks, and whatever they hold, are destroyed.
    std::exchange(m_vecPending, {}).clear();
}

bool Http::HasEnded(Pending& pending)
{
    std::chrono::milliseconds patience{0};
    // Waiting requests start in turn within one Deliver, so three of them with a patience of 200
    // ms can hold it for 600 ms.
    if (!pending.reply.valid()) {
        pending.reply = Transfers().Start(pending.request);
        patience = m_optPatience.value_or(patience);
    } else if (pending.lockStep) {
        // Its turn has passed; when the reply really comes must not decide the frame.
        if (m_clock.Steady() >= pending.deadline)
            pending.response = HttpResponse{.error = "Timeout was reached"};
        return pending.response.has_value();
    }
    // Outside lock step the patience is zero, which makes this a poll that does not block.
    if (pending.reply.wait_for(patience) == std::future_status::ready)
        pending.response = pending.reply.get();
    return pending.response.has_value();
}

HttpTransfers& Http::Transfers()
{
    if (!m_pTransfers)
        m_pTransfers = std::make_unique<HttpTransfers>();
    return *m_pTransfers;
}

} // namespace engine
