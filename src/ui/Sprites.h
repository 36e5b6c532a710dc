#pragma once

#include "engine/nodes/ClipNode.h"
#include "engine/nodes/Sprite.h"
#include "ui/Tags.h"

#include <initializer_list>

namespace ui {

inline constexpr const char* kCommonMask = "GameCommon/ui_Common_Mask.png";
inline constexpr const char* kBlackMask = "shop/New/Shop_Black.png";
inline constexpr float kMaskFadeSeconds = 0.3f;

/// A picture centred at a point of its parent.
engine::Sprite& AddSprite(engine::Node& parent, engine::Picture picture, engine::Vec2 at, int z = 0,
                          int tag = engine::kNoTag);

struct MaskStyle {
    const char* picture = kCommonMask;
    int tag = kTagMask;
    int z = 0;
    float fadeIn = 0; ///< Seconds; 0 shows it at once.
    float delay = 0;  ///< Before the fade.
    int opacity = 255;
};

/// Darkens the whole screen, whatever its shape. It takes no touches by itself.
engine::Sprite& AddMask(engine::Node& parent, const MaskStyle& style = {});

/// An unseen picture over the whole screen. It takes no touches until given a listener: `SwallowTouches()` to hold
/// the screen still while something is under way, or `OnTouch` for a tap anywhere.
engine::Sprite& AddTouchCover(engine::Node& parent, int z, int tag);

/// A node that shows its children only inside a picture's shape, which is centred on its origin.
engine::ClipNode& AddClip(engine::Node& parent, engine::Picture stencil, engine::Vec2 at, float alphaThreshold = 0.05f);

/// Removes the first child of each tag.
void RemoveTagged(engine::Node& parent, std::initializer_list<int> tags);

/// Global z is not inherited: this gives it to a node and all that it holds now.
void SetTreeGlobalZ(engine::Node& root, float z);

} // namespace ui
