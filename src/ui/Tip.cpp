/*
 * Puts up to three pieces on a host node: a mask that takes touches and the back key, the board
 * picture and an optional second picture. Their tags alone record that a tip is up, so ShowTip
 * clears them before it adds new ones, and dismissal by touch or key ends in RemoveTip.
 */
#include "ui/Tip.h"

#include "ui/Animations.h"
#include "ui/Screen.h"
#include "ui/Sprites.h"

using namespace engine;

namespace ui {
namespace {

Sprite& PopUp(Node& host, Picture picture, float lift, int z, int tag)
{
    // A child's place counts from its host, so the host's position is taken off to keep the
    // picture centred on the screen.
    const Vec2 at = ScreenCenter({0, lift}) - host.Position();
    return AddSprite(host, std::move(picture), at, z, tag).Run(Pulse(1.05f, 0.15f, 0.15f));
}

} // namespace

Sprite& ShowTip(Node& host, Picture picture, const TipStyle& style)
{
    RemoveTip(host);

    Sprite& mask = AddMask(host, {.picture = kBlackMask,
                                  .tag = kTagTipMask,
                                  .z = style.maskZ,
                                  .fadeIn = kMaskFadeSeconds,
                                  .opacity = style.maskOpacity});
    mask.SetPosition(mask.Position() - host.Position());
    mask.SetGlobalZ(kTipGlobalZ - 1);
    const auto dismiss = [&host, onDismissed = style.onDismissed] {
        // The tip goes before the callback runs, so that a callback which shows a new tip on this
        // host does not lose it again.
        RemoveTip(host);
        onDismissed();
    };
    mask.OnTouch({.ended = dismiss});
    // Or the back key would act on what lies under the tip.
    mask.OnKey([dismiss](Key key) {
        if (key != Key::Back)
            return false;
        dismiss();
        return true;
    });

    Sprite& board = PopUp(host, std::move(picture), 50, style.z, kTagTip);
    board.SetGlobalZ(kTipGlobalZ);
    if (!style.wording.empty()) {
        PopUp(host, style.wording, 60, style.z, kTagTipPicture).SetGlobalZ(kTipGlobalZ + 1);
    }
    return board;
}

void ShowNoNetwork(Node& host, Callback<> onDismissed)
{
    ShowTip(host, "Daily/DailyRewards_Tips_InternetError.png", {.onDismissed = std::move(onDismissed)});
}

bool HasTip(const Node& host)
{
    return host.ChildByTag(kTagTip) != nullptr;
}

void RemoveTip(Node& host)
{
    RemoveTagged(host, {kTagTip, kTagTipMask, kTagTipPicture});
}

} // namespace ui
