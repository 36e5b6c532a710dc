#include "platform/backend/Service.h"

#include "platform/BackendCodes.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace backend {
namespace {

constexpr int kDay = 86400;

class BackendServiceTest : public testing::Test {
protected:
    /// Asks in the name of player 7.
    Json Ask(const std::string& action, const std::string& members = "")
    {
        const std::string text = fmt::format(R"({{"action":"{}",{}"playerid":7}})", action, members);
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): see `service`.
        return Json::Parse(service->Answer(Json::Parse(text), now));
    }

    void Upload(int level, double yuan)
    {
        Ask("updateplayerdata", fmt::format(R"("info":"{{\"maxlevel\":{},\"totalcash\":{}}}",)", level, yuan));
    }

    void Watch(int videos)
    {
        while (videos-- > 0) {
            Ask("updateplayerdata", R"("event":"videonum",)");
        }
    }

    void Bind() { Ask("bindopenid", R"("openid":"me",)"); }
    Json Redeem(const Form& form)
    {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): see `service`.
        return Json::Parse(service->Answer(form));
    }

    void SetUp() override { Ask("login"); }

    TempFolder home;
    /// Always holds one: it is an optional only so that a test can open the accounts again.
    std::optional<Service> service{home / "backend.db"};
    int now = 20000 * kDay;
};

TEST_F(BackendServiceTest, CountsEachLoginDayOnceAndRemembersIt)
{
    for (const int later : {3600, kDay, -kDay, kDay}) {
        now += later;
        Ask("login");
    }
    service.emplace(home / "backend.db");
    EXPECT_EQ(Ask("getplayerdata")["data"]["loginday"].Int(), 2);
}

TEST_F(BackendServiceTest, AMalformedRequestChangesNothing)
{
    Upload(5, 1.5);
    const std::string before = Ask("getplayerdata").ToString();
    const std::pair<const char*, const char*> cases[] = {
        {"nonsense", ""},
        {"login", R"("playerid":"7",)"},
        {"getplayerdata", R"("playerid":-1,)"},
        {"updateplayerdata", R"("info":"{","event":"videonum",)"},
        {"updateplayerdata", R"("info":"{\"maxlevel\":9,\"totalcash\":1e30}",)"},
        {"updateplayerdata", R"("info":"{\"maxlevel\":9,\"totalcash\":9}","event":3,)"},
        {"bindopenid", R"("openid":"",)"},
        {"withdraw", R"("degree":6,)"},
        {"withdrawstatus", R"("orderid":1,)"},
        {"openlevelredbag", ""},
    };
    for (const auto& [action, members] : cases) {
        EXPECT_NE(Ask(action, members)["ec"].Int().value_or(0), 0) << action << members;
    }
    EXPECT_EQ(Ask("getplayerdata").ToString(), before);
}

TEST_F(BackendServiceTest, ATierIsPaidOnceAllItsConditionsHold)
{
    const auto withdraw = [this] { return Ask("withdraw", R"("type":"cash","openid":"me","degree":2,)"); };
    EXPECT_EQ(withdraw()["ec"].Int(), WithdrawNotBound);
    Bind();
    EXPECT_EQ(withdraw()["status"].Int(), TierTooFewVideos);
    Watch(60);
    EXPECT_EQ(withdraw()["status"].Int(), TierTooFewDays);
    for (int day = 0; day < 2; ++day) {
        now += kDay;
        Ask("login");
    }
    EXPECT_EQ(withdraw()["status"].Int(), TierLevelTooLow);
    Upload(40, 99.99);
    EXPECT_EQ(withdraw()["status"].Int(), TierBalanceTooLow);
    Upload(40, 100.2);
    EXPECT_EQ(withdraw().ToString(), R"({"ec":0,"status":0,"totalcash":0.2})");
    EXPECT_EQ(withdraw()["status"].Int(), TierAlreadyWithdrawn);

    EXPECT_EQ(Ask("getplayerdata")["data"]["withdrawalrecord"].ToString(), R"({"cash":[0,1,0,0,0]})");
    const auto records = Ask("withdrawrecord")["data"].Elements();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["cash"].Float(), 100);
    EXPECT_EQ(records[0]["status"].Int(), OrderPaid);
}

TEST_F(BackendServiceTest, AnOrderIsReviewedAndThenPaid)
{
    const auto withdraw = [this] { return Ask("withdraw", R"("openid":"me","degree":1,)"); };
    Bind();
    EXPECT_EQ(withdraw()["ec"].Int(), WithdrawBalanceTooLow);
    Upload(1, 0.3);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws, which ends the test.
    const std::string order = fmt::format(R"("orderid":{},)", withdraw()["orderid"].Int().value());
    EXPECT_EQ(withdraw()["ec"].Int(), WithdrawInProcess);
    EXPECT_EQ(Ask("withdrawstatus", order)["paytime"].Text(), "null");
    now += 10;
    EXPECT_EQ(Ask("withdrawstatus", order).ToString(),
              R"({"ec":0,"status":4,"createtime":"2024-10-04T00:00:00.000Z","paytime":"2024-10-04T00:00:05.000Z"})");
    EXPECT_EQ(withdraw()["ec"].Int(), WithdrawAlreadyPaid);
}

TEST_F(BackendServiceTest, BindingAKnownWechatAccountNamesItsOwner)
{
    Bind();
    Ask("login", R"("playerid":8,)");
    EXPECT_EQ(Ask("bindopenid", R"("playerid":8,"openid":"me",)")["oldplayerid"].Int(), 7);
}

TEST_F(BackendServiceTest, EnvelopesAndGiftsAreGivenOnce)
{
    EXPECT_EQ(Ask("openlevelredbag", R"("level":3,)").ToString(), R"({"ec":0,"cash":25,"totalcash":25})");
    EXPECT_EQ(Ask("openlevelredbag", R"("level":3,)").ToString(), R"({"ec":-2,"cash":25,"totalcash":25})");

    const auto gift = [](const char* code) { return Form{{"action", "gift"}, {"account", "7"}, {"code", code}}; };
    // A repeat still carries the gift: the client pays it if it never had the first answer.
    EXPECT_EQ(Redeem(gift("welcome")).ToString(), R"({"ec":0,"gift":"{\"Diamand\":50,\"Health_1\":2}"})");
    EXPECT_EQ(Redeem(gift("WELCOME")).ToString(), R"({"ec":3,"gift":"{\"Diamand\":50,\"Health_1\":2}"})");
    EXPECT_EQ(Redeem(gift("'; DROP TABLE gifts"))["ec"].Int(), GiftUnknownCode);
    EXPECT_EQ(Redeem({{"action", "gift"}, {"code", "PIGGY"}})["ec"].Int(), GiftUnknownAccount);
}

} // namespace
} // namespace backend
