// What taps on the bowls, their panels and the watering can do.

#include "core/CGameStatusMgr.h"
#include "garden/GardenLayer.h"
#include "garden/GardenRules.h"
#include "ui/Ui.h"

using namespace engine;
using namespace garden;

namespace {

constexpr int kTagWaterMask = 100001;
// Must lie above kBowlZ, so that the mask covers the bowls. ShowWaterMask lifts those that can be
// watered one higher, to 3.
constexpr int kWaterMaskZ = 2;

// A bowl's panel is drawn over the other bowls and the scenery.
constexpr float kPanelGlobalZ = 2;
// Panel, icon and count take 2, 3 and 4, so each part is drawn over the one that carries it.
constexpr float kIconGlobalZ = 3;
constexpr float kCountGlobalZ = 4;

Sprite& AddBowlPanel(BowlView& bowl, const char* picture)
{
    ui::PlayClick();
    Sprite& panel = ui::AddSprite(bowl, picture, {bowl.Width() / 2, bowl.Height()}, 100000, TagBowlPanel);
    panel.SetGlobalZ(kPanelGlobalZ);
    return panel.Anchored(anchors::kBottom).Scaled(0.1f).Run(ScaleTo(0.15f, 1));
}

Sprite& AddIcon(Node& panel, const char* picture, float offsetX)
{
    Sprite& icon = ui::AddSprite(panel, picture, panel.Center() + Vec2(offsetX, 0));
    icon.SetGlobalZ(kIconGlobalZ);
    return icon;
}

BitmapLabel& AddCount(Node& icon, const char* font, float offsetX, float kerning, int count)
{
    BitmapLabel& label = ui::AddLabel(
        icon,
        {.font = font, .at = {icon.Width() / 2 + offsetX, 0}, .anchor = anchors::kBottom, .z = 1, .kerning = kerning},
        count);
    label.SetGlobalZ(kCountGlobalZ);
    return label;
}

} // namespace

void GardenLayer::ClickBowlCallBack(int slot)
{
    if (!m_tutorial.IsRunning()) {
        ui::PlayClick();
        TapBowl(*FindBowl(slot));
    }
}

// The order of the tests decides what a tap means. Tips are cleared first, whatever follows, and a
// locked bowl just explains itself. A weed or pest uses up the tap before the plant is considered.
void GardenLayer::TapBowl(BowlView& bowl)
{
    constexpr const char* kPanelSound = "sound/New/GreenHouse_OperatingPanel.mp3";
    const int slot = bowl.Slot();
    RemoveAllBowlTips();
    if (bowl.IsLocked()) {
        ShowNeedReachSomeLevel();
        return;
    }
    bowl.Squash();
    // Tested after the squash, so a busy bowl still gives way under the finger but does nothing
    // more.
    if (IsBusy(StateOf(slot)) || RemoveAnyFod(slot)) {
        return;
    }
    if (!bowl.Holds(TagPlant)) {
        ui::PlaySound(kPanelSound);
        ShowAddPlant(slot);
    } else if (CheckBowlPlantCanHarvast(slot)) {
        DoHarvest(slot);
    } else if (m_bWaterMode) {
        Water(slot);
    } else {
        ui::PlaySound(kPanelSound);
        ShowPromotePlant(slot);
    }
}

void GardenLayer::OnFodRemovalStarted(int slot)
{
    // Saved as the removal starts, so leaving the screen during the animation does not bring the
    // weed or pest back.
    GameStatus().SaveGardenData(slot, BowlFieldFodID, 0);
}

void GardenLayer::ShowAddPlant(int slot)
{
    Sprite& panel = AddBowlPanel(*FindBowl(slot), "GreenHouse/GreenHouse_Panel_Plant.png");
    Sprite& seed = AddIcon(panel, "GreenHouse/GreenHouse_Panel_Plant_Seed_0.png", 0);
    AddCount(seed, "shop/New/Shop_RewardIcon_NumFont.fnt", 0, -2, GameStatus().GetSeedNumber(kBasicSeed)).Scaled(0.6f);
    const Button& button =
        ui::AddButton(seed, {.pictures = kPanelButton, .at = seed.Center(), .z = kMenuZ, .tag = kBasicSeed},
                      [this, slot] { ClickSeedCallBack(slot, kBasicSeed); });
    m_SeedGuidePos = button.WorldPosition();
}

void GardenLayer::ClickSeedCallBack(int slot, int kind)
{
    OverGuideStep(StepPlant, false);
    // This removes the panel along with the button being handled. Slot and kind were passed by
    // value and remain usable.
    TakePanelChoice(slot);
    // When sowing fails, the shop opens unless a tip is already up, so the two do not pile up.
    if (!Sow(slot, kind) && !ui::HasTip(*this)) {
        m_panels.ShowSeedShop();
    }
}

