/*
 * Runs a delay and then 90 ticks that raise the number shown; the balance itself is only read.
 */
#include "shop/store/CoinCountUp.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"

namespace {

constexpr int kSteps = 90;
/// Until the piggy breaks.
constexpr float kDelay = 0.875f;

} // namespace

// With a balance of 1000 after a gain of 500, it starts at 500 and adds 500 / 90 = 5 a tick.
CoinCountUp::CoinCountUp(engine::Label& label, int coinsGained, engine::Callback<> onOver)
    : m_pMoneyLabel(label), m_onOver(std::move(onOver)),
      m_nShowMoney(SaturatingAdd(GameStatus().GetMoney(), -std::int64_t{coinsGained})), m_nMoneySteps(kSteps),
      m_nMoneyStep(coinsGained / kSteps)
{
    After(kDelay, "NotifyDispearShow11",
          [this] { Every(0.0167f, "CoinShowTimeSheduler", [this] { CoinShowTimeSheduler(); }); });
}

void CoinCountUp::CoinShowTimeSheduler()
{
    const bool last = --m_nMoneySteps <= 0;
    // The last tick shows the real balance, which makes up for the remainder of the division: 945
    // jumps to 1000.
    m_nShowMoney = last ? GameStatus().GetMoney() : SaturatingAdd(m_nShowMoney, m_nMoneyStep);
    if (m_pMoneyLabel) {
        m_pMoneyLabel->SetText(std::to_string(m_nShowMoney));
    }
    if (last) {
        RemoveFromParent();
        m_onOver();
    }
}
