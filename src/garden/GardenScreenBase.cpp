/*
 * Builds the greenhouse shared by both kinds of garden and handles what their bowls have in
 * common. AddScenery must run before LoadBowls, because the bowls are added to the pergola that it
 * creates. Derived screens supply the bowl records, the marks and the reactions to taps through
 * virtual methods. ScheduleGuide leads to the derived tutorial check, and AddBowlTarget later ties
 * a tutorial step to a real bowl.
 */
#include "garden/GardenScreenBase.h"

#include "core/CGameStatusMgr.h"
#include "data/Lookup.h"
#include "garden/GardenRules.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;
using namespace garden;

// The callback reaches a virtual method, so the tutorial must not call it until the derived screen
// is constructed; here it is only stored.
GardenScreenBase::GardenScreenBase() : m_tutorial(*this, [this](int step) { return AddGuideTarget(step); })
{
    OnTouch({.ended = [this] { RemoveAllBowlTips(); }});
}

void GardenScreenBase::AddScenery(const char* background, const char* signBoard)
{
    const Size window = WindowSize();
    const Vec2 top{ui::ScreenCenter().x, ui::ScreenTop()};
    ui::AddSprite(*this, background, ui::ScreenCenter());
    // Its tag is how Pergola finds it, and that method dereferences the result without a check.
    ui::AddSprite(*this, "GreenHouse/GreenHouse_Pergolas.png",
                  ui::ScreenCenter({0, PergolaLift(window.height / window.width)}), 1, kTagBowls);
    ui::AddSprite(*this, "GreenHouse/GreenHouse_Leaves.png", top, 2).Anchored(anchors::kTop);
    ui::AddSprite(*this, signBoard, top, 1).Anchored(anchors::kTop);
}

void GardenScreenBase::LoadBowls(int level)
{
    for (const auto& [slot, place] : Config().FlowerBowlPoses) {
        // A place with an unlock level of 10 is locked at level 9 and open at 10.
        AddBowl(slot, place, level < place.UnlockLevel);
    }
}

void GardenScreenBase::AddBowl(int slot, const GardenBowlPoses& place, bool locked)
{
    const BowlData* state = FindRecord(Bowls(), slot);
    const FlowerBowl* look = state ? FindRecord(Config().FlowerBowls, state->BowlID) : nullptr;
    // Without a record or a configured look no view is made, and FindBowl gives null for this
    // slot.
    if (!look) {
        return;
    }
    BowlView& bowl = Pergola().Add<BowlView>(*look, locked).At(place.Pos).Z(kBowlZ).Tagged(slot);
    m_vecBowls.push_back(&bowl);
    // Added before the lock is considered, so taps on a locked bowl reach ClickBowlCallBack too.
    ui::AddButton(bowl, {.pictures = look->clickAreaImg, .at = look->clickAreaPos, .z = kMenuZ, .tag = slot},
                  [this, slot] { ClickBowlCallBack(slot); });
    if (locked) {
        bowl.ShowUnlockLevel(place.UnlockLevel);
        return;
    }
    if (state->PlantID >= 1) {
        bowl.ShowPlant(state->PlantID, state->PlantStage);
    }
    AddMarks(bowl, *state);
    if (IsInfested(*state)) {
        bowl.ShowFod(state->FodID, look->wormPos);
    }
}

Sprite& GardenScreenBase::AddDesk()
{
    return ui::AddSprite(*this, "GreenHouse/GreenHouse_Desk_Bottom_Board.png", {ui::ScreenCenter().x, 50}, 1)
        .Anchored(anchors::kBottom);
}

Menu& GardenScreenBase::AddTopMenu(Callback<> onHelp)
{
    Menu& menu = ui::AddMenu(*this, 800);
    ui::AddButton(menu, {.pictures = "GreenHouse/GreenHouse_Desk_Btn", .at = TopButtonPlace(580)}, std::move(onHelp));
    return menu;
}

Vec2 GardenScreenBase::TopButtonPlace(float x)
{
    return {ui::Origin().x + x, ui::ScreenTop() - 50};
}

void GardenScreenBase::RemoveAllBowlTips()
{
    for (BowlView* bowl : m_vecBowls) {
        bowl->ClosePanel();
    }
}

bool GardenScreenBase::CheckBowlPlantCanHarvast(int slot)
{
    // Reads without inserting, unlike StateOf, which creates a record for an unknown slot; a
    // missing one counts as not ripe.
    return IsRipe(FindOrEmpty(Bowls(), slot));
}

bool GardenScreenBase::RemoveAnyFod(int slot)
{
    const BowlView& bowl = *FindBowl(slot);
    // Goes by what the bowl's view holds, not by the saved FodID.
    if (bowl.Holds(TagWeed)) {
        ShowRemoveGrass(slot);
    } else if (bowl.Holds(TagPest)) {
        ShowRemoveBugs(slot);
    } else {
        return false;
    }
    return true;
}

void GardenScreenBase::RemoveFod(int slot, int fodId)
{
    OnFodRemovalStarted(slot);
    // Keeps the bowl busy until the removal's callback, which clears the flag, credits the coins
    // and then shows them.
    StateOf(slot).Weeding = true;
    FindBowl(slot)->RemoveFod(fodId, [this, slot, fodId] {
        StateOf(slot).Weeding = false;
        GameStatus().AddMoney(FodReward(Config(), fodId));
        ShowFodAward(slot, fodId);
    });
}

void GardenScreenBase::ShowFodAward(int slot, int fodId)
{
    if (const int coins = FodReward(Config(), fodId); coins != 0) {
        FindBowl(slot)->ShowCoins(coins);
    }
}

void GardenScreenBase::ScheduleGuide()
{
    m_bGuidePending = true;
    After(0.8f, "DelayShowGuideSelector", [this] { DelayShowGuideSelector(); });
}

void GardenScreenBase::DelayShowGuideSelector()
{
    // Clears the flag as it reads it, so one scheduling starts the guide at most once.
    if (std::exchange(m_bGuidePending, false)) {
        CheckAndDoGuide();
    }
}

bool GardenScreenBase::AddBowlTarget(std::span<const BowlTarget> targets, int step)
{
    const auto target = std::ranges::find(targets, step, &BowlTarget::step);
    const BowlView* bowl = target == targets.end() ? nullptr : FindBowl(target->slot);
    if (bowl) {
        // The target is captured by value because the tap comes after this call, when the caller's
        // span may be gone.
        m_tutorial.PointAtBowl(*bowl, *target, [this, target = *target] { GuideClickBowlCallBack(target); });
    }
    return bowl != nullptr;
}

void GardenScreenBase::GuideClickBowlCallBack(const BowlTarget& target)
{
    ui::PlayClick();
    // The step is ended before the bowl reacts to the tap.
    EndBowlStep(target.step);
    // AddBowlTarget made this target only after finding its bowl, hence no null check.
    TapBowl(*FindBowl(target.slot));
}
