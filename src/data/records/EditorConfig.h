#pragma once

#include "engine/geometry/Vec2.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// A tinted cloud of the skeleton viewer.
struct CloundDes {
    std::string Src;
    int zOrder = 0;
    int H = 0;
    int S = 0;
    int L = 0;
    float X = 0;
    float Y = 0;
    int FlipX = 0;
    int FlipY = 0;
};

/// The run mode, the window and the developer tools' settings. Scales and window size are always positive.
struct EditorConfig {
    int CurrentStage = 0;
    int UseEditor = 0; ///< The run mode.
    float EditorScale = 1;
    float PlayScale = 1;
    int FragmentLength = 0;
    int WindowWidth = 640;
    int WindowHeight = 960;
    std::string SkeletonAtlas;
    std::string SkeletonJson;
    std::string SkeletonAction;
    int SkeletonCircle = 0; ///< 100 loops.
    int SpTestStatus = 0;   ///< 1: the turntable shows which slot it drew.
    std::optional<float> SpeedTime;
    int TestPlayID = 0;
    int IphoneBorder = 0;
    std::vector<CloundDes> Clounds;
};

/// A picture that grows into view region by region.
struct GrowingSpriteDes {
    float TimeInterval = 0;
    std::string Source;
    std::vector<std::vector<engine::Vec2>> Scopes;
};

using GrowingSpriteTable = std::map<int, GrowingSpriteDes>;
