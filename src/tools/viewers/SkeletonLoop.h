#pragma once

#include "engine/animation/Armature.h"

/// The configuration files write 100 for a skeleton that loops, and anything else for one that plays once.
inline engine::Loop SkeletonLoop(int code)
{
    constexpr int kLoops = 100;
    return code == kLoops ? engine::Loop::Yes : engine::Loop::No;
}
