/*
 * Plays the back-end's replies into the game state by calling its callbacks directly, then checks
 * what was saved, which requests went out and in which order. Reading Actions() or Calls() also
 * empties it, so each expectation covers just what happened since the previous read. The cases
 * centre on replies that are lost, late, partial or of the wrong type, which must not cost the
 * player cash or book it twice.
 */
#include "OnlineFixture.h"
#include "core/state/CashChange.h"

#include <sstream>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using AccountTest = OnlineFixture;

TEST_F(AccountTest, OnlyALoginWithAnIdIsTaken)
{
    // Refused in turn are an empty reply, an error that still carries an id, a success without an
    // id, and an id sent as a string.
    for (const char* reply : {"", R"({"ec":3,"playerid":7})", R"({"ec":0})", R"({"playerid":"7"})"}) {
        State().PlayerIDCallBack(Reply(reply));
    }
    EXPECT_EQ(Saved("PlayID"), kAbsent);
    EXPECT_THAT(Actions(), IsEmpty());

    // Without an id the update of the cash data turns into a login; the four requests follow once
    // the id is there.
    State().UpdateCashAllData();
    EXPECT_THAT(Actions(), ElementsAre("login"));
    State().PlayerIDCallBack(Reply(R"({"playerid":7})"));
    EXPECT_EQ(Saved("PlayID"), 7);
    EXPECT_THAT(Actions(), ElementsAre("updateplayerdata", "getWithdrawConfig", "getplayerdata", "withdrawrecord"));
}

TEST_F(AccountTest, ALoginAtStartUploadsTheDevicesCashFirst)
{
    // The back-end may have lost the balance: its next total must not replace the device's with less.
    State().AdoptPlayerID(7);
    State().SaveCashValue(0.5f);
    State().UpdateUseLoginInfo();
    EXPECT_THAT(Actions(), ElementsAre("login"));
    // A failed login sends nothing further. The reply "{}" has no ec and counts as success, after
    // which the upload goes out ahead of getplayerdata.
    State().UpdateCallBack(Reply(R"({"ec":3})"));
    EXPECT_THAT(Actions(), IsEmpty());
    State().UpdateCallBack(Reply("{}"));
    EXPECT_THAT(Actions(), ElementsAre("updateplayerdata", "getWithdrawConfig", "withdrawrecord", "getplayerdata"));
}

TEST_F(AccountTest, ASecondLoginEndsWithTheDevicesCashUploaded)
{
    State().AdoptPlayerID(7);
    State().AddCashValue(0.3f);
    EXPECT_THAT(Calls(), ElementsAre("doza 30 3 30"));
    State().ReloginOkCallBack(Reply("{}"));
    // The back-end's total of 99 does not replace the 0.3 on the device, which the closing
    // updateplayerdata sends up.
    State().ReGetCashCallBack(Reply(R"({"data":{"totalcash":99}})"));
    EXPECT_THAT(Actions(), ElementsAre("getWithdrawConfig", "withdrawrecord", "getplayerdata", "updateplayerdata"));
    EXPECT_EQ(Store().GetFloat("CashValue"), 0.3f);
}

