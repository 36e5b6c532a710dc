#pragma once

#include "core/state/MailState.h"
#include "ui/ModalPanel.h"

namespace engine {
class Button;
class Scene;
} // namespace engine

class MailRows;

/// The mailbox: gifts of lives on one tab, requests for a life on the other. Posts "show_ui_over" when it goes.
class MailLayer : public ui::ModalPanel {
public:
    static engine::Ref<MailLayer> create();
    static engine::Ref<engine::Scene> createScene();

    bool init() override;
    void ShowNeedUnlock();
    /// After the last of several removals: back to the top, every row a place higher.
    void LastDeleteCallBack();

private:
    /// What shows only while its list does.
    struct Tab {
        engine::Handle<engine::Node> highlight;
        engine::Handle<engine::Node> allButton;
    };

    void AddButtons(engine::Node& board);
    void ShowGift() { ShowList(MailKindGift); }
    void ShowAsk() { ShowList(MailKindAsk); }
    void ShowList(MailKind kind);
    void ShowEmptyBoxIfEmpty();
    void UseCallBack(const engine::Button& sender);
    void UseGift(int id);
    void Dismiss(engine::Node& row);
    void AcceptAllCallBack();
    void ShowNoticeOrAward();
    void CloseCallBack();

    Tab m_giftTab;
    Tab m_askTab;
    MailKind m_kind = MailKindGift;
    engine::Handle<MailRows> m_pRows; ///< None when the list was empty to begin with.
};
