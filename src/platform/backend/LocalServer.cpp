#include "platform/backend/LocalServer.h"

#include "base/CGamePublic.h"
#include "base/Saturate.h"
#include "engine/services/Clock.h"
#include "engine/services/Http.h"
#include "engine/services/Log.h"
#include "platform/backend/ConnectionStream.h"
#include "platform/backend/RequestOrder.h"
#include "platform/backend/Service.h"

#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include <sys/socket.h>
#include <unistd.h>

namespace backend {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kBackendPath = "/wx/v1";
constexpr const char* kTimePath = "/api";
constexpr const char* kGiftPath = "/gift";
constexpr const char* kAvatarPath = "/avatar";
constexpr const char* kJson = "application/json";

constexpr int kStatusUnavailable = 503;
/// Enough that some thirty idle connections of another program, each holding a worker for up to `kPatience`, leave the
/// game's own requests room.
constexpr std::size_t kWorkers = 32;
constexpr std::size_t kMaxRequestBytes = 64 << 10;
/// Room for a request's headers beside its body.
constexpr std::size_t kLongestRequest = kMaxRequestBytes + (8 << 10);
/// How long a connection may take to send its request, or to take each part of the answer. The game sends each
/// request whole at once.
constexpr std::chrono::milliseconds kPatience{1000};
/// Longer than any client waits.
constexpr std::chrono::seconds kSilence{10};

/// The place of the request that the current worker serves.
thread_local RequestOrder::Ticket t_ticket = 0;

/// One member per byte, each masked with its position.
std::string Encoded(std::string_view reply)
{
    JsonObject object;
    for (std::size_t i = 0; i < reply.size(); ++i) {
        object.Add(std::to_string(i), static_cast<unsigned char>(static_cast<unsigned char>(reply[i]) ^ i));
    }
    return object.Text();
}

/// Promises the whole body, sends half of it and hangs up, as a link that breaks in the middle of a reply.
void CutShort(httplib::Response& response)
{
    const auto body = std::make_shared<const std::string>(std::exchange(response.body, {}));
    const std::string type = response.get_header_value("Content-Type");
    response.headers.erase("Content-Type");
    response.set_content_provider(body->size(), type,
                                  [body](std::size_t /*offset*/, std::size_t /*length*/, httplib::DataSink& sink) {
                                      sink.write(body->data(), body->size() / 2);
                                      return false;
                                  });
}

/// Serves connections side by side, each with its place in the order of their arrival.
class ConnectionQueue final : public httplib::TaskQueue {
public:
    explicit ConnectionQueue(RequestOrder& order) : m_order(order) {}

    void enqueue(std::function<void()> serve) override
    {
        m_workers.enqueue([ticket = m_order.Admit(), serve = std::move(serve)] {
            t_ticket = ticket;
            serve();
        });
    }

    void shutdown() override { m_workers.shutdown(); }

private:
    RequestOrder& m_order;
    httplib::ThreadPool m_workers{kWorkers};
};

/// Reads a request only once all of it has come, and serves one request a connection.
class OrderedServer final : public httplib::Server {
public:
    explicit OrderedServer(RequestOrder& order) : m_order(order)
    {
        new_task_queue = [this] { return new ConnectionQueue(m_order); };
    }

    /// Once bound: a burst of connections waits to be accepted, rather than a second in the kernel for a retry.
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(int socket) override
    {
        bool served = false;
        if (m_order.AwaitWhole(t_ticket, socket, kPatience)) {
            ConnectionStream stream(socket, kPatience);
            bool closed = false;
            served = process_request(stream, true, closed, [](httplib::Request& /*request*/) {});
        }
        m_order.Forget(t_ticket);
        close(socket);
        return served;
    }

    RequestOrder& m_order;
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
        m_order.Close();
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

    void Listen()
    {
        m_server.set_payload_max_length(kMaxRequestBytes);
        m_server.set_tcp_nodelay(true);

        m_port = m_server.bind_to_any_port(kHost);
        if (m_port <= 0) {
            engine::LogWarning("The local back-end got no port; playing offline");
            return;
        }
        m_server.WidenBacklog();
        m_listener = std::thread([this] {
            m_server.listen_after_bind();
            m_listenerEnded = true;
        });
        // A server that is told to stop before it runs would run for ever.
        while (!m_server.is_running() && !m_listenerEnded) {
            std::this_thread::yield();
        }
    }

    /// Answers each request after those that came before it, through whatever is wrong with the link. The service
    /// and the switches are used by one request at a time.
    httplib::Server::Handler Route(Handler handler)
    {
        return [this, handler](const Request& request, Response& response) {
            m_order.AwaitTurn(t_ticket);
            std::unique_lock lock(m_mutex);
            const Link link = m_switches.link;
            if (link == Link::Silent || link == Link::Slow) {
                if (link == Link::Slow) {
                    (this->*handler)(request, response);
                }
                // What comes next need not wait for an answer that comes too late.
                m_order.Pass(t_ticket);
                m_switched.wait_for(lock, kSilence, [this, link] { return m_switches.link != link; });
                if (link == Link::Silent) {
                    response.status = kStatusUnavailable;
                }
                return;
            }
            if (link == Link::Offline) {
                response.status = kStatusUnavailable;
                return;
            }
            (this->*handler)(request, response);
            if (link == Link::Truncated) {
                response.body.resize(response.body.size() / 2);
            } else if (link == Link::Cut) {
                CutShort(response);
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
        // The fields are read as a form's, as the game writes them.
        const bool good =
            request.get_param_value("op") == "getTime" && request.get_param_value("sign") == m_options.timeToken;
        const std::string reply = good ? fmt::format(R"({{"error":false,"time":{}}})", Now()) : R"({"error":true})";
        response.set_content(Canned("getTime").value_or(reply), kJson);
    }

    void AnswerAvatar(const Request& /*request*/, Response& response)
    {
        response.set_content(Canned("avatar").value_or(m_options.avatarPicture), "image/png");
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

    RequestOrder m_order{kLongestRequest};
    OrderedServer m_server{m_order};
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
