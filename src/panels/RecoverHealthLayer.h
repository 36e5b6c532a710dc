#pragma once

#include "ui/ModalPanel.h"
#include "ui/Purchase.h"

namespace engine {
class Label;
class ProgressBar;
class Scene;
} // namespace engine

struct LivesCountdown;

/// Shows the lives and the time to the next one, and sells a refill when none is left.
class RecoverHealthLayer : public ui::ModalPanel {
public:
    static constexpr int kRefillPrice = 850;

    /// The values of `m_nFrom`.
    enum From : int { FromUnknown = -1, FromMap = 0, FromFailure = 1, FromElsewhere = 2 };

    static engine::Ref<engine::Scene> scene();

    bool init() override;

    // No button of the present layout leads to these.
    void menuAcceptHealthCallBack() { menuSendHealthCallBack(); }
    void menuResumeCallBack();
    void menuHelpCallBack();
    void ShowNeedUnlock();

    /// Set by the opener; only the refill's analytics read it.
    int m_nFrom = FromUnknown;

private:
    void AddGauge();
    void AddButtons();
    void TimeScheduleSelector();
    void CheckTime();
    void ShowStatus(const LivesCountdown& countdown);
    void ShowCount(int lives);

    void menuReFillCallBack();
    void ReportRefill(int step) const;
    void ShowFulling();
    void FullingScheduleSelector();
    void menuSendHealthCallBack();
    void menuCloseCallback();

    engine::Handle<engine::Label> m_pLivesLabel;
    engine::Handle<engine::Label> m_pTimeLabel;
    engine::Handle<engine::ProgressBar> m_pLivesBar;
    int m_nShownLives = -1;
    bool m_bShownUnlimited = false;
    int m_nFillStep = 0;
    bool m_bFilling = false; ///< From the payment on; the panel closes when the gauge is full.
    bool m_bRefillReported = false;
    ui::Purchase m_purchase;
};
