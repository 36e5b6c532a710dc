/*
 * Rounds its size up to whole units, at least 1, and wraps a node in a texture of that size.
 */
#include "engine/nodes/Canvas.h"

#include "engine/render/Texture.h"

namespace engine {

Canvas::Canvas(Size size)
{
    SetContentSize({std::max(1.0f, std::ceil(size.width)), std::max(1.0f, std::ceil(size.height))});
}

Canvas& Canvas::Paint(Ref<Node> content)
{
    SetPicture(Picture(std::make_shared<Texture>(ContentSize(), std::move(content))));
    return *this;
}

} // namespace engine
