/*
 * Sends the client's requests to a local server and checks both the bytes that leave and the
 * replies that come back. The fixture's observer copies each outgoing request into one member, and
 * the handler from Keep() collects replies in another. A reply reaches its handler through
 * Deliver(), so a test sends first, then delivers, then looks. Time-outs and retry waits follow a
 * manual clock that the tests move themselves.
 */
#include "net/Backend.h"

#include "engine/services/Services.h"
#include "net/HttpHelper.h"
#include "net/PictureRetry.h"
#include "platform/Settings.h"
#include "platform/StandIns.h"
#include "platform/backend/Catalogue.h"
#include "support/LoopbackConnection.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <thread>

namespace net {
namespace {

using namespace std::chrono_literals;
using backend::Link;

/// The real client against the local back-end, over a real socket.
class BackendTest : public testing::Test {
protected:
    BackendTest()
    {
        Http().SetLockStep(5s);
        Http().SetObserver([this](const engine::HttpRequest& request) { sent = request; });
    }
    // Runs before the fixture's members are destroyed, so the singletons go while the services and
    // the local server still exist.
    void TearDown() override { singletons::DestroyAll(); }

    engine::Http& Http() { return services.GetHttp(); }

    ReplyHandler Keep()
    {
        return [this](const Reply& reply) { replies.push_back(reply); };
    }

    Reply LastReply()
    {
        Http().Deliver();
        // With no reply kept, size() - 1 wraps to the largest index and at() throws, which fails
        // the test instead of reading outside the vector.
        return replies.at(replies.size() - 1);
    }

    Reply Exchange(const std::string& message)
    {
        Send(message, Keep());
        return LastReply();
    }

