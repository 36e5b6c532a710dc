/*
 * Turns an amount into counter text and plays a reward animation on a host node. FlyCash returns
 * at once; engine actions then play the envelopes and the label on separate timelines, matched
 * only by their delays. The nodes remove themselves at the end.
 */
#include "ui/CashFlight.h"

#include "engine/actions/Actions.h"
#include "ui/Labels.h"
#include "ui/Screen.h"
#include "ui/Sounds.h"
#include "ui/Sprites.h"

#include <fmt/core.h>

using namespace engine;

namespace ui {

std::string CashText(float amount)
{
    return fmt::format("{:.2f}s", amount);
}

void FlyCash(Node& host, float amount, Vec2 counter, const CashFlight& flight, Callback<> onArrived)
{
    constexpr int kEnvelopes = 10;
    constexpr int kFlightZ = 1001;
    const auto RedEnvelopMoveOverCallBack = [] { PlaySound("sound/RedEnvelopFly.mp3"); };
    const auto MoneyAddOverCallBack = [] { PlaySound("sound/GetRedEnvelopeMoney.mp3"); };

    for (int index = 0; index < kEnvelopes; ++index) {
        Sprite& envelope = AddSprite(host, "NewRedEnvelope/Red_SmallIcon.png", ScreenCenter(), kFlightZ);
        envelope.SetGlobalZ(flight.iconGlobalZ);
        envelope.Scaled(0.8f).Faded(0).Run(
            Sequence(Delay(0.075f * static_cast<float>(index)), Call(RedEnvelopMoveOverCallBack),
                     Parallel(FadeIn(0.2f), MoveTo(1, counter + flight.iconOffset)), RemoveSelf()));
    }
    // The last envelope starts at 9 * 0.075 = 0.675 s and lands a second later, so the 1.6 s wait
    // brings the amount in just before 1.675 s. A change to kEnvelopes or the stagger needs a new
    // delay here.
    AddLabel(host, {.font = kCashFont, .at = counter + flight.labelOffset, .z = kFlightZ}, "+" + CashText(amount))
        .Faded(0)
        .Run(Sequence(Delay(1.6f), Call(MoneyAddOverCallBack), FadeIn(0.01f), MoveTo(flight.labelSeconds, counter),
                      Call(std::move(onArrived)), RemoveSelf()));
}

} // namespace ui
