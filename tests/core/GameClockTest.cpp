#include "OnlineFixture.h"

namespace {

using namespace std::chrono_literals;

class GameClockTest : public OnlineFixture {
protected:
    void StartOffline()
    {
        Restart();
        State().TimeCallBack({});
    }

    void StartOnline(int serverTime)
    {
        Restart();
        State().TimeCallBack(Reply(fmt::format(R"({{"error":false,"time":{}}})", serverTime)));
    }

    int Wall() { return static_cast<int>(clock.WallSeconds()); }

    /// A player at level 3 starts five times, an hour apart, and then once with the device's clock back where it was
    /// at first: a jump, the first, which is forgiven.
    void RestartTheRingByAJump()
    {
        Reach(3);
        for (int start = 0; start < 5; ++start) {
            clock.Advance(1h);
            StartOffline();
        }
        clock.ShiftWall(-5h);
        StartOffline();
        ASSERT_EQ(Saved("JumpTime"), 1);
        ASSERT_EQ(Saved("LoginRecordIndex"), 1);
    }

    /// The player reaches level 9, and the save loses the count of the records: the next start finds no second jump,
    /// and goes on after the one record that stands.
    void ExpectALostCountToSetNothingBack()
    {
        Reach(9);
        Store().Remove("LoginRecordIndex");
        StartOffline();
        EXPECT_EQ(Saved("JumpTime"), 1);
        EXPECT_EQ(Saved("CurrentStage"), 9);
        EXPECT_EQ(Saved("LoginRecordIndex"), 2);
    }

    static constexpr const char* kRecordFields[] = {"LoginRecordTime",  "LoginRecordHealth",
                                                    "LoginRecordLevel", "LoginRecordHealthRecoveTime",
                                                    "LoginRecordMoney", "LoginRecordServerTime"};

    static constexpr int kServer = 1'700'000'000;
};

TEST_F(GameClockTest, CountsOnTheSteadyClock)
{
    const int start = Wall();
    State().ResetLastRedPackgeTime();
    clock.ShiftWall(24h);
    Wait(180);
    EXPECT_EQ(State().GetTime(), start + 180);
    EXPECT_FALSE(State().CheckRedPackgeTimeOver());
    Wait(1);
    EXPECT_TRUE(State().CheckRedPackgeTimeOver());
}

TEST_F(GameClockTest, FollowsTheServerOnTheScaleOfTheFirstContact)
{
    const int firstContact = Wall();
    StartOnline(kServer);
    EXPECT_EQ(State().GetTime(), firstContact);

    clock.ShiftWall(240h);
    StartOnline(kServer + 60);
    EXPECT_EQ(State().GetTime(), firstContact + 60);
    EXPECT_EQ(Saved("LastEnterGameTime"), firstContact + 60);

    StartOffline();
    EXPECT_EQ(Saved("LoginRecordServerTime2"), kServer + 240 * 3600);
}

TEST_F(GameClockTest, TheRingWrapsAndIsSearchedOldestFirst)
{
    Store().SetInt("JumpTime", 1);
    for (int start = 0; start < 52; ++start) {
        Wait(10);
        State().AddMoney(1);
        StartOffline();
    }
    EXPECT_EQ(Saved("LoginRecordIndex"), 52);
    EXPECT_EQ(Saved("LoginRecordTime1"), Wall());

    clock.ShiftWall(-24h);
    StartOffline();
    EXPECT_EQ(Saved("Coin"), 503);
}

TEST_F(GameClockTest, TheSecondJumpSetsProgressBackAndLeavesTheChecksumGood)
{
    StartOnline(kServer);
    Reach(5);
    Wait(60);
    StartOnline(kServer - 100);
    EXPECT_EQ(Saved("JumpTime"), 1);
    EXPECT_EQ(Saved("StandordServerTime"), kServer - 100);
    EXPECT_EQ(State().GetReachStage(), 5);

    Reach(9);
    State().AddMoney(1000);
    State().GrantUnlimitedHealth(3600);
    StartOnline(kServer - 200);
    EXPECT_EQ(Saved("LoginRecordIndex"), 1);
    EXPECT_EQ(Saved("CurrentStage"), 5);
    EXPECT_EQ(State().GetCurrentStage(), 5);
    EXPECT_EQ(Saved("UseUlimitedHealth"), 0);
    State().AddMoney(1);
    EXPECT_EQ(Saved("Coin"), 501);
    EXPECT_EQ(dataErrors, 0);
}

// A jump that is caught restarts the ring, and the save keeps none of the records from before it: where it then loses
// the count, the records that stand tell it, and none reads as a second jump.
TEST_F(GameClockTest, ARingRestartedByAJumpKeepsNoRecordFromBeforeIt)
{
    RestartTheRingByAJump();
    for (int slot = 1; slot < GameClock::kLoginRecordSlots; ++slot) {
        for (const char* field : kRecordFields) {
            EXPECT_FALSE(Store().Has(fmt::format("{}{}", field, slot))) << field << slot;
        }
    }
    ExpectALostCountToSetNothingBack();
}

// The releases before kept the records of a ring that a jump restarted. Where such a save loses the count, a record
// later than the device's clock is not taken for one that stands: the ring goes on after those that do, and the
// launch finds no second jump in it.
TEST_F(GameClockTest, ALostCountTakesNoRecordLaterThanTheDevicesClockForStanding)
{
    RestartTheRingByAJump();
    constexpr int kLeftSlot = 3;
    for (const char* field : kRecordFields)
        Store().SetInt(fmt::format("{}{}", field, kLeftSlot), 1);
    Store().SetInt(fmt::format("LoginRecordTime{}", kLeftSlot), Wall() + 3600);
    ExpectALostCountToSetNothingBack();
}

/// The field of the login record that the save lost, and the key of the value that it would set back.
struct LostField {
    const char* field;
    const char* value;

