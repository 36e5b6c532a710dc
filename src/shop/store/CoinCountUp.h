#pragma once

#include "engine/text/Label.h"

/// Counts a coin label up to the balance over a second and a half, once the Golden Piggy has broken, and then removes
/// itself. Add it after the coins were credited.
class CoinCountUp : public engine::Node {
public:
    CoinCountUp(engine::Label& label, int coinsGained, engine::Callback<> onOver = {});

private:
    void CoinShowTimeSheduler();

    engine::Handle<engine::Label> m_pMoneyLabel;
    engine::Callback<> m_onOver;
    int m_nShowMoney;
    int m_nMoneySteps;
    int m_nMoneyStep;
};
