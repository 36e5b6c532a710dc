#include "platform/backend/LocalServer.h"

#include "engine/services/Clock.h"
#include "engine/services/Http.h"
#include "support/LoopbackConnection.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <optional>
#include <thread>

namespace backend {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

/// Well under what anyone would notice, and far over what a request takes here.
constexpr auto kPrompt = 500ms;

/// A connection that is no use to anyone: it sends nothing, half a request, or a request a byte at a time.
enum class Stranger { Idle, HalfSent, Trickling };

constexpr std::string_view kHalfRequest = "POST /wx/v1 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10\r\n\r\n";

class LocalServerTest : public testing::Test {
protected:
    void Open(Stranger stranger, int count)
    {
        for (int i = 0; i < count; ++i) {
            const auto& connection = strangers.emplace_back(std::make_unique<LoopbackConnection>(server->BackendUrl()));
            if (stranger == Stranger::HalfSent) {
                connection->Send(kHalfRequest);
            } else if (stranger == Stranger::Trickling) {
                tricklers.push_back(connection.get());
            }
        }
    }

    /// Sends the game's sign-up request and answers how long its reply took.
    Stopwatch::duration TimeSignUp()
    {
        std::optional<engine::HttpResponse> reply;
        const auto start = Stopwatch::now();
        http.Send({.method = engine::HttpRequest::Method::Post, .url = server->BackendUrl(), .body = "action=reg"},
                  [&reply](const engine::HttpResponse& response) { reply = response; });
        for (auto nextByte = start; !reply; std::this_thread::sleep_for(1ms)) {
            // A byte now and then keeps a trickler's connection from ever falling silent for long.
            if (Stopwatch::now() >= nextByte) {
                for (const LoopbackConnection* trickler : tricklers) {
                    trickler->Send(kHalfRequest.substr(trickled % kHalfRequest.size(), 1));
                }
                ++trickled;
                nextByte += 20ms;
            }
            http.Deliver();
        }
        EXPECT_TRUE(reply->ok) << reply->error;
        return Stopwatch::now() - start;
    }

    engine::ManualClock clock;
    std::optional<LocalServer> server{std::in_place, clock, LocalServer::Options{}};
    engine::Http http{clock};
    std::vector<std::unique_ptr<LoopbackConnection>> strangers;
    std::vector<const LoopbackConnection*> tricklers;
    std::size_t trickled = 0;
};

struct StrangerCase {
    Stranger stranger;
    int count;
};

constexpr StrangerCase kStrangerCases[] = {
    {Stranger::Idle, 3},  {Stranger::HalfSent, 3},  {Stranger::Trickling, 3},
    {Stranger::Idle, 30}, {Stranger::HalfSent, 30},
};

TEST_F(LocalServerTest, ConnectionsThatSendNoWholeRequestHoldUpNoOne)
{
    for (const auto [stranger, count] : kStrangerCases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(stranger) << " x" << count);
        Open(stranger, count);
        Stopwatch::duration slowest{};
        for (int request = 0; request < 3; ++request) {
            slowest = std::max(slowest, TimeSignUp());
        }
        EXPECT_LT(slowest, kPrompt);
        std::cout << "slowest of three requests beside " << count << " connections of kind "
                  << static_cast<int>(stranger) << ": "
                  << std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count() << " ms\n";
        strangers.clear();
        tricklers.clear();
    }
}

TEST_F(LocalServerTest, GivesUpOnAConnectionThatSendsNoWholeRequestWithinASecond)
{
    Open(Stranger::Idle, 1);
    Open(Stranger::HalfSent, 1);
    const auto start = Stopwatch::now();
    for (const auto& stranger : strangers) {
        EXPECT_TRUE(stranger->AwaitClosed(3s));
    }
    // Time enough for a request that comes in parts.
    EXPECT_GT(Stopwatch::now() - start, 900ms);
    EXPECT_LT(Stopwatch::now() - start, 2s);
}

TEST_F(LocalServerTest, StopsPromptlyWithConnectionsOpen)
{
    // Once the server is surely taking connections, so that none of them waits in the kernel.
    TimeSignUp();
    Open(Stranger::Idle, 3);
    Open(Stranger::HalfSent, 3);
    Open(Stranger::Trickling, 3);
    EXPECT_LT(TimeSignUp(), kPrompt);
    const auto start = Stopwatch::now();
    server.reset();
    EXPECT_LT(Stopwatch::now() - start, kPrompt);
}

} // namespace
} // namespace backend
