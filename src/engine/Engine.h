#pragma once

// What most screens need. The rarer nodes have headers of their own: nodes/ScrollView.h, TableView.h, Canvas.h,
// PolygonNode.h, GradientLayer.h, CustomDrawNode.h, PageTurn.h; text/RichText.h, TextField.h, CharMapLabel.h;
// animation/MotionStreak.h; scene/Camera.h; render/Shader.h, Painter.h.

#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/Particles.h"
#include "engine/app/Director.h"
#include "engine/nodes/ClipNode.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/Caches.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TtfLabel.h"
