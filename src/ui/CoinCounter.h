#pragma once

#include "engine/nodes/Sprite.h"

namespace ui {

/// The coin balance at the top of a panel, kept current.
class CoinCounter : public engine::Chainable<CoinCounter, engine::Sprite> {
public:
    /// Places itself under the top edge at `x` of the window. `textLift` is the text's height above its middle.
    CoinCounter(float x, float refreshSeconds, float textLift = 5);

    void RefreshEvery(float seconds);

private:
    void DiamondAndCoinCheckSheduler();
};

} // namespace ui
