#include "platform/backend/LocalServer.h"

#include "base/CGamePublic.h"
#include "base/Saturate.h"
#include "engine/services/Clock.h"
#include "engine/services/Http.h"
#include "engine/services/Log.h"
#include "platform/backend/Service.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace backend {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kBackendPath = "/wx/v1";
constexpr const char* kTimePath = "/api";
constexpr const char* kGiftPath = "/gift";
constexpr const char* kAvatarPath = "/avatar";
constexpr const char* kJson = "application/json";

constexpr int kStatusUnavailable = 503;
constexpr std::size_t kSilentWorkers = 4;
constexpr std::size_t kMaxRequestBytes = 64 << 10;
/// Longer than any client waits.
constexpr std::chrono::seconds kSilence{10};

/// One member per byte, each masked with its position.
std::string Encoded(std::string_view reply)
{
    JsonObject object;
    for (std::size_t i = 0; i < reply.size(); ++i) {
        object.Add(std::to_string(i), static_cast<unsigned char>(static_cast<unsigned char>(reply[i]) ^ i));
    }
    return object.Text();
}

/// Serves connections in the order of their arrival: the game sends an upload and a request that builds on it without
/// waiting in between. Those that are to get no answer wait apart, so that none of them is served late.
class ConnectionQueue final : public httplib::TaskQueue {
public:
    explicit ConnectionQueue(std::function<bool()> isSilent) : m_isSilent(std::move(isSilent)) {}

    void enqueue(std::function<void()> serve) override
    {
        (m_isSilent() ? m_unanswered : m_inOrder).enqueue(std::move(serve));
    }

    void shutdown() override
    {
        m_inOrder.shutdown();
        m_unanswered.shutdown();
    }

private:
    std::function<bool()> m_isSilent;
    httplib::ThreadPool m_inOrder{1};
    httplib::ThreadPool m_unanswered{kSilentWorkers};
};

Service OpenService(const std::filesystem::path& accountsFile)
{
    try {
        return Service(accountsFile);
    } catch (const std::runtime_error& error) {
        engine::LogWarning("Cannot use {} ({}); play-money accounts are not kept this time", accountsFile.string(),
                           error.what());
        return Service({});
    }
}

} // namespace

class LocalServer::Impl {
public:
    Impl(const engine::Clock& clock, Options options)
        : m_clock(clock), m_options(std::move(options)), m_service(OpenService(m_options.accountsFile))
    {
        m_server.Post(kBackendPath, Route(&Impl::AnswerMessage));
        m_server.Post(kGiftPath, Route(&Impl::AnswerForm));
        m_server.Get(kTimePath, Route(&Impl::AnswerTime));
        m_server.Get(kAvatarPath, Route(&Impl::AnswerAvatar));
        Listen();
    }

    ~Impl()
    {
        SetSwitches({.link = Link::Offline});
        if (m_listener.joinable()) {
            m_server.stop();
            m_listener.join();
        }
    }

    std::string Url(const char* path) const
    {
        return m_port > 0 ? fmt::format("http://{}:{}{}", kHost, m_port, path) : "";
    }

    void SetSwitches(Switches switches)
    {
        const std::lock_guard lock(m_mutex);
        m_switches = std::move(switches);
        m_switched.notify_all();
    }

private:
    using Request = httplib::Request;
    using Response = httplib::Response;
    using Handler = void (Impl::*)(const Request&, Response&);

    /// Whether the next request waits before its answer.
    bool IsSilent()
    {
        const std::lock_guard lock(m_mutex);
        return m_switches.link == Link::Silent || m_switches.link == Link::Slow;
    }

