#pragma once

#include "data/records/Garden.h"
#include "engine/nodes/Sprite.h"

#include <optional>

struct BowlData;

namespace garden {

inline constexpr const char* kItemExport = "GreenHouse/actions/GreenHouseItem.ExportJson";
inline constexpr const char* kRewardCoin = "GreenHouse/GreenHouse_Reward_Coin.png";

/// The children of a bowl.
enum BowlTag : int {
    TagWeed = 1001,
    TagPest = 1002,
    TagWatering = 1003,
    TagPlant = 1005,
    TagPestBubble = 1008,
    TagWeedBubble = 1009,
    TagHarvesting = 1010,
    TagWeeding = 1010,
    TagPestRemoval = 1011,
    TagHarvestBubble = 1012,
    TagProgress = 1013,
    TagShovel = 1014,
    TagStolenMark = 1015,
    TagPlantableTip = 1016,
    TagBowlPanel = 100011,
};

/// The movements of `kItemExport`.
enum ItemMovement : int {
    ItemWatering,
    ItemShovel,
    ItemWeeding,
    ItemPestRemoval,
    ItemWeed,
    ItemWeedDies,
    ItemPest,
    ItemPestDies,
    ItemHarvest,
    ItemSteal,
};

/// A bobbing sign of what a tap on the bowl would do.
struct Bubble {
    const char* picture;
    int tag;
    int z;
};

inline constexpr Bubble kHarvestBubble{"GreenHouse/GreenHouse_Bubble_Harvest.png", TagHarvestBubble, 100};
inline constexpr Bubble kStealBubble{"GreenHouse/GreenHouse_Bubble_StolenCoin.png", TagHarvestBubble, 100};
inline constexpr Bubble kWeedBubble{"GreenHouse/GreenHouse_Bubble_RemoveGrasse.png", TagWeedBubble, 3};
inline constexpr Bubble kPestBubble{"GreenHouse/GreenHouse_Bubble_KillWorm.png", TagPestBubble, 3};

engine::Sprite& AddBubble(engine::Node& bowl, const Bubble& bubble, engine::Vec2 at);

/// The animation of something done to a bowl.
struct Tool {
    ItemMovement movement;
    int tag;
    int z;
    engine::Vec2 FlowerBowl::*place;
    const char* sound;
};

inline constexpr Tool kCan{ItemWatering, TagWatering, 1, &FlowerBowl::RemoveGrassPos,
                           "sound/New/GreenHouse_WateringAni.mp3"};
inline constexpr Tool kShovel{ItemShovel, TagShovel, 1, &FlowerBowl::RemovePlantPos,
                              "sound/New/GreenHouse_ShovelAni.mp3"};
inline constexpr Tool kHarvestHand{ItemHarvest, TagHarvesting, 1, &FlowerBowl::HarvestPlantPos,
                                   "sound/New/GreenHouse_StealAni.mp3"};
inline constexpr Tool kStealingHand{ItemSteal, TagHarvesting, 1, &FlowerBowl::StealPlantPos,
                                    "sound/New/GreenHouse_StealAni.mp3"};

/// Takes away a node whose animation has ended.
void DeleteCallBack(engine::Node& node);

/// One bowl on the screen, tagged with its slot, and all that stands in it. It only shows: both gardens keep the
/// state themselves.
class BowlView : public engine::Chainable<BowlView, engine::Sprite> {
public:
    BowlView(const FlowerBowl& look, bool locked);

    const FlowerBowl& Look() const { return m_look; }
    int Slot() const { return Tag(); }
    bool IsLocked() const { return m_bLocked; }
    bool Holds(BowlTag tag) const { return ChildByTag(tag) != nullptr; }

    void ShowUnlockLevel(int level);
    void Squash();
    /// Plays the tool's sound and animation, and then calls `then`.
    void Use(const Tool& tool, engine::Callback<> then);
    /// Shrinks the planting or tool panel away.
    void ClosePanel();

    // A plant, stage or movement that the configuration lacks is passed over; what follows it still happens.
    void ShowPlant(int plantId, int stage);
    /// Plays the change from the stage before into `stage`.
    void ShowGrowth(int plantId, int stage);
    /// The plant plays a last movement and goes. Taps no longer find it meanwhile.
    void RemovePlant(std::optional<int> movement, engine::Callback<> then = {});

    // These add nothing that is there already.
    void ShowBubble(const Bubble& bubble);
    void ShowFod(int fodId, engine::Vec2 at);
    void ShowPlantableTip(bool shown);
    void ShowProgress(const BowlData& bowl);

    /// The player removes the weed or pest; `then` runs as it starts to die.
    void RemoveFod(int fodId, engine::Callback<> then);

    engine::Sprite& AddStolenMark();
    void ShowCoins(int amount);
    void ShowHarvest(const sItemOutInfo& reward);
    void ShowTheft(int coins);
    void ShowWord(const char* picture);

private:
    engine::Sprite& AddRising(const char* picture, float offsetX, int z);

    const FlowerBowl& m_look;
    bool m_bLocked;
};

} // namespace garden
