/*
 * Fills the node's local box with its colour, whose alpha the constructor also sets as the
 * opacity.
 */
#include "engine/nodes/ColorLayer.h"

#include "engine/render/Painter.h"

namespace engine {

ColorLayer::ColorLayer(Color color)
{
    SetColor(color);
    SetOpacity(color.a);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color)
{
    SetContentSize(size);
}

void ColorLayer::Draw(Painter& painter)
{
    painter.FillRect(LocalBox(), {GetColor()});
}

} // namespace engine
