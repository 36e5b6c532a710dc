#pragma once

#include "ui/ModalPanel.h"

/// The seven-day login reward. Building it grants the day that is due, if any; it then has the reward panel pay it,
/// stamps the day and closes itself. Posts "show_ui_over" when it goes.
class DailyAwardLayer : public ui::ModalPanel {
public:
    bool init() override;

    /// Runs once, when the panel goes.
    void SetCallBackFun(engine::Callback<> callback) { m_callback = std::move(callback); }
    /// Stamps the day that this opening granted and then closes. Does nothing if it granted none.
    void FillAwardData();

private:
    void AddDays(bool due);
    void DelayShowSheduler();
    void CloseCallBack();
    void DeleteAllCallBack();

    engine::Handle<engine::Sprite> m_pMask;
    engine::Handle<engine::Node> m_pTodayCell;
    engine::Callback<> m_callback;
};
