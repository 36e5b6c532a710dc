#pragma once

#include "panels/board/LevelBoardPanel.h"
#include "panels/failure/BoosterOffer.h"
#include "panels/failure/FailureStory.h"

namespace engine {
class Scene;
}
namespace routes {
enum class LoadingTarget;
}

/// The panel over a lost level. Opening it counts the failure of the game state's current level.
class GameFailureLayer : public panels::LevelBoardPanel {
public:
    /// After a paid portal lock the panel shows the next level, which has not been played, let alone failed.
    enum class Occasion { LevelLost, LockOpened };

    static engine::Ref<engine::Scene> createScene();

    explicit GameFailureLayer(Occasion occasion = Occasion::LevelLost);
    bool init() override;

    void PanelMoveOutCallBack() override;
    void ShowGuideCallBack() override;
    bool IsExplaining() const override { return m_story.IsShowing(); }

private:
    void menuPlayCallback(engine::Node& pressed) override;
    void menuCloseCallback() override;
    void menuChooseItemCallback(int boosterId) override;
    void OnBoosterCountedUp() override { m_offer.ChooseBoughtItemSoon(); }
    void LeaveOpenPortal() override;
    void OpenNextPanel() override;
    void OnTouchEnded(const engine::Touch& touch) override;

    void AddLostLife();
    void ShowReminder();
    void ClickGoCallBack(int feature);
    void DelayJumpCallBack();
    void OpenLives();
    void DeleteAllCallBack();
    void OpenLoading(routes::LoadingTarget target) const;

    Occasion m_occasion;
    panels::BoosterOffer m_offer{*this};
    panels::FailureStory m_story;
    engine::Handle<engine::Node> m_pReminder;
    bool m_bLeaving = false;
};
