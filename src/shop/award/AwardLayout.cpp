/*
 * Answers three questions for the reward panel from fixed data, with no state: which animation
 * opens a kind, which picture stands for a reward, and where each icon goes. An empty picture
 * matters beyond the display, since AwardLayer gives such a reward no icon.
 */
#include "shop/award/AwardLayout.h"

#include "shop/award/AwardKind.h"
#include "ui/RewardIcon.h"

#include <algorithm>

namespace award {
namespace {

constexpr const char* kFanfare = "sound/New/BasicRewardBg.mp3";
constexpr const char* kBoxOpens = "sound/GiftBoxOpen.mp3";

// Kinds run from first to last inclusive and the ranges do not overlap, so row order is free.
// Fields left out at the end take the defaults: no lift, wait for completion, do not linger.
constexpr AwardOpening kOpenings[] = {
    {AwardKindPortal, AwardKindPortal, "Award/Portal_LockButton.ExportJson", 9, kFanfare},
    {AwardKindNewPlayer, AwardKindNewPlayer, "Award/FreshmanReward.ExportJson", 0, kFanfare, 85},
    {AwardKindDailyEggWithOffer, AwardKindDailyEgg, "Daily/EggOpenAnimation.ExportJson", 0, "sound/EggOpen.mp3", -180,
     1.16f},
    {AwardKindTurntableGift, AwardKindTurntableGift + 3, "PinkAward/Turntable_GiftOpen.ExportJson", 0, kBoxOpens, 0,
     1.21f, true},
    {AwardKindStarryNight, AwardKindStarryNight + 2, "Star/actions/StarryNightAnimaiton.ExportJson", 5, kFanfare, -10,
     0, true},
    {AwardKindSkyArena, AwardKindSkyArena + 3, "SkyArena/actions/SkyArena.ExportJson", 3, kFanfare, 85},
    {AwardKindPurchase, AwardKindPurchase, "Award/PurchaseCompleteAni.ExportJson", 0, kFanfare, 85},
    {AwardKindFreeGift, AwardKindFreeGift, "FreeGift/actions/FreeGiftAnimation.ExportJson", 1, kFanfare},
    {AwardKindIsland, AwardKindIsland + 2, "SelectStage/actions/IslandEventAnimation.ExportJson", 0, kFanfare, 85},
    {AwardKindStarChest, AwardKindLevelChest, "Home/actions/HomeChestAnimation.ExportJson", 4,
     "sound/New/HomeChestOpen.mp3", 85},
    {AwardKindFlyingGift, AwardKindFlyingGift, "GameLayer/actions/FlyRedAni.ExportJson", 3, kBoxOpens},
};

const char* NewBoosterPicture(int id)
{
    switch (id) {
    case BoosterBombButterfly: return "BuyItem/NewBooster_Booster1.png";
    case BoosterDestructionBall: return "BuyItem/NewBooster_Booster2.png";
    case BoosterKing: return "BuyItem/NewBooster_Booster3.png";
    case BoosterMagicWand: return "BuyItem/NewBooster_Booster4.png";
    // An unlisted id still gets a picture, as an empty one would drop its icon from the panel.
    default: return ui::kRewardCoinPicture;
    }
}

const char* SpecialElementPicture(int specialKind)
{
    switch (specialKind) {
    case 2: return "GameLayer/Element/SpecialElement_Bomb.png";
    case 3: return "GameLayer/Element/SpecialElement_Thornball.png";
    case 4: return "GameLayer/Element/SpecialElement_Arrow_1.png";
    case 5: return "GameLayer/Element/SpecialElement_Butterfly.png";
    default: return "GameLayer/Element/Element_Rainbow.png";
    }
}

} // namespace

const AwardOpening* OpeningOf(int kind)
{
    for (const AwardOpening& opening : kOpenings) {
        // Kind 14 matches the row for 13 to 15, while kind 4 matches none and shows its icons
        // without an animation.
        if (kind >= opening.firstKind && kind <= opening.lastKind) {
            return &opening;
        }
    }
    return nullptr;
}

std::string IconPicture(int kind, const sItemOutInfo& reward)
{
    if (kind != AwardKindLevel) {
        return ui::RewardPicture(reward);
    }
    switch (reward.Type) {
    case RewardCoins:
    case RewardLife: return ui::RewardPicture(reward);
    case RewardItem: return NewBoosterPicture(reward.Id);
    case RewardBuffCard: return SpecialElementPicture(reward.Id);
    // Other types stay off the level panel, though they are credited all the same.
    default: return {};
    }
}

engine::Vec2 IconOffset(int index, int count)
{
    constexpr int kColumns = 3;
    constexpr int kColumnStep = 170;
    constexpr int kRowStep = 160;
    // The first row's width sets the left edge. Two icons start at -(2 - 1) * 170 / 2 = -85, and
    // the second sits at 85. Of five, index 4 lands in column 1 of row 1, at x 0 and y -80.
    const int firstX = -(std::min(count, kColumns) - 1) * kColumnStep / 2;
    return {firstX + index % kColumns * kColumnStep, 80 - index / kColumns * kRowStep};
}

} // namespace award
