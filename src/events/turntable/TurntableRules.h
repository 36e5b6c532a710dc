#pragma once

#include "data/records/Items.h"
#include "engine/geometry/Vec2.h"

#include <string>
#include <vector>

class RandomSource;
struct TwoNumberData;

/// The turntable's arithmetic. `thresholds` are the four powers at which the node gifts are due.
namespace turntable {

inline constexpr int kSlots = 8;
inline constexpr int kBigPrizeSlot = 0;
inline constexpr int kSpinPrice = 300;
inline constexpr int kNoNode = -1;
/// On the wheel this type is cents of cash.
inline constexpr int kPrizeCash = 5;

/// The first argument of FireBaseEventTurntable.
enum Report : int {
    ReportOpened = 0,
    ReportPrize = 3,
    ReportNodeGift = 4,
    ReportWeekOver = 5,
    ReportVideoSpin = 6,
    ReportCoinSpin = 7,
};

/// The configured ones.
const std::vector<int>& Thresholds();
const ItemList& PrizeTable();

/// A slot by the prizes' weights; without any, all slots are alike.
int DrawSlot(const ItemList& prizes, RandomSource& random);
ItemList NodeGift(int node);
/// The first node that the power has reached and whose gift is not taken, or kNoNode.
int FirstOwedNode();

/// How far the bar is filled, 0 to 61.
int ProgressPercent(int power, const std::vector<int>& thresholds);
/// In the design area.
engine::Vec2 NodePosition(int node);
engine::Vec2 MarkerPosition(int power, const std::vector<int>& thresholds);

struct SpinsLeft {
    bool coin = false;
    bool video = false;
};
SpinsLeft SpinsLeftAfter(const TwoNumberData& used);

struct Countdown {
    std::string text;
    bool inDays = false;
    bool urgent = false; ///< Red, from 23:00 on the last day.
};
/// The seconds to midnight are counted on the local clock's face, so the last hour is the one from 23:00.
Countdown CountdownOn(int dayIndex, int secondsToMidnight);

/// In degrees. With one more full turn between the second and the correction, they bring the slot under the pointer.
struct TurnPlan {
    int first = 0;
    int second = 0;
    int back = 0;
};
TurnPlan PlanTurn(float rotation, int slot, RandomSource& random);

} // namespace turntable
