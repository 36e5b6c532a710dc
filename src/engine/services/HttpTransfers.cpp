/*
 * Carries out HTTP requests with libcurl's multi interface on one worker thread. Start builds a
 * Transfer on the caller's thread, queues it under the mutex and wakes the worker, which adds it
 * to the multi handle, drives it and fulfils its promise. The queue m_vecNew is what the mutex
 * guards; m_mapRunning belongs to the worker until the destructor has joined it.
 */
#include "engine/services/HttpTransfers.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// The hosts that no proxy carries a request to: the user's own list, read from the environment as libcurl reads it
/// when it is left to, and this computer.
std::string NoProxyList()
{
    // The whole loopback network, not 127.0.0.1 alone: plain http to any of it stays on this computer.
    constexpr std::string_view kLoopback = "localhost,127.0.0.0/8,::1";
    std::string users;
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        // An empty variable is none.
        if (char* list = curl_getenv(name)) {
            // The lower-case variable is asked first, and the first one with a value wins.
            // curl_getenv returns a copy that must be given back with curl_free.
            users = list;
            curl_free(list);
            break;
        }
    }
    // libcurl takes "*" alone for every host, and "*" in a list for a host of that name.
    if (users == "*") {
        return users;
    }
    return users.empty() ? std::string(kLoopback) : fmt::format("{},{}", users, kLoopback);
}

} // namespace

void SetAddress(CURL* easy, const std::string& url)
{
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // libcurl copies the string, so the temporary may die after this call.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, NoProxyList().c_str());
}

// One request with everything that libcurl points into while it runs. It lives on the heap and is
// not copied, because the handle keeps the address of m_response.body.
class HttpTransfers::Transfer {
public:
    explicit Transfer(const HttpRequest& request) : m_pEasy(curl_easy_init())
    {
        for (const std::string& header : request.headers)
            m_pHeaders = curl_slist_append(m_pHeaders, header.c_str());
        SetAddress(m_pEasy, request.url);
        curl_easy_setopt(m_pEasy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(m_pEasy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for timeouts, which does not work well with threads.
        curl_easy_setopt(m_pEasy, CURLOPT_NOSIGNAL, 1L);
        // libcurl takes 0 as no time limit at all.
        curl_easy_setopt(m_pEasy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // The header list is not copied, so it must outlive the handle's use of it; the destructor
        // therefore frees it last.
        curl_easy_setopt(m_pEasy, CURLOPT_HTTPHEADER, m_pHeaders);
        curl_easy_setopt(m_pEasy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(m_pEasy, CURLOPT_WRITEDATA, &m_response.body);
        if (request.method == HttpRequest::Method::Post) {
            // The size must be set first, because the next option copies that many bytes at once.
            // Without it the copy would stop at the first zero byte.
            curl_easy_setopt(m_pEasy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(m_pEasy, CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
    }

    ~Transfer()
    {
        curl_easy_cleanup(m_pEasy);
        curl_slist_free_all(m_pHeaders);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Easy() const { return m_pEasy; }
    std::future<HttpResponse> Reply() { return m_promise.get_future(); }

    // Turns libcurl's result into the response. A failed transfer loses its partial body, while a
    // complete reply such as a 404 keeps its body and gets the error "Status 404".
    void Finish(CURLcode result)
    {
        long status = 0;
        curl_easy_getinfo(m_pEasy, CURLINFO_RESPONSE_CODE, &status);
        m_response.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            m_response.body.clear();
            // Receive refuses nothing else.
            m_response.tooLarge = result == CURLE_WRITE_ERROR;
            m_response.error = m_response.tooLarge ? "The reply is too large" : curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            m_response.error = fmt::format("Status {}", status);
        }
        m_response.ok = m_response.error.empty();
        // This makes the future ready and empties m_response, so it comes last and may happen once
        // per transfer.
        m_promise.set_value(std::move(m_response));
    }

private:
    static std::size_t Receive(char* bytes, std::size_t /*unit*/, std::size_t count, void* target)
    {
        auto& body = *static_cast<std::string*>(target);
        // Returning less than was offered makes libcurl abort with CURLE_WRITE_ERROR, which Finish
        // reports as too large. A body of exactly kMaxReplyBytes still passes.
        if (body.size() + count > Http::kMaxReplyBytes)
            return 0;
        body.append(bytes, count);
        return count;
    }

    CURL* m_pEasy;
    curl_slist* m_pHeaders = nullptr;
    HttpResponse m_response;
    std::promise<HttpResponse> m_promise;
};

HttpTransfers::HttpTransfers()
{
    // A static local runs the global set-up once per process, however many objects are made.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_pMulti = curl_multi_init();
    // The thread starts last, since Work uses the multi handle straight away.
    m_thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

HttpTransfers::~HttpTransfers()
{
    m_thread.request_stop();
    // Without the wake-up the join could wait out the rest of a sleep of up to a second.
    curl_multi_wakeup(m_pMulti);
    m_thread.join();
    // After the join no lock is needed. Handles leave the multi handle before they are cleaned up,
    // and the multi handle goes last.
    for (const auto& [easy, transfer] : m_mapRunning)
        curl_multi_remove_handle(m_pMulti, easy);
    m_mapRunning.clear();
    curl_multi_cleanup(m_pMulti);
}

std::future<HttpResponse> HttpTransfers::Start(const HttpRequest& request)
{
    auto transfer = std::make_unique<Transfer>(request);
    // Taken before the transfer is queued, since the worker may finish and destroy it at any
    // moment after that.
    auto reply = transfer->Reply();
    {
        const std::lock_guard lock(m_mutex);
        m_vecNew.push_back(std::move(transfer));
    }
    curl_multi_wakeup(m_pMulti);
    return reply;
}

void HttpTransfers::Work(const std::stop_token& stop)
{
    constexpr int kLongestSleepMs = 1000;
    while (!stop.stop_requested()) {
        AdmitNew();
        int running = 0;
        curl_multi_perform(m_pMulti, &running);
        FinishEnded();
        // Sleeps until there is network activity, a libcurl timer or a wake-up. A wake-up sent
        // before the sleep begins is kept and ends it at once, so a request queued after AdmitNew
        // is not left waiting.
        curl_multi_poll(m_pMulti, nullptr, 0, kLongestSleepMs, nullptr);
    }
}

void HttpTransfers::AdmitNew()
{
    const std::lock_guard lock(m_mutex);
    for (auto& transfer : m_vecNew) {
        CURL* easy = transfer->Easy();
        // A transfer that libcurl refuses is answered with an error here, so its future still
        // becomes ready.
        if (curl_multi_add_handle(m_pMulti, easy) == CURLM_OK)
            m_mapRunning.emplace(easy, std::move(transfer));
        else
            transfer->Finish(CURLE_FAILED_INIT);
    }
    m_vecNew.clear();
}

void HttpTransfers::FinishEnded()
{
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_pMulti, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL* easy = message->easy_handle;
        // The message is no longer valid once its handle is removed, so the result is used first.
        // Erasing comes last because it cleans up the handle.
        m_mapRunning.at(easy)->Finish(message->data.result);
        curl_multi_remove_handle(m_pMulti, easy);
        m_mapRunning.erase(easy);
    }
}

} // namespace engine
