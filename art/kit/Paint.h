#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

/// Written as 0xRRGGBB, or {0xRRGGBB, opacity}.
struct Color {
    constexpr Color(std::uint32_t value = 0xffffff, double opacity = 1) : rgb(value), alpha(opacity) {}

    constexpr Color Alpha(double opacity) const { return {rgb, opacity}; }
    constexpr int Red() const { return static_cast<int>(rgb >> 16); }
    constexpr int Green() const { return static_cast<int>(rgb >> 8 & 0xff); }
    constexpr int Blue() const { return static_cast<int>(rgb & 0xff); }
    Color Mixed(Color other, double share) const;
    Color Lighter(double share) const { return Mixed({0xffffff, alpha}, share); }
    Color Darker(double share) const { return Mixed({0x000000, alpha}, share); }
    std::string Css() const;

    std::uint32_t rgb;
    double alpha;
};

inline constexpr Color kWhite{0xffffff};
inline constexpr Color kBlack{0x000000};
inline constexpr Color kClear{0xffffff, 0};
inline constexpr Color kInk{0x3b1d6e};
inline constexpr Color kSunlight{0xffe98a};

/// The three colours of a glossy surface: the top and bottom of its gradient, and its rim.
struct Tone {
    Color light;
    Color dark;
    Color rim;
};

inline constexpr Tone kGreen{0x9bea3f, 0x3fb422, 0x1f6e14};
inline constexpr Tone kGold{0xffe25a, 0xffa21f, 0xa35a08};
inline constexpr Tone kBlue{0x6fd3ff, 0x2a86f0, 0x17479e};
inline constexpr Tone kRed{0xff8a80, 0xe8384f, 0x8c1630};
inline constexpr Tone kViolet{0xa67cff, 0x6a3bd0, 0x3b1d6e};
inline constexpr Tone kPink{0xffa3dc, 0xf04aa8, 0x921b66};
inline constexpr Tone kOrange{0xffb454, 0xf5681a, 0x963308};
inline constexpr Tone kTeal{0x7ff5e2, 0x14b8b0, 0x0a6470};
inline constexpr Tone kGrey{0xd9dce8, 0x9298b0, 0x50556e};
inline constexpr Tone kCream{0xfffaf0, 0xffe9c2, 0xd9a85c};
inline constexpr Tone kWood{0xdc9a54, 0xa05f28, 0x5a2f12};
inline constexpr Tone kNight{0x4a3596, 0x2b1c66, 0x1a1040};

/// A flat colour or a gradient.
struct Paint {
    Paint(Color color) : css(color.Css()) {}
    Paint(std::uint32_t rgb) : Paint(Color(rgb)) {}
    Paint(const Tone& tone);
    Paint(std::string value, std::string element) : css(std::move(value)), definition(std::move(element)) {}

    std::string css;
    /// The SVG element that `css` refers to, if any.
    std::string definition;
};

/// Gradients of evenly spaced colours: top to bottom, left to right, top left to bottom right, centre to edge.
Paint Vertical(const std::vector<Color>& colors);
Paint Horizontal(const std::vector<Color>& colors);
Paint Diagonal(const std::vector<Color>& colors);
Paint Radial(const std::vector<Color>& colors);
/// A ball lit from the upper left.
Paint Spherical(const Tone& tone);

/// The line round a shape. None by default.
struct Stroke {
    Color color = kClear;
    double width = 0;
};

} // namespace art
