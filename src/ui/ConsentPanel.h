#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace ui {

/// Asks for consent to the user agreement and the privacy policy. The first refusal brings a notice, the second ends
/// the program; agreeing is remembered and removes the panel.
class ConsentPanel : public engine::Layer {
public:
    explicit ConsentPanel(std::function<void()> onAgreed = {}) : m_onAgreed(std::move(onAgreed)) {}
    bool init() override;

    static bool IsGiven();
    static void menuUserCallback();
    static void menuPrivacyCallback();

private:
    void MenuAgreeCallBack();
    void MenuRejectCallBack();
    void ShowNotice();

    std::function<void()> m_onAgreed;
    int m_nRejectCount = 0;
};

} // namespace ui
