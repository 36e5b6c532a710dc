/*
 * Builds the dragon and its speech bubble on a panel, fades them in together and removes them
 * again. The bubble's content depends on the game status: a lost starry night and a portal level
 * each have a fixed picture, and other levels show the targets with their progress. The bubble is
 * filled first and faded afterwards, because the fade walks over the parts that exist at that
 * moment. The caller learns from `onShown` that the dragon is fully visible.
 */
#include "panels/continue/MissingTargets.h"

#include "base/LayerTypes.h"
#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "ui/TargetIcon.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace panels {
namespace {

constexpr int kTagDragon = 10101;
// Pictures inside the bubble carry this tag too. They are its children, so they leave with it.
constexpr int kTagBubble = 10102;
constexpr int kTagFirstIcon = 1001;
constexpr int kTagTick = 1010;
constexpr int kFrontZ = 10000;

// Dragon, bubble and content all run this same action, which keeps them in step: one second of
// waiting, then half a second of fading.
Action Appear()
{
    return Sequence(Delay(1), FadeIn(0.5f));
}

/// Opacity is not inherited, so every part fades by itself.
void FadeInChildren(Node& parent)
{
    // The recursion also reaches the ticks and count labels that hang on the icons. Setting the
    // opacity to 0 first hides each part during the delay.
    for (Node* child : parent.Children()) {
        child->Faded(0).Run(Appear());
        FadeInChildren(*child);
    }
}

void AddToBubble(Node& bubble, const char* picture, float y)
{
    ui::AddSprite(bubble, picture, {bubble.Width() / 2 + 6, y}, kFrontZ, kTagBubble);
}

void AddProgress(Node& icon, const TargetProgress& target)
{
    // A target that is met, such as 12 of 12 or 13 of 12, gets a tick instead of numbers.
    if (target.collected >= target.required) {
        ui::AddSprite(icon, "GameLayer/ui_Choose_item_Choosed.png", {icon.Width() / 2, 7}, kFrontZ, kTagTick)
            .Scaled(0.25f);
        return;
    }
    // Both labels are placed at the same point, one ending there and the other starting there. So
    // "7" and "/12" join at the slash however many digits each has.
    const auto add = [&icon](const char* font, Vec2 anchor, const std::string& text) {
        const Vec2 at{icon.Width() / 2 - 10, -3};
        ui::AddLabel(icon, {.font = font, .at = at, .anchor = anchor, .z = 1, .tag = ui::kTagCountLabel, .kerning = -1},
                     text);
    };
    add("Recover/Game_Continue_CollectNow.fnt", anchors::kRight, std::to_string(target.collected));
    add("Recover/Game_Continue_CollectTotal.fnt", anchors::kLeft, "/" + std::to_string(target.required));
}

void AddTargetShow(Node& bubble, const TargetProgressMap& targets)
{
    constexpr int kPlaces = 3;
    constexpr int kPitch = 130;
    // Centres the row: one target has offset 0, two have -65 and 65, three have -130, 0 and 130.
    // With no targets the loop draws nothing.
    const int lastPlace = std::min(static_cast<int>(targets.size()), kPlaces) - 1;
    int index = 0;
    for (const auto& [kind, target] : targets) {
        const Vec2 offset{std::min(index, lastPlace) * kPitch - lastPlace * kPitch / 2,
                          kind == TargetKey::Ice ? -5 : 0};
        const Vec2 at = Vec2(bubble.Width() / 2, 109) + offset;
        AddProgress(ui::AddSprite(bubble, ui::TargetIconPicture(kind), at, 5, kTagFirstIcon + index), target);
        ++index;
    }
}

void FillBubble(Node& bubble, const TargetProgressMap& targets)
{
    constexpr float kHeadingY = 188;
    constexpr float kPictureY = 92;
    const CGameStatusMgr& status = GameStatus();
    // The order matters: a starry night lost through its health shows its own picture even on a
    // level with the portal difficulty.
    if (status.m_nGameType == GameTypeLightSky && status.m_nSkyHealth < 1) {
        AddToBubble(bubble, "Star/Game_Continue_StarryNightFailTxt.png", kHeadingY);
        AddToBubble(bubble, "Star/Game_Continue_StarryNightFail.png", kPictureY);
    } else if (CConfigFileMgr::instance()->getStageInfoByStageID(status.GetCurrentStage()).Dif == kPortalLevelDif) {
        AddToBubble(bubble, "Recover/Game_Continue_PortalFailTxt.png", kHeadingY);
        AddToBubble(bubble, "Recover/Game_Continue_PortalFail.png", kPictureY);
    } else {
        AddToBubble(bubble, "Recover/Game_Continue_NormalFailTxt.png", kHeadingY);
        AddTargetShow(bubble, targets);
    }
}

} // namespace

void ShowMissingTargets(Node& panel, const TargetProgressMap& targets, Callback<> onShown)
{
    GameStatus().LoadSpriteFrameFromFile("New_GameElement.plist");
    // `onShown` follows the dragon's fade, about 1.5 seconds after this call, so the caller should
    // hold back further input until then.
    ui::AddSprite(panel, "Recover/Game_Continue_Dragon.png", ui::Design(127, 240), kFrontZ, kTagDragon)
        .Faded(0)
        .Run(Sequence(Appear(), Call(std::move(onShown))));
    Sprite& bubble =
        ui::AddSprite(panel, "Recover/Game_Continue_Bubble.png", ui::Design(437, 240), kFrontZ, kTagBubble);
    FillBubble(bubble, targets);
    FadeInChildren(bubble.Faded(0).Run(Appear()));
}

void RemoveMissingTargets(Node& panel)
{
    ui::RemoveTagged(panel, {kTagDragon, kTagBubble});
}

} // namespace panels
