/*
 * Tests the HTTP client against real servers on the loopback address, each on a thread of its own.
 * The fixture's server has routes that echo, fail, send too much or stay silent, and Fetch sends a
 * request and calls Deliver until the callback has come. Further tests cover a certificate that no
 * authority signed, and lock step with a clock moved by hand.
 */
#include "engine/services/Http.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>
#include <future>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Runs a server on a free port of the loopback address.
class Listening {
public:
    explicit Listening(httplib::Server& server) : m_server(server), m_nPort(server.bind_to_any_port("127.0.0.1"))
    {
        // A client that gives up closes its connection, and a server's write to it would otherwise
        // raise SIGPIPE, whose default action ends the whole test process.
        std::signal(SIGPIPE, SIG_IGN);
        server.set_keep_alive_max_count(1);
        m_thread = std::jthread([&server] { server.listen_after_bind(); });
        // listen_after_bind blocks, hence the thread; after this wait, the destructor's stop meets
        // a server that is running.
        while (!server.is_running())
            std::this_thread::yield();
    }
    // The stop must come before m_thread is destroyed: a jthread joins there, and would wait for a
    // server still listening.
    ~Listening() { m_server.stop(); }

    std::string Url(std::string_view path, std::string_view scheme = "http") const
    {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, m_nPort, path);
    }

private:
    httplib::Server& m_server;
    int m_nPort;
    std::jthread m_thread;
};

class HttpClient : public testing::Test {
protected:
    HttpClient()
    {
        m_server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("X-Name") + request.body, "text/plain");
        });
        m_server.Get("/fail", [](const auto&, httplib::Response& response) { response.status = 503; });
        m_server.Get("/huge", [](const auto&, httplib::Response& response) {
            response.set_content(std::string(Http::kMaxReplyBytes + 1, 'x'), "application/octet-stream");
        });
        // This handler holds its request until the fixture's destructor sets m_ended, which
        // happens before any member is destroyed. Otherwise the server's thread could not be
        // joined while a handler still waits.
        m_server.Get("/silent", [ended = m_ended.get_future().share()](const auto&, auto&) { ended.wait(); });
    }
    ~HttpClient() override { m_ended.set_value(); }

    HttpResponse Fetch(HttpRequest request)
    {
        std::vector<HttpResponse> responses;
        m_http.Send(std::move(request), [&](const HttpResponse& response) { responses.push_back(response); });
        EXPECT_TRUE(responses.empty()) << "called back inside Send";
        while (responses.empty()) {
            m_http.Deliver();
            std::this_thread::sleep_for(1ms);
        }
        // One more Deliver would show a second callback for the same request.
        m_http.Deliver();
        EXPECT_EQ(responses.size(), 1u);
        return responses.front();
    }

    std::promise<void> m_ended;
    httplib::Server m_server;
    Listening m_listening{m_server};
    ManualClock m_clock;
    Http m_http{m_clock};
};

TEST_F(HttpClient, PostsBytesAndHeadersWhileAnotherRequestHangs)
{
    m_http.Send({.url = m_listening.Url("/silent"), .timeout = 60s}, [](const auto&) { FAIL(); });
    // The explicit length keeps the zero byte, so the echo must be four bytes: n, a, zero, b.
    const std::string body("a\0b", 3);
    const HttpResponse response = Fetch(
        {.method = HttpRequest::Method::Post, .url = m_listening.Url("/echo"), .headers = {"X-Name: n"}, .body = body});
    EXPECT_TRUE(response.ok);
    EXPECT_EQ(response.body, "n" + body);
}

TEST_F(HttpClient, EveryFailureIsOneCallback)
{
    const struct {
        HttpRequest request;
        const char* reason;
    } cases[] = {
        {{.url = m_listening.Url("/fail")}, "503"},
        {{.url = m_listening.Url("/huge")}, "too large"},
        {{.url = m_listening.Url("/silent"), .timeout = 50ms}, "Timeout"},
        {{.url = "http://127.0.0.1:1/"}, "connect"},
        {{.url = "file:///etc/hostname"}, "protocol"},
        {{.url = ""}, "URL"},
    };
    for (const auto& [request, reason] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_FALSE(response.ok) << request.url;
        EXPECT_THAT(response.error, HasSubstr(reason));
        EXPECT_EQ(response.tooLarge, request.url.ends_with("/huge")) << request.url;
    }
}

TEST_F(HttpClient, AnUntrustedCertificateIsRefused)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same, and the certificate is signed with its own key. It names
    // the server's address and is valid for an hour from now, so its unknown signer is the reason
    // left to refuse it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    const Listening listening(server);
    const HttpResponse response = Fetch({.url = listening.Url("/", "https")});
    EXPECT_FALSE(response.ok);
    EXPECT_THAT(response.error, HasSubstr("certificate"));
}

TEST_F(HttpClient, InLockStepRepliesComeNextFrameAndTimeOutsByTheClock)
{
    std::vector<int> statuses;
    const auto record = [&](const HttpResponse& response) { statuses.push_back(response.status); };
    m_http.SetLockStep(5s);
    m_http.Send({.url = m_listening.Url("/fail")}, record);
    m_http.Deliver();
    EXPECT_THAT(statuses, testing::ElementsAre(503));

    m_http.SetLockStep(0ms);
    // The request sets no timeout of its own. At 4999 ms on the manual clock there is still just
    // the 503; 1 ms later the callback comes with status 0, since no reply arrived.
    m_http.Send({.url = m_listening.Url("/silent")}, record);
    m_http.Deliver();
    m_clock.Advance(4999ms);
    m_http.Deliver();
    EXPECT_EQ(statuses.size(), 1u);
    m_clock.Advance(1ms);
    m_http.Deliver();
    EXPECT_THAT(statuses, testing::ElementsAre(503, 0));
}

} // namespace
} // namespace engine
