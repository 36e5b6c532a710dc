#pragma once

#include "cash/common/CashTips.h"
#include "cash/common/WeChatBinding.h"

class CashChange;

/// A withdrawal from the wallet, from the button to the tip; a player who is not yet bound is bound on the way.
/// Login days and level are the back-end's to judge.
class WithdrawFlow {
public:
    /// `onBound` is not called once the screen has closed.
    WithdrawFlow(engine::Node& screen, engine::Callback<> onBound);

    void GetCashCallBack(int degree, int cents);
    void ShowNeedUnlock(CashTip tip);

private:
    void BindIDCallBack(const net::Reply& reply);
    void RequestCash();
    void RequestCashCallBack(const net::Reply& reply, const CashChange& change, int cents);

    engine::Node& m_screen;
    engine::Callback<> m_onBound;
    WeChatBinding m_binding;
    int m_nCashDegree = 0;
    int m_nCashAmount = 0; ///< Cents.
};
