/*
 * Turns colours into SVG paint. A flat colour becomes a CSS value, while the gradient functions
 * differ just in geometry and colours and leave the rest to Gradient, which returns both the
 * definition and a url that refers to it. The id is a digest of geometry and stops, so equal
 * gradients share one id and different ones can stand in the same document.
 */
#include "kit/Paint.h"

#include "kit/Digest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace art {
namespace {

Paint Gradient(const char* element, const char* geometry, const std::vector<Color>& colors)
{
    std::string stops;
    // Three colours land at 0, 0.5 and 1. The minimum of 1 keeps a single colour from dividing by
    // zero.
    const double last = std::max(1.0, static_cast<double>(colors.size()) - 1);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        stops += fmt::format(R"(<stop offset="{:.3f}" stop-color="#{:06x}" stop-opacity="{:.3f}"/>)",
                             static_cast<double>(i) / last, colors[i].rgb, colors[i].alpha);
    }
    const std::string id = "g" + Digest(geometry + stops);
    return {"url(#" + id + ")", fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", element, id, geometry, stops)};
}

} // namespace

Color Color::Mixed(Color other, double share) const
{
    const auto mix = [share](int from, int to) {
        return static_cast<std::uint32_t>(std::lround(std::lerp(from, to, std::clamp(share, 0.0, 1.0))));
    };
    return {mix(Red(), other.Red()) << 16 | mix(Green(), other.Green()) << 8 | mix(Blue(), other.Blue()),
            std::lerp(alpha, other.alpha, share)};
}

std::string Color::Css() const
{
    return alpha <= 0 ? "none" : fmt::format("rgba({},{},{},{:.3f})", Red(), Green(), Blue(), alpha);
}

Paint::Paint(const Tone& tone) : Paint(Vertical({tone.light, tone.dark})) {}

Paint Vertical(const std::vector<Color>& colors)
{
    return Gradient("linearGradient", R"(x2="0" y2="1")", colors);
}

Paint Horizontal(const std::vector<Color>& colors)
{
    return Gradient("linearGradient", R"(x2="1" y2="0")", colors);
}

Paint Diagonal(const std::vector<Color>& colors)
{
    return Gradient("linearGradient", R"(x2="1" y2="1")", colors);
}

Paint Radial(const std::vector<Color>& colors)
{
    return Gradient("radialGradient", R"(r=".5")", colors);
}

Paint Spherical(const Tone& tone)
{
    // The focus sits up and to the left, in fractions of the shape's box, so the light follows any
    // size. The last stop leans towards the rim colour to darken the edge.
    return Gradient("radialGradient", R"(cx=".36" cy=".3" r=".8")",
                    {tone.light.Lighter(0.45), tone.light, tone.dark, tone.dark.Mixed(tone.rim, 0.6)});
}

} // namespace art
