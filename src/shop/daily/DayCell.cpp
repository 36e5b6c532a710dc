/*
 * Draws one day of the login board: an egg for a day still to be taken, a check mark with reward
 * icons for a taken one, and the animated change between the two. Add places the cell, and the
 * other functions fill it. ShowEgg tags the egg so that Stamp can find and remove it. Both taken
 * states get their icons from AddIcons and differ in the table of places and in the animation.
 */
#include "shop/daily/DayCell.h"

#include "core/state/DailyRewards.h"
#include "ui/Ui.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

using namespace engine;

namespace daycell {
namespace {

constexpr const char* kTakenGround = "Daily/DailyRewards_caodi.png";
constexpr const char* kCheckMark = "Daily/DailyRewards_gou.png";
constexpr int kTagEgg = 10001;
constexpr float kIconScale = 0.59f;
constexpr float kPopSeconds = 0.3f;

constexpr std::size_t kMostIcons = 3;
/// From the cell's centre: a row for one reward, for two and for three.
using IconPlaces = std::array<std::array<Vec2, kMostIcons>, kMostIcons>;
constexpr IconPlaces kSmallTaken{{{{{0, -10}}}, {{{-10, 2}, {10, 2}}}, {{{0, 2}, {0, 2}, {0, 2}}}}};
constexpr IconPlaces kBigTaken{{{{{0, 2}}}, {{{-50, 2}, {50, 2}}}, {{{0, 2}, {0, 2}, {0, 2}}}}};
// The outer index is the number of rewards less one: two rewards use the second row and stand 50
// to the left and right of the centre.
constexpr IconPlaces kStamped{{{{{0, 2}}}, {{{-50, 10}, {50, 10}}}, {{{-40, 2}, {0, 2}, {40, 2}}}}};

bool IsBig(int day)
{
    return day == DailyRewards::kDailyAwardDays;
}

/// Null for a type that the board does not draw.
Sprite* AddIcon(Node& cell, int day, const sItemOutInfo& reward, Vec2 at)
{
    constexpr int kZ = 10;
    // Handled before the type check below; its picture depends on the day, and the count is not
    // drawn.
    if (reward.Type == RewardWateringCan) {
        return &ui::AddSprite(cell, fmt::format("Daily/DailyRewards_Reward1_{}.png", day), at, kZ);
    }
    if (reward.Type != RewardCoins && reward.Type != RewardItem && reward.Type != RewardLife) {
        return nullptr;
    }
    Sprite& icon = ui::AddRewardIcon(cell, reward, at, kZ);
    if (reward.Type == RewardLife) {
        icon.ChildByTag(ui::kTagCountLabel)->SetScale(0.7f);
    }
    return &icon;
}

/// An entry for each place, null where nothing is drawn.
std::vector<Sprite*> AddIcons(Node& cell, int day, const ItemList& rewards, const IconPlaces& places)
{
    // Rewards past the third are left out. With none, the loop does not run, so count - 1 is never
    // formed from zero.
    const std::size_t count = std::min(rewards.size(), kMostIcons);
    std::vector<Sprite*> icons;
    for (std::size_t i = 0; i < count; ++i) {
        // Null entries are kept, so that each index still matches its reward.
        icons.push_back(AddIcon(cell, day, rewards[i], cell.Center() + places[count - 1][i]));
    }
    return icons;
}

} // namespace

Node& Add(Node& menu, float boardWidth, int day)
{
    if (IsBig(day)) {
        return ui::AddButton(
            menu, {.pictures = "Daily/DailyRewards_caodi2.png", .at = {boardWidth / 2, 147}, .tag = day}, {});
    }
    // Days 1 to 3 form the upper row and 4 to 6 the lower. Day 5 has column (5 - 1) % 3 = 1 and so
    // stands at x = 239, y = 295.
    const Vec2 at{105 + 134 * ((day - 1) % 3), day <= 3 ? 422 : 295};
    return ui::AddButton(menu, {.pictures = "Daily/DailyRewards_caodi0.png", .at = at, .tag = day}, {});
}

void ShowEgg(Node& cell, int day)
{
    const Vec2 offset = IsBig(day) ? Vec2(-2, -4) : Vec2(0, -18);
    ui::AddSprite(cell, fmt::format("Daily/DailyRewards_jidan{}.png", day), cell.Center() + offset, IsBig(day) ? 15 : 5,
                  kTagEgg);
}

void ShowTaken(Node& cell, int day, const ItemList& rewards)
{
    ui::AddSprite(cell, kCheckMark, cell.Center(), IsBig(day) ? 100 : 20);
    if (!IsBig(day)) {
        ui::AddSprite(cell, kTakenGround, cell.Center());
    }
    for (Sprite* icon : AddIcons(cell, day, rewards, IsBig(day) ? kBigTaken : kSmallTaken)) {
        if (icon) {
            icon->SetScale(kIconScale);
        }
    }
}

void Stamp(Node& cell, int day, const ItemList& rewards, Callback<> onOver)
{
    ui::AddSprite(cell, kTakenGround, cell.Center());
    cell.RemoveChildByTag(kTagEgg);

    Sprite& check = ui::AddSprite(cell, kCheckMark, {cell.Width() - 26, cell.Height() - 13}, 20);
    if (IsBig(day)) {
        check.At(cell.Width() - check.Width() / 2 - 38, 0);
    }
    // The mark starts at double size and shrinks onto the cell.
    check.Scaled(2).Run(ScaleTo(kPopSeconds, 1));

    float delay = 0;
    float lastDelay = 0;
    for (Sprite* icon : AddIcons(cell, day, rewards, kStamped)) {
        if (icon) {
            icon->Scaled(0.1f).Run(Sequence(Delay(delay), ScaleTo(kPopSeconds, kIconScale)));
            // Remembers the last icon that is really drawn, so that undrawn rewards at the end of
            // the list do not hold up onOver.
            lastDelay = delay;
        }
        // Grows for an undrawn reward too, which leaves a pause in its place.
        delay += 0.15f;
    }
    // Waits for the last icon to finish popping. Three drawn icons start at 0, 0.15 and 0.3
    // seconds, so onOver comes after 0.6; with none it comes after 0.3, when the check mark has
    // settled.
    cell.Run(Sequence(Delay(lastDelay + kPopSeconds), Call(std::move(onOver))));
}

} // namespace daycell
