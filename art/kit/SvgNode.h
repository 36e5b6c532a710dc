#pragma once

#include "kit/Drawing.h"

#include <functional>

namespace art {

/// One piece of a drawing's SVG. The text is put together only when a picture has to be rendered.
struct SvgNode {
    std::string open = {};
    std::vector<Drawing> children = {};
    std::string close = {};
    std::vector<std::string> definitions = {};
    /// How much `open` enlarges the children, so that illustrations can be rendered at their final size.
    double magnification = 1;
    /// The illustration that fills this node's square, if any.
    std::string illustration = {};
    /// Why this node, or one below it, cannot be drawn.
    std::string failure = {};
    /// Names the content of this node and all below it.
    std::string digest = {};
};

/// Gives the address of an illustration rendered so many pixels wide.
using IllustrationSource = std::function<std::string(const std::string& name, int pixels)>;

int PixelWidth(const Drawing& drawing);
int PixelHeight(const Drawing& drawing);
std::string SvgDocument(const Drawing& drawing, const IllustrationSource& illustrations);

} // namespace art
