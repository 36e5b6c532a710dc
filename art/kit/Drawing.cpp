/*
 * Builds pictures as trees of SVG nodes that are never changed once made: an operation wraps its
 * drawing, or puts it beside others, in a new node. Copies share nodes, so reusing a drawing in
 * many places is cheap. The constructor gives each node a digest of its content and passes
 * failures up from the children. Transforms and effects go through Wrapped, the effects by way of
 * Filtered, while layouts such as Row and Stack are made of At and With. Positions have y upwards,
 * and At turns them into SVG's downward y.
 */
#include "kit/Drawing.h"

#include "kit/Digest.h"
#include "kit/SvgNode.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr const char* kDesaturate = R"(<feColorMatrix type="saturate" values="0"/>)";

/// Fills the last result with a colour and puts the picture itself on top.
std::string Underlay(Color color)
{
    // The matrix ignores the incoming colours and keeps just the alpha, scaled by that of the
    // colour. The first merge node names no input and so takes this result.
    return fmt::format(R"(<feColorMatrix values="0 0 0 0 {:.3f} 0 0 0 0 {:.3f} 0 0 0 0 {:.3f} 0 0 0 {:.3f} 0"/>)"
                       R"(<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>)",
                       color.Red() / 255.0, color.Green() / 255.0, color.Blue() / 255.0, color.alpha);
}

std::string BlurredAlpha(double deviation)
{
    return fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{:.2f}"/>)", deviation);
}

// Alpha becomes slope times alpha plus intercept, cut off at 0 and 1.
std::string AlphaRamp(double slope, double intercept)
{
    return fmt::format(R"(<feComponentTransfer><feFuncA type="linear" slope="{}" intercept="{}"/>)"
                       "</feComponentTransfer>",
                       slope, intercept);
}

} // namespace

Drawing::Drawing(double width, double height) : Drawing(width, height, SvgNode{}) {}

Drawing::Drawing(double width, double height, SvgNode node) : m_fWidth(width), m_fHeight(height)
{
    // Children enter by digest, not by their full text, so the work for a node does not grow with
    // the depth of the tree.
    std::string content = fmt::format("{} {} {}{}{}{}", width, height, node.open, node.close, node.illustration,
                                      fmt::join(node.definitions, ""));
    for (const Drawing& child : node.children) {
        content += child.Node().digest;
        // A node's own failure goes first, then that of the first child that has one.
        if (node.failure.empty()) {
            node.failure = child.Node().failure;
        }
    }
    node.digest = Digest(content);
    m_pNode = std::make_shared<const SvgNode>(std::move(node));
}

// A tiny drawing that carries the reason. Whatever is built from it inherits the reason, so the
// steps between need no checks.
Drawing Drawing::Failure(std::string reason)
{
    return {1, 1, SvgNode{.failure = std::move(reason)}};
}

// Keeps the canvas size whatever the attributes do to the content. Callers that need another size
// put the result on a new canvas.
Drawing Drawing::Wrapped(const std::string& attributes, std::string definition, double magnification) const
{
    return {m_fWidth, m_fHeight,
            SvgNode{"<g " + attributes + ">", {*this}, "</g>", {std::move(definition)}, magnification}};
}

// Takes SVG's downward y, unlike At. No shift means no extra node.
Drawing Drawing::Moved(double x, double y) const
{
    return x == 0 && y == 0 ? *this : Wrapped(fmt::format("transform='translate({:.2f} {:.2f})'", x, y));
}

Drawing Drawing::Filtered(const std::string& primitives, double margin) const
{
    // Parts of a drawing may stick out of its canvas; the filter must not cut them off.
    const double reach = margin + std::max(m_fWidth, m_fHeight) / 4;
    // A drawing of 100 by 60 with a margin of 10 has a reach of 35: the filter covers 170 by 130
    // from -35, and the canvas grows to 120 by 80.
    const std::string body =
        fmt::format(R"(filterUnits="userSpaceOnUse" x="{0:.1f}" y="{0:.1f}" width="{1:.1f}" height="{2:.1f}">{3})",
                    -reach, m_fWidth + 2 * reach, m_fHeight + 2 * reach, primitives);
    // Named after its content, so equal filters share an id and different ones do not get in each
    // other's way.
    const std::string id = "f" + Digest(body);
    return Wrapped("filter='url(#" + id + ")'", "<filter id='" + id + "' " + body + "</filter>")
        .On(m_fWidth + 2 * margin, m_fHeight + 2 * margin);
}

Drawing Drawing::At(double x, double y, const Drawing& child) const
{
    // Puts the centre of the child at x, y. On a canvas 200 high, a child of 40 by 40 at 100, 170
    // has its left edge at 80 and its top at 10.
    const Drawing placed = child.Moved(x - child.m_fWidth / 2, m_fHeight - y - child.m_fHeight / 2);
    return {m_fWidth, m_fHeight, SvgNode{.children = {*this, placed}}};
}