    void Listen()
    {
        m_server.new_task_queue = [this] { return new ConnectionQueue([this] { return IsSilent(); }); };
        m_server.set_payload_max_length(kMaxRequestBytes);
        m_server.set_tcp_nodelay(true);
        // An idle connection would hold a worker, and the game's exit with it.
        m_server.set_keep_alive_max_count(1);
        m_server.set_keep_alive_timeout(1);

        m_port = m_server.bind_to_any_port(kHost);
        if (m_port <= 0) {
            engine::LogWarning("The local back-end got no port; playing offline");
            return;
        }
        m_listener = std::thread([this] {
            m_server.listen_after_bind();
            m_listenerEnded = true;
        });
        // A server that is told to stop before it runs would run for ever.
        while (!m_server.is_running() && !m_listenerEnded) {
            std::this_thread::yield();
        }
    }

    /// Answers one request at a time, through whatever is wrong with the link.
    httplib::Server::Handler Route(Handler handler)
    {
        return [this, handler](const Request& request, Response& response) {
            std::unique_lock lock(m_mutex);
            const Link link = m_switches.link;
            if (link == Link::Slow) {
                (this->*handler)(request, response);
            }
            if (link == Link::Silent || link == Link::Slow) {
                m_switched.wait_for(lock, kSilence, [this, link] { return m_switches.link != link; });
            }
            if (link == Link::Slow) {
                return;
            }
            if (link == Link::Silent || link == Link::Offline) {
                response.status = kStatusUnavailable;
                return;
            }
            (this->*handler)(request, response);
            if (link == Link::Truncated) {
                response.body.resize(response.body.size() / 2);
            } else if (link == Link::Oversized) {
                response.body.append(engine::Http::kMaxReplyBytes, ' ');
            }
        };
    }

    void AnswerMessage(const Request& request, Response& response)
    {
        if (request.get_header_value("Content-Type") != "application/octet-stream") {
            AnswerForm(request, response);
            return;
        }
        std::string text = request.body;
        CGamePublic::bbdd(text.data(), static_cast<int>(text.size()), m_options.scrambleKey);
        const Json message = Json::Parse(text);
        const auto canned = Canned(message["action"].Text().value_or(""));
        response.set_content(Encoded(canned ? *canned : m_service.Answer(message, Now())), kJson);
    }

    void AnswerForm(const Request& request, Response& response)
    {
        const auto canned = Canned(request.get_param_value("action"));
        response.set_content(canned ? *canned : m_service.Answer(request.params), kJson);
    }

    void AnswerTime(const Request& request, Response& response)
    {
        const bool good = request.target.ends_with("?op=getTime&sign=" + m_options.timeToken);
        const std::string reply = good ? fmt::format(R"({{"error":false,"time":{}}})", Now()) : R"({"error":true})";
        response.set_content(Canned("getTime").value_or(reply), kJson);
    }

    void AnswerAvatar(const Request& /*request*/, Response& response)
    {
        response.set_content(m_options.avatarPicture, "image/png");
    }

    std::optional<std::string> Canned(const std::string& action) const
    {
        const auto found = m_switches.cannedReplies.find(action);
        return found == m_switches.cannedReplies.end() ? std::nullopt : std::optional(found->second);
    }

    int Now() const { return SaturatingAdd(m_clock.WallSeconds(), m_switches.timeOffset); }

    const engine::Clock& m_clock;
    const Options m_options;

    std::mutex m_mutex; ///< guards the service and the switches
    std::condition_variable m_switched;
    Service m_service;
    Switches m_switches;

    httplib::Server m_server;
    int m_port = 0;
    std::atomic<bool> m_listenerEnded = false;
    std::thread m_listener;
};

LocalServer::LocalServer(const engine::Clock& clock, Options options)
    : m_impl(std::make_unique<Impl>(clock, std::move(options)))
{
}

LocalServer::~LocalServer() = default;

std::string LocalServer::BackendUrl() const
{
    return m_impl->Url(kBackendPath);
}

std::string LocalServer::TimeServiceUrl() const
{
    return m_impl->Url(kTimePath);
}

std::string LocalServer::GiftCodeUrl() const
{
    return m_impl->Url(kGiftPath);
}

std::string LocalServer::AvatarUrl() const
{
    return m_impl->Url(kAvatarPath);
}

void LocalServer::SetSwitches(Switches switches)
{
    m_impl->SetSwitches(std::move(switches));
}

} // namespace backend
