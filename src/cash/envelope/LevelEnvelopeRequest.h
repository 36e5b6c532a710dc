#pragma once

#include "net/Reply.h"
#include "ui/ModalPanel.h"
#include "ui/NetworkWait.h"

class CashChange;

/// Tells the map that the envelope of `m_nRedLevel` is gone, and stores that.
void MarkLevelEnvelopeTaken();

/// A level's envelope as the back-end pays it: the exchange, and the result page on the envelope's panel.
class LevelEnvelopeRequest {
public:
    /// `onClosed` is called when the result page is left by its close button.
    LevelEnvelopeRequest(ui::ModalPanel& panel, engine::Callback<> onClosed)
        : m_panel(panel), m_onClosed(std::move(onClosed))
    {
    }

    void Start();

private:
    void DoRequestLevelMoney();
    void PlayerIDCallBack(bool loggedIn);
    void LevelMoneyCallBack(const net::Reply& reply, const CashChange& change);

    void ShowResult();
    bool ShowNativeAd();
    void menuGetCashCallback();
    void menuResultCloseCallback();

    ui::ModalPanel& m_panel;
    engine::Callback<> m_onClosed;
    ui::NetworkWait m_wait;
    float m_fLevelCash = 0;
    float m_fTotalCash = 0;
};