    friend void PrintTo(const LostField& lost, std::ostream* out) { *out << lost.field; }
};

class ALostFieldOfTheRecord : public GameClockTest, public testing::WithParamInterface<LostField> {};

// A second jump sets the progress back to the record that it finds later than the clock. A field of that record that
// the save lost sets its value back to nothing: the value stays as the save holds it, and the others go back.
TEST_P(ALostFieldOfTheRecord, LeavesItsValueAsItIsWhenTheProgressIsSetBack)
{
    Store().SetInt("JumpTime", 1);
    Reach(5);
    State().SaveCurrentHealth(2);
    StartOffline();
    const int coinsRecorded = State().GetMoney();
    Reach(9);
    State().AddMoney(1000);
    State().SaveCurrentHealth(4);
    const int before = Saved(GetParam().value);
    Store().Remove(fmt::format("{}0", GetParam().field));
    clock.ShiftWall(-1h);
    StartOffline();
    EXPECT_EQ(Saved("JumpTime"), 2);
    EXPECT_EQ(Saved(GetParam().value), before);
    for (const auto& [other, setBack] : {std::pair("CurrentStage", 5), {"Coin", coinsRecorded}, {"CurrentHealth", 2}}) {
        if (std::string_view(other) != GetParam().value) {
            EXPECT_EQ(Saved(other), setBack) << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ALostFieldOfTheRecord,
                         testing::Values(LostField{"LoginRecordLevel", "CurrentStage"},
                                         LostField{"LoginRecordMoney", "Coin"},
                                         LostField{"LoginRecordHealth", "CurrentHealth"}),
                         [](const testing::TestParamInfo<LostField>& lost) { return std::string(lost.param.field); });

TEST_F(GameClockTest, ReportsYesterdaysSpinsOnce)
{
    State().SetSpStartTime(Wall() - 1);
    State().AddSpDayUseInfo(1, 0);
    StartOffline();
    Calls();
    Wait(kSecondsPerDay);
    StartOffline();
    StartOffline();
    EXPECT_THAT(Calls(), testing::ElementsAre("firebase 50 1 1", "firebase 50 2 0"));
}

/// A save that holds the first contact and kept only one of its two references, the key named, as a salvage may
/// leave it; the other reads as 0.
class OneReferenceKept : public GameClockTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        GameClockTest::SetUp();
        Store().SetInt("AlreadyGetServerTime", 1);
        // The first contact was a day ago.
        const bool server = std::string_view(GetParam()) == "StandordServerTime";
        Store().SetInt(GetParam(), (server ? kServer : Wall()) - kSecondsPerDay);
    }
};

TEST_P(OneReferenceKept, EstimatesNoServerTimeAndTakesThePairAnewAtTheNextAnswer)
{
    StartOffline();
    EXPECT_EQ(Saved("LoginRecordServerTime0"), 0);

    Wait(60);
    const int contact = Wall();
    StartOnline(kServer);
    EXPECT_EQ(State().GetTime(), contact);
    EXPECT_EQ(Saved("StandordServerTime"), kServer);
    EXPECT_EQ(Saved("StandordLocalTime"), contact);
    EXPECT_EQ(Saved("LoginRecordTime1"), contact);
    EXPECT_EQ(Saved("LoginRecordServerTime1"), kServer);

    // The new pair carries the server's time over as a first contact's does, whatever the device's clock shows.
    clock.ShiftWall(240h);
    StartOnline(kServer + 60);
    EXPECT_EQ(State().GetTime(), contact + 60);
    EXPECT_EQ(Saved("JumpTime"), kAbsent);
}

INSTANTIATE_TEST_SUITE_P(, OneReferenceKept, testing::Values("StandordServerTime", "StandordLocalTime"),
                         [](const testing::TestParamInfo<const char*>& kept) { return std::string(kept.param); });

/// A save whose first contact's pair was garbled into one that would carry the time now, one way or the other, past
/// what an int holds.
struct GarbledPair {
    const char* name;
    const char* serverReference; ///< as the store holds it; null where it stands as the first contact left it
    const char* localReference;
    const char* firstContactFlag = nullptr;

