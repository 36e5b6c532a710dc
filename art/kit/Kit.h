#pragma once

// Everything that a recipe file uses. See docs/content.md.

#include "kit/Book.h"
#include "kit/Characters.h"
#include "kit/Effects.h"
#include "kit/Gems.h"
#include "kit/Scenery.h"
#include "kit/Shapes.h"
#include "kit/Treasure.h"
#include "kit/Widgets.h"
