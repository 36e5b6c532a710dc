#pragma once

#include "engine/text/Label.h"
#include "level/LevelOwner.h"

#include <vector>

namespace engine {
class Button;
class Menu;
} // namespace engine

/// The y of the top bar's upper edge, under the device's notch.
float TopBarLine();

/// The bar across the top of the level. Its node is the state's `m_pTopUi`, and is gone once the level is won.
class TopBar : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    static constexpr int kTagFirstSlot = 1001;
    static constexpr int kTagBoosterMenuBase = 105511; ///< Plus the item id, which is also the button's tag.
    static constexpr int kZBoosterMenu = 5000;

    void AddTopUi();
    void Remove();
    void UpdateStepShow();
    /// Extra moves or seconds have arrived at the counter.
    void FlyToStepCallBack();
    /// Shows the picture in a glow at `from`, flies it to the counter, and then calls `then`.
    engine::Sprite& FlyToSteps(engine::Picture picture, engine::Vec2 from, engine::Callback<> then = {});
    /// The short glow behind a prize.
    void AddPrizeLight(engine::Vec2 at);
    /// Where the counter of moves or seconds is on the screen.
    engine::Vec2 StepLabelPoint() const { return m_StepLabelPoint; }
    /// Puts the coin counter in the place of the targets.
    void HandleTopUiChange();

    /// The wand with its count, in a menu of its own: on the bar, or above a tutorial's shade.
    engine::Button& AddWandButton(engine::Node& parent, engine::Vec2 at, int z, int menuTag);
    /// Null when the bar does not offer that booster.
    engine::Node* BoosterButton(int id) const;
    const std::vector<engine::Handle<engine::Menu>>& ItemMenus() const { return m_vItemMenus; }
    /// Keeps the booster's count current.
    void ItemUseCheckSheduler();

private:
    void AddBackdrop();
    void AddLevelNumber(engine::Node& bar);
    void AddTargetSlots(engine::Node& bar);
    void AddStepCounter(engine::Node& bar);
    void AddBoosterButton(engine::Node& bar);

    engine::Handle<engine::Label> m_pStepLabel;
    engine::Vec2 m_StepLabelPoint;
    std::vector<engine::Handle<engine::Menu>> m_vItemMenus;
};