    friend void PrintTo(const GarbledPair& pair, std::ostream* out) { *out << pair.name; }
};

class GarbledReferences : public GameClockTest, public testing::WithParamInterface<GarbledPair> {
protected:
    void SetUp() override
    {
        GameClockTest::SetUp();
        StartOnline(kServer - kSecondsPerDay);
        Wait(kSecondsPerDay);
        if (GetParam().serverReference)
            Store().SetString("StandordServerTime", GetParam().serverReference);
        if (GetParam().localReference)
            Store().SetString("StandordLocalTime", GetParam().localReference);
        if (GetParam().firstContactFlag)
            Store().SetString("AlreadyGetServerTime", GetParam().firstContactFlag);
    }
};

TEST_P(GarbledReferences, AreTakenAsLostAndTakenAnewAtTheNextAnswer)
{
    // Offline, no server time later than the server's own is estimated, which a later launch would take for a jump.
    StartOffline();
    EXPECT_EQ(State().GetTime(), Wall());
    EXPECT_LE(Saved("LoginRecordServerTime1"), kServer);
    State().SaveCurrentHealth(0);
    State().SaveHealthRecoverTime(State().GetTime());

    // Two hours later, online, the time runs on the device's clock from a new pair, and four lives have come back.
    Wait(2 * kSecondsPerHour);
    const int contact = Wall();
    const int server = kServer + 2 * kSecondsPerHour;
    StartOnline(server);
    EXPECT_EQ(State().GetTime(), contact);
    EXPECT_EQ(Saved("StandordServerTime"), server);
    EXPECT_EQ(Saved("StandordLocalTime"), contact);
    EXPECT_EQ(Saved("LoginRecordTime2"), contact);
    State().TickLives();
    EXPECT_EQ(State().m_nHealth, 4);
    EXPECT_EQ(Saved("HealthRecoverTime"), contact);

    Wait(60);
    StartOnline(server + 60);
    EXPECT_EQ(State().GetTime(), contact + 60);
    EXPECT_EQ(Saved("JumpTime"), kAbsent);
}

// A float in an int key reads as its integer part.
INSTANTIATE_TEST_SUITE_P(, GarbledReferences,
                         testing::Values(GarbledPair{"ServerMinusOne", "-1", nullptr},
                                         GarbledPair{"ServerFloat", "1e308", nullptr},
                                         GarbledPair{"ServerLeast", "-2147483648", nullptr},
                                         GarbledPair{"ServerGreatest", "2147483647", nullptr},
                                         GarbledPair{"LocalLeast", nullptr, "-2147483648"},
                                         GarbledPair{"LocalGreatest", nullptr, "2147483647"},
                                         GarbledPair{"FlagToo", "-2147483648", nullptr, "2147483647"}),
                         [](const testing::TestParamInfo<GarbledPair>& pair) { return std::string(pair.param.name); });

} // namespace
