/*
 * Checks the turntable's draw, progress and countdown rules, then turns the wheel in a running
 * scene. The rule tests compare plain results, with FixedRandom making each draw predictable. The
 * wheel test steps the game until the callback reports a slot, and reads the director's time scale
 * to see that a turn leaves it at 1.
 */
#include "base/CGamePublic.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "events/turntable/TurntableRules.h"
#include "events/turntable/TurntableWheel.h"
#include "support/ScreenTest.h"
#include "support/TimeZone.h"

#include <cmath>
#include <ctime>

namespace {

using namespace turntable;

class FixedRandom : public RandomSource {
public:
    explicit FixedRandom(int value) : m_nValue(value) {}
    int Next() override { return m_nValue; }
    void Reseed(std::uint32_t) override {}

private:
    int m_nValue;
};

ItemList Weighted(const std::vector<int>& weights)
{
    ItemList prizes;
    for (const int weight : weights) {
        prizes.push_back({.Weight = weight});
    }
    return prizes;
}

TEST(TurntableRules, DrawsByWeightAndEvenlyWithoutAny)
{
    // Weights 2, 0 and 3 add up to 5: draw 2 passes slot 0, skips the weightless slot 1 and lands
    // on 2, while 5 wraps round to slot 0. Without any weight the draw is taken modulo 8, however
    // short the list, so 13 gives 5.
    const struct {
        std::vector<int> weights;
        int drawn;
        int slot;
    } cases[]{{{2, 0, 3}, 1, 0}, {{2, 0, 3}, 2, 2}, {{2, 0, 3}, 5, 0}, {{0, 0}, 13, 5}, {{}, 15, 7}};
    for (const auto& [weights, drawn, slot] : cases) {
        FixedRandom random(drawn);
        EXPECT_EQ(DrawSlot(Weighted(weights), random), slot) << drawn;
    }
}

TEST(TurntableRules, BarAndMarkerReachEachNodeAtItsThreshold)
{
    // Between nodes the percentage is interpolated and cut to a whole number: 3/5 of 8 is 4.8,
    // which gives 4. Power beyond the last threshold stays at 61.
    const std::vector<int> thresholds{5, 11, 22, 35};
    for (const auto& [power, percent] : {std::pair{0, 0}, {3, 4}, {5, 8}, {11, 26}, {12, 27}, {35, 61}, {40, 61}}) {
        EXPECT_EQ(ProgressPercent(power, thresholds), percent) << power;
    }
    EXPECT_EQ(MarkerPosition(11, thresholds), engine::Vec2(269, 804));
    EXPECT_EQ(MarkerPosition(40, thresholds), engine::Vec2(512, 762));
    // With a first threshold of 0, interpolating the first stretch would divide zero by zero.
    EXPECT_EQ(ProgressPercent(0, {0, 11, 22, 35}), 0);
}

TEST(TurntableRules, CountsDaysAndThenTheLastDaysTime)
{
    // Up to day 5 the text is 6 minus the day. Day 6 shows the time left and becomes urgent at
    // exactly 3600 seconds, not at 3601; day 7 shows zeros and is no longer urgent.
    const struct {
        int day;
        int seconds;
        const char* text;
        bool urgent;
    } cases[]{{0, 10, "6", false},          {5, 10, "1", false},         {6, 3630, "01:00:30", false},
              {6, 3601, "01:00:01", false}, {6, 3600, "01:00:00", true}, {6, 2995, "00:49:55", true},
              {7, 10, "00:00:00", false}};
    for (const auto& [day, seconds, text, urgent] : cases) {
        EXPECT_EQ(CountdownOn(day, seconds).text, text);
        EXPECT_EQ(CountdownOn(day, seconds).urgent, urgent) << text;
    }
}

TEST(TurntableRules, TheLastDayTurnsRedAtElevenAtNightLocalTime)
{
    // A day on which the clocks of the second zone go forward.
    for (const char* rule : {"JST-9", "EST5EDT,M3.2.0,M11.1.0"}) {
        const TimeZone zone{rule};
        const struct {
            int minute, second; ///< Past 22:00.
            bool red;
        } cases[]{{59, 59, false}, {60, 0, true}, {119, 59, true}};
        for (const auto& [minute, second, red] : cases) {
            // Minutes above 59 rely on mktime to carry them over, so 22:60 becomes 23:00.
            std::tm local{.tm_sec = second, .tm_min = minute, .tm_hour = 22, .tm_mday = 9, .tm_mon = 2, .tm_year = 125};
            // A negative value lets mktime work out whether summer time applies, which the second
            // zone needs on this day.
            local.tm_isdst = -1;
            const int time = static_cast<int>(std::mktime(&local));
            EXPECT_EQ(CountdownOn(6, CGamePublic::SecondsToMidnight(time)).urgent, red) << rule << " " << minute;
        }
    }
}

using TurntableWheelTest = ScreenTest;

TEST_F(TurntableWheelTest, StopsOnEverySlotAndGivesTheTimeScaleBack)
{
    // The first turn begins during the opening swing.
    auto& wheel = engine::RunningScene().Add<TurntableWheel>();
    for (int slot = 0; slot < kSlots; ++slot) {
        std::optional<int> stoppedOn;
        wheel.TurnTo(slot, [&](int reported) { stoppedOn = reported; });
        for (int frame = 0; frame < 1200 && !stoppedOn; ++frame) {
            m_game.Step();
        }
        ASSERT_EQ(stoppedOn, slot);
        // The wheel turns backwards by 45 degrees a slot, so slot 2 rests at -90. The remainder
        // drops whole turns and keeps the error near 0 rather than near 360.
        EXPECT_NEAR(std::remainder(wheel.Rotation() + 45.0 * slot, 360), 0, 1.1);
        EXPECT_EQ(engine::Director::Current().TimeScale(), 1);
    }

    // No frame is stepped here, so the wheel is removed in mid-turn and removal itself must
    // restore the doubled time scale.
    wheel.TurnTo(0, {});
    EXPECT_EQ(engine::Director::Current().TimeScale(), 2);
    wheel.RemoveFromParent();
    EXPECT_EQ(engine::Director::Current().TimeScale(), 1);
}

} // namespace
