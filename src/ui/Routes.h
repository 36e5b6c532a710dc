#pragma once

// The calls that run against the order of the folders: a screen opens or answers one that it may
// not include. They are declared here, by target, and defined in app/routes/.

#include "ui/routes/LevelRoutes.h"
#include "ui/routes/MapRoutes.h"
#include "ui/routes/PanelRoutes.h"
