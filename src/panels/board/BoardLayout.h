#pragma once

#include "engine/scene/Node.h"

/// What the pieces of a level board agree on.
namespace panels {

/// Where the board waits above the design area, before it drops in and after it has left.
inline constexpr float kBoardAboveY = 1640;
/// The board's buttons wobble this long after they are made, which is as it arrives.
inline constexpr float kJellyDelay = 0.6f;
inline constexpr float kButtonRowY = 123;
/// Play, Retry and the portal's Open and Why buttons.
inline constexpr int kTagMainButton = 4;

inline constexpr const char* kPlayPictures = "ChooseItemLayer/Game_Open_Play";
inline constexpr const char* kClosePictures = "ChooseItemLayer/Game_Open_Close";
inline constexpr const char* kCloudExport = "ChooseItemLayer/actions/GameOpenShowCloud.ExportJson";
inline constexpr int kCloudPuff = 6;
inline constexpr const char* kLockExport = "ChooseItemLayer/actions/Portal_LockButton.ExportJson";
inline constexpr const char* kPortalWindowShape = "ChooseItemLayer/Game_OpenPortal_Board_Mask.png";

/// A board's face lies a little to the right of its picture's middle.
inline float FaceCenterX(const engine::Node& board)
{
    return board.Width() / 2 + 14;
}

} // namespace panels
