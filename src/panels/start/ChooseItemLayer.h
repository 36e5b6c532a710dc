#pragma once

#include "panels/board/LevelBoardPanel.h"
#include "panels/start/PanelGuide.h"

namespace engine {
class Scene;
}

/// The level-start panel. It shows the game state's current level, so its opener selects that first.
class ChooseItemLayer : public panels::LevelBoardPanel {
public:
    static engine::Ref<engine::Scene> createScene();

    ChooseItemLayer();
    bool init() override;

    void PanelMoveOutCallBack() override { CheckAndDoGuide(); }
    void ShowGuideCallBack() override;
    bool IsExplaining() const override { return m_guide.IsShowing(); }
    void CheckAndDoGuide() override { m_guide.CheckAndDoGuide(); }
    void OverGuideStep(bool longDelay) override { m_guide.OverGuideStep(longDelay); }

    // No screen uses the rest at present.

    /// Replaces the board by one that promises more levels.
    void ShowAleadyPassAllLevels();
    /// A node leaves its place in a puff of cloud, for `m_pDispearParent` if that is set.
    void DelayDispearCallBack(engine::Node& node);
    void ArrowDispearCallBack(engine::Node& arrow) { DelayDispearCallBack(arrow); }

    engine::Handle<engine::Node> m_pDispearParent;

private:
    void menuPlayCallback(engine::Node& pressed) override;
    void menuCloseCallback() override;
    void menuChooseItemCallback(int boosterId) override;
    void LeaveOpenPortal() override;
    void OpenNextPanel() override;

    void DelayJumpCallBack();
    void ShowNotice();

    panels::PanelGuide m_guide;
};
