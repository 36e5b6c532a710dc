#pragma once

#include "level/LevelOwner.h"

/// Shows the element as the special that its cell holds, under the white flash of one that an effect has taken.
void ShowClaimedLook(engine::Sprite& element, const BlankDes& cell);
