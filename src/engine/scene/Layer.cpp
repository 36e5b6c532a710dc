/*
 * Sizes a node to the window, its central anchor serving only as pivot.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Scene.h"

namespace engine {

Layer::Layer()
{
    SetPlacement(Placement::ByCorner);
    SetAnchor(anchors::kCenter);
    SetContentSize(WindowSize());
}

} // namespace engine
