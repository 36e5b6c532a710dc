/*
 * Opens the panel that comes before a level.
 */
#include "ui/routes/PanelRoutes.h"
#include "panels/start/ChooseItemLayer.h"
#include "ui/Screen.h"

void routes::OpenLevelStart(engine::Node& parent, int z, int tag)
{
    ui::Open<ChooseItemLayer>(parent, z, tag);
}
