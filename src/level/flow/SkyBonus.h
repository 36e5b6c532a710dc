#pragma once

#include "level/LevelOwner.h"

#include <vector>

namespace engine {
class Armature;
class Button;
} // namespace engine

/// The sky bonus from its arrival on: it waits for a tap, and then offers nine boxes, of which one or two are opened.
/// The level is paused while they show.
class SkyBonus : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// The figure of `SkyBonusOffer` has flown in.
    void BonusMoveOverCallBack();

private:
    struct Box {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Armature> look;
        bool isClosed = true;
    };

    void BonusMoveBottomOverCallBack(engine::Armature& figure);
    void menuShowBonusCallback();
    void AddBoxes(engine::Vec2 middle);
    void menuOpenBonusCallback(Box& box);
    void Open(Box& box, engine::Callback<> then);
    int DrawPrize() const;
    void BoxOpened(const Box& box);
    engine::Sprite& AddPrize(const Box& box, int prize);
    void ShowAllLeftBoxAwards();
    void ShowGetBoxAwards();
    void Credit(int prize, engine::Vec2 at);

    std::vector<Box> m_vBoxes;
    std::vector<engine::Handle<engine::Node>> m_vBonusPanelNodes;
    std::vector<int> m_vOpenedBoxAwards; ///< Indices of the level's prizes.
    bool m_bBoxOpening = false;
    bool m_bBoxAwardsShown = false;
};