Drawing Drawing::With(const Drawing& child, double dx, double dy) const
{
    return At(m_fWidth / 2 + dx, m_fHeight / 2 + dy, child);
}

Drawing Drawing::AtHeight(double y, const Drawing& child) const
{
    return At(m_fWidth / 2, y, child);
}

// Starts from an empty canvas of the same size, so the child ends up behind and the size stays.
Drawing Drawing::Over(const Drawing& child, double dx, double dy) const
{
    return Drawing(m_fWidth, m_fHeight).With(child, dx, dy).With(*this);
}

void Drawing::Put(double x, double y, const Drawing& child)
{
    *this = At(x, y, child);
}

Drawing Drawing::On(double width, double height) const
{
    return Drawing(width, height).With(*this);
}

Drawing Drawing::Fit(double width, double height) const
{
    // Enlarges as well as shrinks, then centres: 100 by 50 fitted into 200 by 200 becomes 200 by
    // 100. The lower limit of 1 avoids a division by zero for an empty drawing.
    return Scaled(std::min(width / std::max(m_fWidth, 1.0), height / std::max(m_fHeight, 1.0))).On(width, height);
}

// Shrinks if needed but never enlarges, and adds no empty space around the result.
Drawing Drawing::Within(double width, double height) const
{
    const double factor = std::min(width / m_fWidth, height / m_fHeight);
    return factor < 1 ? Scaled(factor) : *this;
}

Drawing Drawing::Scaled(double across, double up) const
{
    const double width = m_fWidth * std::abs(across);
    const double height = m_fHeight * std::abs(up);
    // A negative factor mirrors and would put the content left of or above the canvas, so it is
    // moved back by the new width or height. Scaled(-1, 1) on a width of 100 sends x to 100 - x.
    Drawing scaled = Wrapped(fmt::format("transform='matrix({:.5f} 0 0 {:.5f} {:.2f} {:.2f})'", across, up,
                                         across < 0 ? width : 0, up < 0 ? height : 0),
                             {}, std::max(std::abs(across), std::abs(up)));
    // Wrapped keeps the old size, so an outer node supplies the new one.
    return {width, height, SvgNode{.children = {std::move(scaled)}}};
}

// Turns about the centre and keeps the canvas, so corners may stick out.
Drawing Drawing::Rotated(double degrees) const
{
    return Wrapped(fmt::format("transform='rotate({:.2f} {:.2f} {:.2f})'", degrees, m_fWidth / 2, m_fHeight / 2));
}

Drawing Drawing::Cropped() const
{
    const std::string rectangle = fmt::format(R"(<rect width="{}" height="{}"/>)", m_fWidth, m_fHeight);
    const std::string id = "c" + Digest(rectangle);
    return Wrapped("clip-path='url(#" + id + ")'", "<clipPath id='" + id + "'>" + rectangle + "</clipPath>");
}

Drawing Drawing::Masked(const Drawing& shape) const
{
    // A mask counts brightness as well as opacity, so the shape is made white first; dark parts of
    // it would otherwise hide the picture.
    const Drawing stencil = shape.Tinted(kWhite).On(m_fWidth, m_fHeight);
    const std::string id = "m" + stencil.Node().digest;
    const std::string open = fmt::format(R"(<mask id="{}" maskUnits="userSpaceOnUse" x="0" y="0" width="{}" )"
                                         R"(height="{}">)",
                                         id, m_fWidth, m_fHeight);
    const Drawing mask(m_fWidth, m_fHeight, SvgNode{open, {stencil}, "</mask>"});
    // The mask element itself draws nothing, but it has to be in the tree for the reference to
    // find it.
    return mask.With(Wrapped("mask='url(#" + id + ")'"));
}

Drawing Drawing::Faded(double opacity) const
{
    return Wrapped(fmt::format("opacity='{:.3f}'", opacity));
}

Drawing Drawing::Grey() const
{
    return Filtered(kDesaturate);
}

Drawing Drawing::Dimmed(double factor) const
{
    return Filtered(fmt::format(R"(<feColorMatrix values="{0} 0 0 0 0 0 {0} 0 0 0 0 0 {0} 0 0 0 0 0 1 0"/>)", factor));
}

// Mixes each channel as old * (1 - share) + colour * share and leaves alpha alone. With a share of
// 0.25, a channel at 0.4 tinted with 255 becomes 0.3 + 0.25 = 0.55.
Drawing Drawing::Tinted(Color color, double share) const
{
    return Filtered(fmt::format(R"(<feColorMatrix values="{0} 0 0 0 {1} 0 {0} 0 0 {2} 0 0 {0} 0 {3} 0 0 0 1 0"/>)",
                                1 - share, color.Red() * share / 255, color.Green() * share / 255,
                                color.Blue() * share / 255));
}

