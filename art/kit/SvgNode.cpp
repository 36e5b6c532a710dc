/*
 * Turns a tree of drawings into one SVG text. A `Writer` walks the tree depth first, gathering the
 * body and the definitions separately, because the definitions go ahead of the body in the
 * finished document. Addresses of illustrations come from the caller's source, asked for at a size
 * that suits the place where they appear.
 */
#include "kit/SvgNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace art {
namespace {

// The 0.01 absorbs rounding noise, so 100.005 gives 100 and not 101. Even an empty drawing gets
// one pixel.
int WholePixels(double length)
{
    return std::max(1, static_cast<int>(std::ceil(length - 0.01)));
}

/// A few standard sizes let pictures share renderings; each leaves some detail to spare for resampling.
int IllustrationPixels(double shownSize)
{
    // A shown size of 100 needs 120 and gets 128. Anything above 360 falls through to 640.
    for (const int pixels : {64, 128, 192, 288, 432}) {
        if (pixels >= shownSize * 1.2) {
            return pixels;
        }
    }
    return 640;
}

struct Writer {
    void Write(const Drawing& drawing, double magnification)
    {
        const SvgNode& node = drawing.Node();
        // The set keeps one copy of a definition that several nodes share.
        definitions.insert(node.definitions.begin(), node.definitions.end());
        body += node.open;
        if (!node.illustration.empty()) {
            const int pixels = IllustrationPixels(drawing.Width() * magnification);
            body += fmt::format(R"(<image width="{0}" height="{0}" href="{1}"/>)", drawing.Width(),
                                illustrations(node.illustration, pixels));
        }
        for (const Drawing& child : node.children) {
            // Magnifications multiply on the way down. A node's own factor counts for its children
            // but not for its own illustration.
            Write(child, magnification * node.magnification);
        }
        body += node.close;
    }

    const IllustrationSource& illustrations;
    std::set<std::string> definitions = {};
    std::string body = {};
};

} // namespace

int PixelWidth(const Drawing& drawing)
{
    return WholePixels(drawing.Width());
}

int PixelHeight(const Drawing& drawing)
{
    return WholePixels(drawing.Height());
}

std::string SvgDocument(const Drawing& drawing, const IllustrationSource& illustrations)
{
    Writer writer{illustrations};
    writer.Write(drawing, 1);
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(width="{}" height="{}" stroke-linejoin="round" stroke-linecap="round" )"
                       R"(color-interpolation-filters="sRGB"><defs>{}</defs>{}</svg>)",
                       PixelWidth(drawing), PixelHeight(drawing), fmt::join(writer.definitions, ""), writer.body);
}

} // namespace art