TEST_F(AccountTest, TiersOnlyGrow)
{
    // The configuration is JSON packed in a string. A known tier keeps its first values, so 99
    // does not replace 30, a new tier is added, and a configuration sent as a plain object is
    // ignored whole.
    State().GetCashLevelCallBack(Reply(R"({"withdrawConfig":"{\"2\":{\"cash\":30,\"videonumlimiit\":4}}"})"));
    State().GetCashLevelCallBack(Reply(R"({"withdrawConfig":"{\"2\":{\"cash\":99},\"6\":{\"cash\":600}}"})"));
    State().GetCashLevelCallBack(Reply(R"({"withdrawConfig":{"7":{"cash":700}}})"));
    const auto& tiers = State().GetCashLevelConfig();
    ASSERT_EQ(tiers.size(), 2u);
    EXPECT_EQ(tiers.at(2).cash, 30);
    EXPECT_EQ(tiers.at(2).videonumlimit, 4);
    EXPECT_EQ(tiers.at(6).cash, 600);
}

TEST_F(AccountTest, CountsFollowEveryReplyAndFlagsOnlyThoseThatCarryThem)
{
    State().TotalCashCallBack(Reply(R"({"data":{"videonum":5,"loginday":2,"withdrawalrecord":{"cash":[1,0]}}})"));
    // A reply with an error leaves the counts alone, whereas one whose data is no object sets the
    // video count to 0 and still keeps the flags.
    State().TotalCashCallBack(Reply(R"({"ec":2})"));
    EXPECT_EQ(State().m_nPlayerTotalVideoTimes, 5);
    EXPECT_EQ(State().m_nLoginDays, 2);
    State().TotalCashCallBack(Reply(R"({"data":"none"})"));
    EXPECT_EQ(State().m_nPlayerTotalVideoTimes, 0);
    EXPECT_THAT(State().m_vWithdrawnFlags, ElementsAre(1, 0));
}

// An ask stays open until an answer or the flag settles it. "Done already" for an ask repeated
// after a lost answer books the change on the device's own balance, 50 - 30 = 20, even if the
// back-end's total says 50. With no earlier ask open, another device made the change and the total
// is taken as it is.
TEST_F(AccountTest, AChangeOfTheTotalWhoseAnswerWasLostIsBookedOnce)
{
    // From a balance of 50 cents: "ask" asks for a withdrawal of 30 again, "envelope" for an envelope of 25, whose
    // amount only its answer tells. "N:paid@T" and "N:done@T" answer the Nth ask, the second with "done already", T
    // being the back-end's total in cents; "flag" is the back-end's word that the degree is withdrawn.
    const std::pair<const char*, int> cases[] = {
        {"ask 0:paid@20", 20},
        {"ask ask 1:done@20", 20},
        // A report undid the change on the back-end after its answer was lost.
        {"ask ask 1:done@50", 20},
        {"ask 0:paid@20 ask 1:done@20", 20},
        {"ask ask 0:paid@20 1:done@20", 20},
        {"ask flag", 20},
        {"ask flag flag ask 1:done@20", 20},
        // Done by another device of the same player.
        {"ask 0:done@50", 50},
        {"envelope envelope 1:done@50", 75},
    };
    State().AdoptPlayerID(7);
    for (const auto& [script, cents] : cases) {
        // The asks outlive a script in the store and every script uses the same degree, so one
        // left open would change the result of the next script.
        Store().SetString("CashChangesAsked", "");
        State().SaveCashValue(0.5f);
        std::vector<std::pair<CashChange, int>> asks;
        std::istringstream steps(script);
        for (std::string step; steps >> step;) {
            if (step == "ask") {
                asks.emplace_back(CashChange(CashChange::kWithdrawal, 1, -30), -30);
            } else if (step == "envelope") {
                asks.emplace_back(CashChange(CashChange::kEnvelope, 3), 25);
            } else if (step == "flag") {
                // Only the kind and the degree are passed here, so the amount of -30 has to come
                // from what the ask left behind.
                CashChange::BookDone(CashChange::kWithdrawal, 1);
            } else {
                const auto& [ask, change] = asks.at(std::stoul(step));
                const float total = std::stof(step.substr(step.find('@') + 1)) / net::kCentsPerYuan;
                ask.Book(step.find("done") != std::string::npos, change, total);
            }
        }
        EXPECT_EQ(net::ToCents(State().GetCashValue()), cents) << script;
    }
}

TEST_F(AccountTest, RecordsTakeOverWhatTheyLeaveUnsaid)
{
    // A cash or status of the wrong type or out of range takes the previous record's value, as
    // does an entry that is no object, while a missing status reads as 0 and a missing time as
    // empty.
    State().GetCashRecordsCallBack(Reply(R"({"data":[
        {"insertTime":"noon","cash":1.5,"status":4}, {"cash":2,"status":"paid"}, {"cash":1e99}, 7,
        {"cash":0.3,"status":4}]})"));
    std::vector<std::string> records;
    for (const CashRecordsData& record : State().m_vCashRecords) {
        records.push_back(fmt::format("{}/{}/{}", record.insertTime, record.cash, record.status));
    }
    EXPECT_THAT(records, ElementsAre("noon/1.5/4", "/2/4", "/2/0", "/2/0", "/0.3/4"));
    // The total counts the records with status 4: 1.5 + 2 + 0.3 = 3.8, or 380 cents. The two with
    // status 0 are left out.
    EXPECT_THAT(Calls(), ElementsAre("doza 30 5 380"));
}

TEST_F(AccountTest, OnlyLevelsWithAnEnvelopeAreMarked)
{
    State().m_mapLevelCashStatus = {{5, 0}};
    // Level 5 has an entry and is marked and saved; level 6 has none, so the call must neither
    // create nor save one.
    State().SetLevelCashGetStatus(5);
    State().SetLevelCashGetStatus(6);
    EXPECT_EQ(State().GetLevelCashGetStatus(5), 1);
    EXPECT_EQ(State().GetLevelCashGetStatus(6), -1);
    EXPECT_EQ(Saved("LevelCash_5"), 1);
    EXPECT_EQ(Saved("LevelCash_6"), kAbsent);
}

} // namespace
