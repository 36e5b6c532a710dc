#pragma once

#include "kit/Paint.h"

#include <memory>
#include <string>
#include <vector>

namespace art {

struct SvgNode;

/// An immutable vector picture with a size, cheap to copy. Every operation returns a new drawing.
/// Positions are the game's: from the lower left corner, y up, and they place a child's centre.
class Drawing {
public:
    /// A transparent canvas.
    explicit Drawing(double width = 0, double height = 0);
    Drawing(double width, double height, SvgNode node);
    /// A drawing that fails whichever picture it becomes part of.
    static Drawing Failure(std::string reason);

    double Width() const { return m_fWidth; }
    double Height() const { return m_fHeight; }
    const SvgNode& Node() const { return *m_pNode; }

    /// With `child` on top, centred at (x, y).
    [[nodiscard]] Drawing At(double x, double y, const Drawing& child) const;
    /// With `child` on top, (dx, dy) from the centre.
    [[nodiscard]] Drawing With(const Drawing& child, double dx = 0, double dy = 0) const;
    /// With `child` on top, centred across, at height y.
    [[nodiscard]] Drawing AtHeight(double y, const Drawing& child) const;
    /// With `child` underneath, (dx, dy) from the centre.
    [[nodiscard]] Drawing Over(const Drawing& child, double dx = 0, double dy = 0) const;
    /// `At` in place, for loops.
    void Put(double x, double y, const Drawing& child);

    /// Unscaled, in the middle of a canvas of another size.
    [[nodiscard]] Drawing On(double width, double height) const;
    /// Scaled up or down, keeping its proportions, to fit a canvas of that size.
    [[nodiscard]] Drawing Fit(double width, double height) const;
    [[nodiscard]] Drawing Fit(double size) const { return Fit(size, size); }
    /// Scaled down if it is larger than that.
    [[nodiscard]] Drawing Within(double width, double height) const;
    [[nodiscard]] Drawing Scaled(double factor) const { return Scaled(factor, factor); }
    /// A negative factor mirrors.
    [[nodiscard]] Drawing Scaled(double across, double up) const;
    [[nodiscard]] Drawing Flipped() const { return Scaled(-1, 1); }
    /// Clockwise; the canvas stays as it is.
    [[nodiscard]] Drawing Rotated(double degrees) const;
    /// Only what lies inside the canvas.
    [[nodiscard]] Drawing Cropped() const;
    /// Only what lies under `shape`, which is centred on it.
    [[nodiscard]] Drawing Masked(const Drawing& shape) const;

    [[nodiscard]] Drawing Faded(double opacity) const;
    [[nodiscard]] Drawing Grey() const;
    /// Brightness multiplied.
    [[nodiscard]] Drawing Dimmed(double factor) const;
    /// Mixed with a flat colour; a share of 1 leaves a silhouette.
    [[nodiscard]] Drawing Tinted(Color color, double share = 1) const;
    /// Its light and shade kept, in the colours of `tone`.
    [[nodiscard]] Drawing Recolored(const Tone& tone) const;
    [[nodiscard]] Drawing HueShifted(double degrees) const;

    /// These four widen the canvas on every side by what they add.
    [[nodiscard]] Drawing Blurred(double radius) const;
    [[nodiscard]] Drawing Shadow(double drop = 4) const;
    [[nodiscard]] Drawing Glow(Color color = kSunlight, double radius = 10) const;
    [[nodiscard]] Drawing Outlined(Color color = kWhite, double width = 3) const;

private:
    Drawing Wrapped(const std::string& attributes, std::string definition = {}, double magnification = 1) const;
    Drawing Filtered(const std::string& primitives, double margin = 0) const;
    Drawing Moved(double x, double y) const;

    double m_fWidth;
    double m_fHeight;
    std::shared_ptr<const SvgNode> m_pNode;
};

/// Side by side or top to bottom, centred; the canvas is just large enough.
Drawing Row(const std::vector<Drawing>& items, double gap = 8);
Drawing Column(const std::vector<Drawing>& items, double gap = 8);
/// Rows of `columns` items, a short last row centred.
Drawing Grid(const std::vector<Drawing>& items, std::size_t columns, double gap = 8);
/// Centred on one another, the first at the back, on a canvas that holds them all.
Drawing Stack(const std::vector<Drawing>& items);

} // namespace art
