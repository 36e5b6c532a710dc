/*
 * Turns a reward record into a picture, a count text and the finished icon. AddRewardIcon draws on
 * the other functions: the picture comes from the type and id, the count hangs on it as a child,
 * and unlimited lives get smaller text and sometimes a second number.
 */
#include "ui/RewardIcon.h"

#include "ui/Labels.h"
#include "ui/Sprites.h"

using namespace engine;

namespace ui {
namespace {

constexpr float kKerning = -2;

// Unlimited lives share the type of plain lives and differ only by an id from kUnlimitedLifeId
// upwards. For them Count holds seconds, not pieces.
bool IsUnlimitedLife(const sItemOutInfo& reward)
{
    return reward.Type == RewardLife && reward.Id >= kUnlimitedLifeId;
}

const char* BoosterPicture(int id)
{
    switch (id) {
    case BoosterBombButterfly: return "shop/New/Shop_RewardIcon_BombButterfly.png";
    case BoosterDestructionBall: return "shop/New/Shop_RewardIcon_DestructionBall.png";
    case BoosterKing: return "shop/New/Shop_RewardIcon_King.png";
    case BoosterMagicWand: return "shop/New/Shop_RewardIcon_MagicWand.png";
    // An unknown booster id shows the coin picture.
    default: return kRewardCoinPicture;
    }
}

// The kind does not match the number in the file name: kind 2 is Reward3, kind 4 is Reward2.
const char* BuffCardPicture(int specialKind)
{
    switch (specialKind) {
    case 2: return "Buff/Buff_Card_Reward3.png";
    case 3: return "Buff/Buff_Card_Reward4.png";
    case 4: return "Buff/Buff_Card_Reward2.png";
    case 5: return "Buff/Buff_Card_Reward1.png";
    default: return "Buff/Buff_Card_Reward5.png";
    }
}

} // namespace

std::string RewardPicture(const sItemOutInfo& reward)
{
    switch (reward.Type) {
    case RewardCoins: return kRewardCoinPicture;
    case RewardItem: return BoosterPicture(reward.Id);
    case RewardLife:
        return IsUnlimitedLife(reward) ? "shop/New/Shop_RewardIcon_UnlimitedLife.png"
                                       : "shop/New/Shop_RewardIcon_Life.png";
    case RewardSeed: return "shop/New/Shop_RewardIcon_BasicSeed.png";
    case RewardWateringCan: return "shop/New/Shop_RewardIcon_WateringCan.png";
    case RewardSkyPass: return "SkyArena/SkyArena_SkyPass_Award.png";
    case RewardBuffCard: return BuffCardPicture(reward.Id);
    default: return {};
    }
}

std::string RewardCountText(const sItemOutInfo& reward)
{
    constexpr int kMinute = 60;
    constexpr int kHour = 3600;
    if (reward.Type == RewardSkyPass || reward.Type == RewardBuffCard) {
        return {};
    }
    if (!IsUnlimitedLife(reward)) {
        return std::to_string(reward.Count);
    }
    // Division drops the rest: 1800 gives "30min", 5400 gives "1h" and anything under 60 gives
    // "0min".
    return reward.Count < kHour ? std::to_string(reward.Count / kMinute) + "min"
                                : std::to_string(reward.Count / kHour) + "h";
}

Label& AddRewardCount(Node& icon, std::string_view text)
{
    return AddLabel(icon,
                    {.font = kRewardCountFont,
                     .at = {icon.Width() / 2, 0},
                     .anchor = anchors::kBottom,
                     .z = 1,
                     .tag = kTagCountLabel,
                     .kerning = kKerning},
                    text);
}

Sprite& AddRewardIcon(Node& parent, const sItemOutInfo& reward, Vec2 at, int z)
{
    Sprite& icon = AddSprite(parent, RewardPicture(reward), at, z);
    // Without a count text no label is added, so a pass or a card has no child tagged
    // kTagCountLabel.
    if (const std::string count = RewardCountText(reward); !count.empty()) {
        AddRewardCount(icon, count).Scaled(IsUnlimitedLife(reward) ? 0.7f : 1.0f);
    }
    // The id also carries the number of periods: kUnlimitedLifeId + 3 shows 3, while + 0 and + 1
    // show none. This label stays untagged, so a search for kTagCountLabel finds the main count.
    if (const int periods = reward.Id - kUnlimitedLifeId; IsUnlimitedLife(reward) && periods > 1) {
        AddLabel(icon,
                 {.font = kRewardCountFont,
                  .at = {icon.Width() - 40, 40},
                  .anchor = anchors::kRight,
                  .z = 10,
                  .kerning = kKerning},
                 periods);
    }
    return icon;
}

} // namespace ui
