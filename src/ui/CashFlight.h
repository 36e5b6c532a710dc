#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace ui {

/// The cash counters' font.
inline constexpr const char* kCashFont = "SelectStage/Select_ShowProfile_CashFont.fnt";

/// "8.88s": the cash fonts draw the "s" as the currency sign.
std::string CashText(float amount);

/// The offsets are from the counter's label.
struct CashFlight {
    engine::Vec2 iconOffset{};  ///< Where the envelopes land.
    engine::Vec2 labelOffset{}; ///< Where the amount appears.
    float labelSeconds = 1;
    float iconGlobalZ = 0;
};

/// Flies ten envelopes from the middle of the screen to a cash counter, and then the amount, whose arrival calls
/// `onArrived`. It credits nothing.
void FlyCash(engine::Node& host, float amount, engine::Vec2 counter, const CashFlight& flight,
             engine::Callback<> onArrived);

} // namespace ui
