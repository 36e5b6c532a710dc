#pragma once

#include "garden/GardenPanels.h"
#include "garden/GardenScreenBase.h"

#include <optional>

namespace engine {
class Label;
}

/// The player's own garden. The bowls' state is the game state's; this screen mirrors it and acts on it.
class GardenLayer : public GardenScreenBase {
public:
    static inline engine::Handle<GardenLayer> p_sGardenLayer;

    static engine::Ref<engine::Scene> createScene();

    bool init() override;

    garden::GardenPanels& Panels() { return m_panels; }
    void SowHelp();
    void ShowNoPlantCanWater();
    void ShowNeedReachSomeLevel();
    /// Asks before a plant is dug out.
    void ShowRealyErase(int slot);

    void ResetBowlZOrder();
    void setMask(int mask) { SetCameraMask(static_cast<unsigned>(mask)); }
    static void VisibleCallBack(engine::Node& node) { node.SetVisible(true); }
    static void UnVisibleCallBack(engine::Node& node) { node.SetVisible(false); }

private:
    /// The buttons of the tool panel, by their tags.
    enum ToolButton : int { ToolCan = 1, ToolShovel = 2 };

    /// The tutorial's steps that wait for a particular tap.
    enum GuideStep : int {
        StepOpenBowl = 0,
        StepPlant = 1,
        StepOpenTools = 3,
        StepWater = 4,
        StepHarvest = 6,
        StepVisit = 8,
    };

    static constexpr const char* kPanelButton = "GreenHouse/GreenHouse_ClickArea_Seed_0.png";
    static constexpr const char* kVisitButton = "GreenHouse/GreenHouse_Desk_Visit";

    // The screen and its timers: GardenLayer.cpp
    std::map<int, BowlData>& Bowls() override;
    void AddMarks(garden::BowlView& bowl, const BowlData& state) override;
    void LoadUi();
    static engine::Label& AddDeskCount(engine::Node& button, int count);
    void CloseCallBack();
    void HelpCallBack();
    void SeedShopCallBack();
    void FriendShipCallBack();
    void GardenTimeSheduler();
    void RefreshBowl(garden::BowlView& bowl);
    void CheckCanPlantSeedSheduler();
    void UISystemIconNumberCheckSheduler();

    // Taps on bowls and tools: GardenLayerActions.cpp
    void ClickBowlCallBack(int slot) override;
    void TapBowl(garden::BowlView& bowl) override;
    void OnFodRemovalStarted(int slot) override;
    void ShowAddPlant(int slot);
    void ClickSeedCallBack(int slot, int kind);
    void ShowPromotePlant(int slot);
    void ClickToolsCallBack(int slot, ToolButton tool);
    /// Removes the panel whose button was tapped.
    void TakePanelChoice(int slot);
    void WaterCallBack();
    void ShowWaterMask(bool on);
    void Water(int slot);
    void EnsureEraseCallBack(int slot);

    // A plant's life: GardenLayerPlants.cpp
    /// False when no seed of that kind is held.
    bool Sow(int slot, int kind);
    void PlantSeed(int slot, int plantId, int animStage);
    void DoPlantGrow(int slot);
    void OnlyShowPlantGrow(int slot);
    void DoPlantRemove(int slot);
    void DoHarvest(int slot);
    void OverHarvest(int slot);
    void ShowAwards(int slot);

    // The tutorial: GardenLayerGuide.cpp
    void CheckAndDoGuide() override;
    bool AddGuideTarget(int step) override;
    void EndBowlStep(int step) override;
    /// A slow end leaves time to watch what the tap has started.
    void OverGuideStep(int step, bool slow);
    void GuideClickSeedCallBack();
    void GuideClickToolsCallBack();

    garden::GardenPanels m_panels{*this};
    engine::Handle<engine::Label> m_pWaterNumLabel;
    engine::Handle<engine::Label> m_pVisitNumLabel;
    engine::Handle<engine::Node> m_pVisitBtn;
    engine::Handle<engine::Node> m_pSeedShopBtn;
    bool m_bWaterMode = false;

    // In the window. The first two are known once their panel has opened, and are taken while it is still small.
    std::optional<engine::Vec2> m_SeedGuidePos;
    std::optional<engine::Vec2> m_ToolGuidePos;
    engine::Vec2 m_VisitGuidePos;
};
