#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Armature;
class Button;
} // namespace engine

namespace panels {

class LevelBoardPanel;

/// The gifts that a level board can offer before the level: a bubble that leads to a video, and a random element.
/// No screen switches them on at present.
class GiftBubble {
public:
    explicit GiftBubble(LevelBoardPanel& panel) : m_panel(panel) {}

    void AddGiftNormalShow();
    void Remove();

    /// Shows an advertisement, now and then a long one, and then the random gift.
    void PlayGiftCallback();
    /// Draws a gift and puts it among the chosen items. A level without colours gives none.
    void ShowAward();
    static int CaculateGiftAwardType() { return 0; }

private:
    void menuGotoAdsShowCallback();
    void ShowAwardNotification();
    void GiftCloseNotification();
    void ShowAdsAwardGift();

    LevelBoardPanel& m_panel;
    engine::Handle<engine::Armature> m_pArmature;
    engine::Handle<engine::Button> m_pButton;
};

} // namespace panels
