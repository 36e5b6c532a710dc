#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

/// The coin counter and the week's countdown, and the close button that hides with them.
class TurntableTopBar {
public:
    TurntableTopBar(engine::Node& screen, engine::Callback<> onClose);

    void UpdateMoneyShow();
    void TimeLeftScheduleSelector();
    void DoTopUiAnimation(bool show);
    /// Where paid coins start from, in the world.
    engine::Vec2 CounterPosition() const { return m_vCounterPos; }

private:
    engine::Handle<engine::Node> m_pBar;
    engine::Handle<engine::Node> m_pCloseButton;
    engine::Handle<engine::Label> m_pMoneyLabel;
    engine::Handle<engine::Label> m_pCountdownLabel;
    engine::Vec2 m_vCounterPos;
};