    // Members are built in this order and destroyed in reverse: the services hold a pointer to the
    // clock, so it must be declared before them.
    engine::ManualClock clock;
    engine::Services services{{.clock = &clock}};
    platform::StandIns standIns{{}};
    engine::HttpRequest sent;
    std::vector<Reply> replies;
};

TEST_F(BackendTest, RequestBytesAreThoseWorkedOutByHand)
{
    // Key 417 and 7 bytes: the rolling byte starts at 424 mod 256 = 0xA8.
    Send(R"({"a":1})", Keep());
    // The expected bytes are written out instead of being computed with the client's own
    // scrambler, so a change in the scheme shows up here.
    EXPECT_EQ(sent.body, "\xD3\x8B\xCB\x89\x96\x9C\xD3");
    EXPECT_THAT(sent.headers, testing::ElementsAre("Content-Type:application/octet-stream"));
    EXPECT_EQ(sent.method, engine::HttpRequest::Method::Post);
    EXPECT_EQ(sent.timeout, 5s);

    RequestGift(12, "a&b=c é", Keep());
    // The code is form-encoded: & becomes %26, = becomes %3D, the space a plus, and é its two
    // UTF-8 bytes. An unescaped & would end the field early and start another.
    EXPECT_EQ(sent.body, "account=12&action=gift&channel=zelu&code=a%26b%3Dc+%C3%A9&version=600000065");
    EXPECT_TRUE(sent.headers.empty());
}

TEST_F(BackendTest, MessagesHaveTheirMembersInOrder)
{
    // Whole texts are compared, so the order of members counts as well as their values. The info
    // member is JSON held inside a string, hence its escaped quotes. Cash is a float widened to
    // double, so 0.3f is written as 0.30000001192092896, and 5 as 5.0.
    const std::pair<std::string, const char*> cases[] = {
        {messages::Login(0), R"({"action":"login","playerid":0,"version":"600000065","channel":"zelu"})"},
        {messages::ReportProgressAndVideo(4, {12, 0.3f}),
         R"({"action":"updateplayerdata","playerid":4,"type":"replace",)"
         R"("info":"{\"maxlevel\":12,\"totalcash\":0.30000001192092896}","event":"videonum"})"},
        {messages::ReportProgress(4, {1, 5}),
         R"({"action":"updateplayerdata","playerid":4,"type":"replace","info":"{\"maxlevel\":1,\"totalcash\":5.0}"})"},
        {messages::WithdrawOrder(4, "a\"b", 2, 9),
         R"({"action":"withdraw","playerid":4,"openid":"a\"b","degree":2,"orderid":9})"},
    };
    for (const auto& [message, text] : cases) {
        EXPECT_EQ(message, text);
    }
}

TEST_F(BackendTest, TheLocalBackendUnderstandsEveryMessage)
{
    // Login with player 0 yields an ID that the messages below reuse. If the reply has none,
    // value() throws and the test ends here.
    const int id = Exchange(messages::Login(0)).PlayerID().value();
    for (const std::string& message : {
             messages::Login(id),
             messages::GetConfig(),
             messages::GetWithdrawConfig(id),
             messages::GetPlayerData(id),
             messages::WithdrawRecord(id),
             messages::ReportVideo(id),
             messages::ReportProgress(id, {3, 1}),
             messages::ReportProgressAndVideo(id, {3, 1}),
             messages::OpenLevelRedBag(id, 3),
             messages::BindOpenID(id, "me"),
             messages::WithdrawOrder(id, "me", 1, std::nullopt),
             messages::WithdrawStatus(id, "me", 1),
             messages::WithdrawTier(id, "me", 2),
         }) {
        EXPECT_TRUE(Exchange(message).Succeeded()) << message;
    }

    RequestTime(Keep());
    EXPECT_EQ(LastReply().ServerTime(), clock.WallSeconds());
    RequestSignUp(Keep());
    EXPECT_GT(LastReply().PlayerID("account"), id);
    RequestGift(id, "WELCOME", Keep());
    // The gift arrives as JSON text inside the reply, so it has to be parsed by Embedded() before
    // its member can be read.
    EXPECT_EQ(LastReply()["gift"].Embedded()["Diamand"].Int(), 50);
}

TEST_F(BackendTest, RequestsSentTogetherAreServedInTheirOrder)
{
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws, which ends the test.
    const int id = Exchange(messages::Login(0)).PlayerID().value();
    // Without lock step the requests overlap for real, which is what puts their order to the test;
    // the loop below then has to poll until none is pending.
    Http().SetLockStep(std::nullopt);
    // The envelope's total replaces the device's cash, so it must never be worked out from an older upload.
    std::vector<std::unique_ptr<LoopbackConnection>> strangers;
    for (int level = 1; level <= 100; ++level) {
        // Connections that came earlier and sent nothing, or half a request, change nothing.
        if (level % 10 == 1) {
            // Replaced at levels 1, 11, 21 and so on. One connection stays silent, the other
            // announces a body of 9 bytes that never follows, and both stay open while the next
            // ten levels are served.
            strangers.clear();
            for (const std::string_view bytes : {"", "POST /wx/v1 HTTP/1.1\r\nContent-Length: 9\r\n\r\n"}) {
                strangers.push_back(std::make_unique<LoopbackConnection>(standIns.Server().BackendUrl()));
                strangers.back()->Send(bytes);
            }
        }
        // Both requests go out before either is answered. For level 7 the upload sets the cash to
        // 7.0, or 700 cents, and the envelope must add to that; served the other way round, it
        // would add to an older total.
        Send(messages::ReportProgress(id, {level, static_cast<float>(level)}), [](const Reply&) {});
        Send(messages::OpenLevelRedBag(id, level), Keep());
        while (Http().PendingCount() > 0) {
            Http().Deliver();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(replies.back()["totalcash"].Int(), level * 100 + backend::kLevelEnvelopeCents);
    }
}

TEST_F(BackendTest, AWrongKeyOrTokenIsRefused)
{
    Settings::instance()->m_nScrambleKey = 123;
    Settings::instance()->m_timeServiceToken = "other";
    EXPECT_EQ(Exchange(messages::Login(0)).Code(), ReplyMalformed);
    RequestTime(Keep());
    EXPECT_EQ(LastReply().ServerTime(), std::nullopt);
}

TEST_F(BackendTest, BrokenTransfersGiveOneUnreadableReply)
{
    for (const Link link : {Link::Offline, Link::Truncated, Link::Cut, Link::Oversized, Link::Silent}) {
        SCOPED_TRACE(static_cast<int>(link));
        replies.clear();
        standIns.Server().SetSwitches({.link = link});
        // A silent link never answers, so waiting the full five seconds in lock step would only
        // slow the test.
        Http().SetLockStep(link == Link::Silent ? 20ms : 5s);
        Send(messages::Login(0), Keep());
        Http().Deliver();
        // Moves the clock by the length of the request's time-out, which is what ends the silent
        // request. The links that failed at once must not report a second time, so LastReply()
        // delivers again before the replies are counted.
        clock.Advance(5s);
        EXPECT_FALSE(LastReply().Readable());
        EXPECT_EQ(replies.size(), 1u);
    }
}

TEST_F(BackendTest, APictureIsAskedForAgainOnlyWhereAskingAgainMayBringIt)
{
    std::ifstream file(GLIMMIX_RESOURCES_DIR "/Desktop/Avatar.png", std::ios::binary);
    const std::map<std::string, std::string> avatar{{"avatar", {std::istreambuf_iterator<char>(file), {}}}};
    const struct {
        const char* name;
        backend::Switches switches;
        // 0 means that the picture came, 1 that the address may be asked again after a second, and
        // no value that it is not asked again. Half a picture ends the asking because it arrives
        // as a complete reply that cannot be decoded, unlike a transfer that breaks off.
        std::optional<double> wait;
    } cases[] = {
        {"a picture", {.cannedReplies = avatar}, 0},
        {"an error status", {.link = Link::Offline}, 1},
        {"a reply cut short", {.link = Link::Cut, .cannedReplies = avatar}, 1},
        {"half a picture", {.link = Link::Truncated, .cannedReplies = avatar}, std::nullopt},
        {"more than any reply may bring", {.link = Link::Oversized, .cannedReplies = avatar}, std::nullopt},
        {"no picture", {.cannedReplies = {{"avatar", "no picture"}}}, std::nullopt},
    };
    int next = 0;
    for (const auto& [name, switches, wait] : cases) {
        standIns.Server().SetSwitches(switches);
        // An address of its own for each, as the server takes no notice of the query.
        const std::string url = standIns.Server().AvatarUrl() + "?case=" + std::to_string(++next);
        std::optional<engine::Picture> picture;
        DownloadPicture(url, [&picture](const engine::Picture& got) { picture = got; });
        Http().Deliver();
        ASSERT_TRUE(picture.has_value()) << name;
        // An empty optional never equals 0, so both the cases to retry and the refused ones expect
        // an empty picture.
        EXPECT_EQ(!picture->IsEmpty(), wait == 0) << name;
        EXPECT_EQ(PictureRetries::instance()->WaitBefore(url, clock.SteadySeconds()), wait) << name;
    }
}

TEST_F(BackendTest, AnEmptyEndpointFailsAndTheReceiverLivesUntilThen)
{
    Settings::instance()->m_giftCodeUrl = "";
    auto screen = std::make_shared<int>();
    const std::weak_ptr<int> watch = screen;
    // Moving the pointer leaves the request as its sole owner. The weak pointer can thus tell that
    // the screen lives until the failure is delivered in LastReply() and is released after it.
    RequestGift(1, "WELCOME", Keep(), std::move(screen));
    EXPECT_FALSE(watch.expired());
    EXPECT_FALSE(LastReply().Readable());
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace net
