#pragma once

#include "core/state/GardenState.h"
#include "engine/scene/Scene.h"
#include "garden/BowlView.h"
#include "garden/GardenTutorial.h"

#include <span>

namespace engine {
class Menu;
}

/// What the player's garden and a friend's have in common: the greenhouse, its bowls and a first visit's tutorial.
class GardenScreenBase : public engine::Layer {
public:
    /// Closes the planting or tool panel of every bowl.
    void RemoveAllBowlTips();
    bool CheckBowlPlantCanHarvast(int slot);

protected:
    static constexpr int kTagBowls = 101;
    static constexpr int kBowlZ = 1;
    static constexpr int kMenuZ = 101;

    GardenScreenBase();

    void AddScenery(const char* background, const char* signBoard);
    /// A place is locked while `level` is below its own.
    void LoadBowls(int level);
    engine::Sprite& AddDesk();
    /// The menu over the scenery, with its help button.
    engine::Menu& AddTopMenu(engine::Callback<> onHelp);
    static engine::Vec2 TopButtonPlace(float x);

    engine::Node& Pergola() const { return *ChildByTag(kTagBowls); }
    /// Null for a slot that the configuration gives no bowl.
    garden::BowlView* FindBowl(int slot) const { return Pergola().ChildByTag<garden::BowlView>(slot); }
    /// In slot order.
    const std::vector<garden::BowlView*>& BowlViews() const { return m_vecBowls; }
    BowlData& StateOf(int slot) { return Bowls()[slot]; }

    /// Removes the bowl's weed, or else its pest. False when it has neither.
    bool RemoveAnyFod(int slot);
    void ShowRemoveGrass(int slot) { RemoveFod(slot, BowlData::kWeed); }
    void ShowRemoveBugs(int slot) { RemoveFod(slot, BowlData::kPest); }
    void ShowFodAward(int slot, int fodId);

    /// Has the tutorial start once the screen has faded in.
    void ScheduleGuide();
    /// Points at the bowl that one of the targets gives for the step. False when none does.
    bool AddBowlTarget(std::span<const garden::BowlTarget> targets, int step);

    garden::GardenTutorial m_tutorial;

private:
    virtual std::map<int, BowlData>& Bowls() = 0;
    /// Adds the bubbles and marks that only one of the gardens has to a bowl that is being built.
    virtual void AddMarks(garden::BowlView& bowl, const BowlData& state) = 0;
    virtual void TapBowl(garden::BowlView& bowl) = 0;
    virtual void ClickBowlCallBack(int slot) = 0;
    virtual void OnFodRemovalStarted(int /*slot*/) {}

    virtual void CheckAndDoGuide() = 0;
    virtual bool AddGuideTarget(int step) = 0;
    /// Ends the step that a tap on a bowl's copy answers.
    virtual void EndBowlStep(int step) = 0;

    void AddBowl(int slot, const GardenBowlPoses& place, bool locked);
    void RemoveFod(int slot, int fodId);
    void DelayShowGuideSelector();
    void GuideClickBowlCallBack(const garden::BowlTarget& target);

    std::vector<garden::BowlView*> m_vecBowls; ///< They last as long as the screen.
    bool m_bGuidePending = false;
};
