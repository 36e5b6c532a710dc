// A plant's life, from its seed to its harvest or the shovel.

#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "data/Lookup.h"
#include "garden/GardenLayer.h"
#include "garden/GardenRules.h"
#include "ui/Sounds.h"

using namespace garden;

namespace {

// Also the stage that PlantSeed saves, whatever stage it is asked to draw.
constexpr int kFirstStage = 1;

} // namespace

// The result tells whether a seed was spent, not whether a plant came of it: SpendSeed takes the
// seed before it looks up the kind, so an unconfigured kind returns true and leaves the bowl as it
// was.
bool GardenLayer::Sow(int slot, int kind)
{
    if (GameStatus().GetSeedNumber(kind) < 1) {
        return false;
    }
    if (const std::optional<int> plant = SpendSeed(kind)) {
        PlantSeed(slot, *plant, kFirstStage);
    }
    return true;
}

// Only the drawing follows animStage; the saved stage starts at kFirstStage.
void GardenLayer::PlantSeed(int slot, int plantId, int animStage)
{
    ui::PlaySound("sound/New/GreenHouse_PlantAni.mp3");
    GameStatus().SaveGardenData(slot, BowlFieldPlantID, plantId);
    StartStage(slot, kFirstStage);
    FindBowl(slot)->ShowPlant(plantId, animStage);
}

void GardenLayer::DoPlantGrow(int slot)
{
    const BowlData& state = StateOf(slot);
    if (!IsGrowing(state)) {
        return;
    }
    StartStage(slot, state.PlantStage + 1);
    // The state is a reference, so this test reads the record as it stands after StartStage, not a
    // copy from before.
    ui::PlaySound(IsRipe(state) ? "sound/New/GreenHouse_GrownAni.mp3" : "sound/New/GreenHouse_GrowingAni.mp3");
    OnlyShowPlantGrow(slot);
}

void GardenLayer::OnlyShowPlantGrow(int slot)
{
    const BowlData& state = StateOf(slot);
    FindBowl(slot)->ShowGrowth(state.PlantID, state.PlantStage);
}

void GardenLayer::DoPlantRemove(int slot)
{
    BowlView& bowl = *FindBowl(slot);
    // Looked up while the bowl still has its PlantID, which the save below sets to 0.
    const SeedDes* plant = FindRecord(Config().Seeds, StateOf(slot).PlantID);
    bowl.RemovePlant(plant ? std::optional(plant->BeRemovedActionIndex) : std::nullopt);
    // It may have ripened under the shovel.
    bowl.RemoveChildByTag(TagHarvestBubble);
    GameStatus().SaveGardenData(slot, BowlFieldPlantID, 0);
    GameStatus().SaveGardenData(slot, BowlFieldStageStartTime, GameTime());
}

void GardenLayer::DoHarvest(int slot)
{
    BowlView& bowl = *FindBowl(slot);
    bowl.RemoveChildByTag(TagHarvestBubble);
    if (!CheckBowlPlantCanHarvast(slot)) {
        return;
    }
    // Makes IsBusy true for this bowl until the flag is cleared.
    StateOf(slot).Harvesting = true;
    bowl.Use(kHarvestHand, [this, slot] { OverHarvest(slot); });
}

void GardenLayer::OverHarvest(int slot)
{
    ui::PlaySound("sound/New/GreenHouse_HarvestAni.mp3");
    BowlView& bowl = *FindBowl(slot);
    bowl.RemoveChildByTag(TagStolenMark);
    const FlowerLevelDes* ripe = FindStage(StateOf(slot).PlantID, BowlData::kRipe);
    bowl.RemovePlant(ripe ? std::optional(ripe->NextStageActionIndex) : std::nullopt,
                     [this, slot] { ShowAwards(slot); });
}

void GardenLayer::ShowAwards(int slot)
{
    BowlView& bowl = *FindBowl(slot);
    const BowlData& state = StateOf(slot);
    // With a reward of 100 coins of which 20 were stolen, 80 are credited, while ShowHarvest is
    // given the full 100 and ShowTheft the 20.
    if (const std::optional<sItemOutInfo> reward = CreditHarvest(state)) {
        bowl.ShowHarvest(*reward);
    }
    if (state.StoleCoins > 0) {
        bowl.ShowTheft(state.StoleCoins);
    }
    // Comes last because the award above is worked out from the bowl's PlantID and StoleCoins.
    GameStatus().InitSomeGardenBowlData(slot);
}
