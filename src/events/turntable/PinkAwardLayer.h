#pragma once

#include "events/turntable/TurntableGuide.h"
#include "events/turntable/TurntableMonitor.h"
#include "events/turntable/TurntablePowerBar.h"
#include "events/turntable/TurntablePrizes.h"
#include "events/turntable/TurntableSpinControls.h"
#include "events/turntable/TurntableTopBar.h"
#include "ui/ModalPanel.h"

#include <optional>

namespace engine {
class Scene;
}

class TurntableWheel;

/// The weekly turntable. The layer itself opens and ends a week and shows the prize list; the rest is its parts'.
/// Posts "show_ui_over" when it is closed.
class PinkAwardLayer : public ui::ModalPanel {
public:
    static constexpr const char* kGiftExport = "PinkAward/Turntable_GiftOpen.ExportJson";
    static constexpr const char* kMapMusic = "sound/MainMenuBg.mp3";
    static constexpr int kTagWheelFrame = 1000112;
    static inline engine::Handle<PinkAwardLayer> p_sGameLayer;

    static engine::Ref<engine::Scene> createScene();
    /// Draws the slot of one spin.
    static int GetAwardIndex();

    bool init() override;
    void RemovePrizeList();
    /// Leaves for the current level.
    void PlayGoBackCallBack();

    TurntableWheel& Wheel() { return *m_pWheel; }
    engine::Button& PrizeListButton() { return *m_pPrizeListButton; }
    // The three parts draw on the layer, so init() builds them; nothing else runs before it.
    // NOLINTBEGIN(bugprone-unchecked-optional-access): the checker cannot see that init() ran.
    TurntablePowerBar& PowerBar() { return *m_powerBar; }
    TurntableTopBar& TopBar() { return *m_topBar; }
    TurntablePrizes& Prizes() { return *m_prizes; }
    // NOLINTEND(bugprone-unchecked-optional-access)
    TurntableSpinControls& Controls() { return m_controls; }
    TurntableGuide& Guide() { return m_guide; }
    TurntableMonitor& Monitor() { return m_monitor; }

private:
    void OnTouchEnded(const engine::Touch& touch) override;
    void AddWheel();
    void InitPinkData();
    void CheckAndOutData();
    void EndWeek();
    void ShowOutData();
    void ShowOutDataOverCallBack();
    void ShowNewChange();
    void DismissNewWeek();
    /// A node's box or, for kNoNode, the prize-list button.
    void ClickAwardBoxCallBack(int node);
    void ShowAllAwardInfo();
    void CloseAwardShowCallBack();
    void CloseCallBack();

    engine::Handle<TurntableWheel> m_pWheel;
    engine::Handle<engine::Button> m_pPrizeListButton;
    std::optional<TurntablePowerBar> m_powerBar;
    std::optional<TurntableTopBar> m_topBar;
    std::optional<TurntablePrizes> m_prizes;
    TurntableSpinControls m_controls{*this};
    TurntableGuide m_guide{*this};
    TurntableMonitor m_monitor{*this};
};