void GardenLayer::ShowPromotePlant(int slot)
{
    Sprite& panel = AddBowlPanel(*FindBowl(slot), "GreenHouse/GreenHouse_Panel_Action.png");
    const auto addButton = [this, slot](Node& icon, ToolButton tool) -> Button& {
        return ui::AddButton(icon, {.pictures = kPanelButton, .at = icon.Center(), .z = kMenuZ, .tag = tool},
                             [this, slot, tool] { ClickToolsCallBack(slot, tool); });
    };
    Sprite& can = AddIcon(panel, "GreenHouse/GreenHouse_Panel_Action_Can_0.png", -66);
    AddCount(can, "GreenHouse/GreenHouse_Panel_Action_Can_Font.fnt", 15, -1, GameStatus().m_nWaterTimeLeft);
    // The can's place alone is remembered, since the tutorial has no step for the shovel.
    m_ToolGuidePos = addButton(can, ToolCan).WorldPosition();
    addButton(AddIcon(panel, "GreenHouse/GreenHouse_Panel_Action_Shovel_0.png", 66), ToolShovel);
}

void GardenLayer::ClickToolsCallBack(int slot, ToolButton tool)
{
    OverGuideStep(StepWater, false);
    TakePanelChoice(slot);
    // Digging out goes through a question first, while watering starts at once.
    if (tool == ToolShovel) {
        ShowRealyErase(slot);
    } else {
        Water(slot);
    }
}

void GardenLayer::TakePanelChoice(int slot)
{
    ui::PlayClick();
    FindBowl(slot)->RemoveChildByTag(TagBowlPanel);
}

void GardenLayer::WaterCallBack()
{
    ui::PlayClick();
    RemoveAllBowlTips();
    if (GameStatus().m_nWaterTimeLeft < 1) {
        m_panels.ShowWaterRecover();
    } else {
        // A second tap on the can leaves watering mode again.
        ShowWaterMask(!m_bWaterMode);
    }
}

void GardenLayer::ShowWaterMask(bool on)
{
    // Stores the new mode and compares the old one. A call that changes nothing ends here, so
    // Water can switch the mask off without asking whether it was on.
    if (std::exchange(m_bWaterMode, on) == on) {
        return;
    }
    Node& pergola = Pergola();
    if (!on) {
        pergola.RemoveChildByTag(kTagWaterMask);
        // All are moved, to get back into slot order: a bowl's panel must take taps before the bowl behind it.
        for (BowlView* bowl : BowlViews()) {
            // The detour through kWaterMaskZ gives bowls that never left kBowlZ a change of order
            // too.
            bowl->Z(kWaterMaskZ).Z(kBowlZ);
        }
        return;
    }

    ui::AddSprite(pergola, ui::kBlackMask, pergola.Center(), kWaterMaskZ, kTagWaterMask)
        .Scaled(2.5f)
        .Faded(1)
        .Run(FadeTo(0.15f, 255))
        .OnTouch({.ended = [this] { ShowWaterMask(false); }});
    bool anyThirsty = false;
    for (BowlView* bowl : BowlViews()) {
        // Growing plants free of weeds and pests rise above the mask. The other bowls stay dark
        // beneath it.
        if (const BowlData& state = StateOf(bowl->Slot()); IsGrowing(state) && !IsInfested(state)) {
            bowl->SetZOrder(kWaterMaskZ + 1);
            anyThirsty = true;
        }
    }
    // The mode is already on at this point, so dismissing the tip can switch it off in the normal
    // way.
    if (!anyThirsty) {
        ShowNoPlantCanWater();
    }
}

void GardenLayer::Water(int slot)
{
    // Checked here as well, because the tool panel and the tutorial arrive without passing through
    // WaterCallBack.
    const int waterLeft = GameStatus().m_nWaterTimeLeft;
    if (waterLeft < 1) {
        m_panels.ShowWaterRecover();
        return;
    }
    // Paid before the animation: with 3 left, 2 are saved at once, and leaving early gives nothing
    // back.
    GameStatus().SaveCurrentDayWaterTimeLeft(waterLeft - 1);
    ShowWaterMask(false);
    StateOf(slot).Watering = true;
    FindBowl(slot)->Use(kCan, [this, slot] {
        // The plant grows while the bowl still counts as being watered; the flag is dropped
        // afterwards.
        DoPlantGrow(slot);
        StateOf(slot).Watering = false;
    });
}

void GardenLayer::ShowRealyErase(int slot)
{
    ui::PlaySound(ui::kSoundPanelOut);
    Sprite& board = OpenPanel(*this, "GreenHouse/GreenHouse_UseShovel_Board.png");
    ui::AddButton(
        board,
        {.pictures = "GreenHouse/GreenHouse_UseShovel_Remove", .at = {board.Width() / 2, 60}, .z = kMenuZ, .tag = slot},
        [this, slot] { EnsureEraseCallBack(slot); });
}

void GardenLayer::EnsureEraseCallBack(int slot)
{
    ui::RemoveTip(*this);
    BowlView* bowl = FindBowl(slot);
    // Tested before Digging is set, so that the flag is not raised without an animation to clear
    // it.
    if (!bowl) {
        return;
    }
    StateOf(slot).Digging = true;
    bowl->Use(kShovel, [this, slot] {
        DoPlantRemove(slot);
        StateOf(slot).Digging = false;
    });
}
