#pragma once

#include "panels/board/BoosterSlots.h"
#include "panels/board/GiftBubble.h"
#include "panels/board/PortalBoard.h"
#include "ui/ModalPanel.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace panels {

enum class BoardKind { LevelStart, Failure };

/// What the level-start and failure panels share: the board that presents the current level, with its number, its
/// targets or portal locks, three booster slots, a button that plays it and one that closes.
class LevelBoardPanel : public ui::ModalPanel {
public:
    explicit LevelBoardPanel(BoardKind kind);

    bool IsStartPanel() const { return m_kind == BoardKind::LevelStart; }
    BoosterSlots& Slots() { return m_slots; }
    GiftBubble& Gift() { return m_gift; }
    engine::Button& PlayItem() const { return *m_pPlayItem; }

    /// The board, or the portal's unlock board, has arrived.
    virtual void PanelMoveOutCallBack() = 0;
    /// The portal's Why button.
    virtual void ShowGuideCallBack() = 0;
    /// After a paid unlock: on to the next lock's panel, or to the map once the portal is open.
    void ContinueAfterUnlock();

    /// Whether a guide or a story is under way.
    virtual bool IsExplaining() const = 0;
    virtual void CheckAndDoGuide() {}
    virtual void OverGuideStep(bool /*longDelay*/) {}

    // No screen calls the rest at present.

    /// A sword flies from the arena's counter to the Play button, and the level loads.
    void DoLiveFly();
    void HealthNotification();
    /// The tip that the lives are full.
    void ShowNeedWait();
    void ShowBottomClound();
    static void PlayGoBackCallBack();

protected:
    /// Forgets the last attempt's choices and dims the screen.
    void BeginPanel();
    /// Builds the board and drops it in.
    void BuildBoard();

    virtual void menuPlayCallback(engine::Node& pressed) = 0;
    virtual void menuCloseCallback() = 0;
    virtual void menuChooseItemCallback(int boosterId);
    /// A slot's count has caught up with the stock.
    virtual void OnBoosterCountedUp() {}
    virtual void LeaveOpenPortal() = 0;
    virtual void OpenNextPanel() = 0;

    void OnTouchEnded(const engine::Touch& touch) override;

private:
    void AddButtons();
    void AddSkyBattleCounter();
    void ShowNeedUnlock();
    void SkyPassFlyOverCallBack();

    BoardKind m_kind;
    BoosterSlots m_slots;
    PortalBoard m_portal{*this};
    GiftBubble m_gift{*this};
    engine::Handle<engine::Button> m_pPlayItem;
    engine::Handle<engine::Label> m_pSkyBattleLabel;
};

} // namespace panels