Drawing Drawing::Recolored(const Tone& tone) const
{
    // The five table values stand at brightness 0, 0.25, 0.5, 0.75 and 1, with straight lines
    // between: a darkened rim, rim, dark, light and white. A mid grey thus gets the dark colour of
    // the tone. This needs equal channels, hence the desaturation first.
    const auto table = [&tone](char name, int (Color::*channel)() const) {
        return fmt::format(R"(<feFunc{} type="table" tableValues="{:.3f} {:.3f} {:.3f} {:.3f} 1"/>)", name,
                           (tone.rim.*channel)() / 400.0, (tone.rim.*channel)() / 255.0, (tone.dark.*channel)() / 255.0,
                           (tone.light.*channel)() / 255.0);
    };
    return Filtered(kDesaturate + ("<feComponentTransfer>" + table('R', &Color::Red)) + table('G', &Color::Green) +
                    table('B', &Color::Blue) + "</feComponentTransfer>");
}

Drawing Drawing::HueShifted(double degrees) const
{
    return Filtered(fmt::format(R"(<feColorMatrix type="hueRotate" values="{}"/>)", degrees));
}

Drawing Drawing::Blurred(double radius) const
{
    return Filtered(fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", radius / 2), radius * 1.2);
}

Drawing Drawing::Shadow(double drop) const
{
    // The order matters, as Underlay colours the last result. The margin covers the offset plus
    // two deviations: a drop of 7 needs 7 + 2 * 3.5 = 14.
    return Filtered(BlurredAlpha(drop / 2) + fmt::format(R"(<feOffset dy="{}"/>)", drop) + Underlay({0x1a1040, 0.4}),
                    drop * 2);
}

Drawing Drawing::Glow(Color color, double radius) const
{
    // Doubling the blurred alpha makes it solid from 0.5 up, so the glow stays strong near the
    // edge and fades further out.
    return Filtered(BlurredAlpha(radius / 2.4) + AlphaRamp(2, 0) + Underlay(color), radius);
}

// At a straight edge, a distance of `width` is 1.4 deviations, where the blurred alpha is about
// 0.08. The ramp turns that into about 0.47, so the outline ends close to `width`.
Drawing Drawing::Outlined(Color color, double width) const
{
    // Thresholding a blur gives round corners, which a dilation would not.
    return Filtered(BlurredAlpha(width / 1.4) + AlphaRamp(12, -0.5) + Underlay(color), width + 1);
}

Drawing Row(const std::vector<Drawing>& items, double gap)
{
    // Starts one gap short, as there is one gap fewer than items: three of 40 with a gap of 10
    // take 140. An empty list would give a negative width, which is raised to 0 below.
    double width = -gap;
    double height = 0;
    for (const Drawing& item : items) {
        width += item.Width() + gap;
        height = std::max(height, item.Height());
    }
    Drawing row(std::max(width, 0.0), height);
    double left = 0;
    for (const Drawing& item : items) {
        row.Put(left + item.Width() / 2, height / 2, item);
        left += item.Width() + gap;
    }
    return row;
}

Drawing Column(const std::vector<Drawing>& items, double gap)
{
    double top = -gap;
    for (const Drawing& item : items) {
        top += item.Height() + gap;
    }
    // Stack is used for its width, that of the widest item. Placement starts at the full height
    // and works down, because y points up.
    Drawing column(Stack(items).Width(), std::max(top, 0.0));
    for (const Drawing& item : items) {
        column = column.AtHeight(top - item.Height() / 2, item);
        top -= item.Height() + gap;
    }
    return column;
}

Drawing Grid(const std::vector<Drawing>& items, std::size_t columns, double gap)
{
    std::vector<Drawing> rows;
    std::vector<Drawing> row;
    for (const Drawing& item : items) {
        row.push_back(item);
        // The last item is told by its address, so the loop must go by reference. Five items in 3
        // columns give rows of 3 and 2, the shorter one centred by Column.
        if (row.size() == columns || &item == &items.back()) {
            rows.push_back(Row(row, gap));
            row.clear();
        }
    }
    return Column(rows, gap);
}

// Centres the items on a canvas as wide as the widest and as high as the highest, later ones on
// top.
Drawing Stack(const std::vector<Drawing>& items)
{
    double width = 0;
    double height = 0;
    for (const Drawing& item : items) {
        width = std::max(width, item.Width());
        height = std::max(height, item.Height());
    }
    Drawing stack(width, height);
    for (const Drawing& item : items) {
        stack = stack.With(item);
    }
    return stack;
}

} // namespace art
