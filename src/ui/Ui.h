#pragma once

// What nearly every screen needs. Guide.h, DragList.h, NetworkWait.h, Purchase.h, TargetIcon.h, Routes.h and
// dialogue/ChatSprite.h are included by those who use them.

#include "engine/Engine.h"
#include "ui/Animations.h"
#include "ui/Buttons.h"
#include "ui/CoinCounter.h"
#include "ui/Labels.h"
#include "ui/ModalPanel.h"
#include "ui/Notifications.h"
#include "ui/RedDot.h"
#include "ui/RewardIcon.h"
#include "ui/RewardedVideo.h"
#include "ui/Screen.h"
#include "ui/Sounds.h"
#include "ui/Sprites.h"
#include "ui/Tags.h"
#include "ui/Tip.h"
