#pragma once

#include "kit/Drawing.h"

#include <array>
#include <optional>

namespace art {

/// Shapes the way *to* a key.
enum class Ease { Linear, Step, In, Out, InOut, Back, Anticipate, Elastic, Bounce };

struct Key {
    double time;
    double value;
    Ease ease = Ease::Linear;
};
using Keys = std::vector<Key>;

/// One moving picture, or a pivot, with its children. Every operation returns a changed copy.
/// The origin is the node's position, y is up and rotation clockwise. Keys work on top of `At`, `Sized` and `Turned`,
/// and keys given for a channel that already has some are added to them, so moves can be chained in time.
class Track {
public:
    enum Channel { kX, kY, kScaleX, kScaleY, kRotation, kOpacity, kChannelCount };

    Track() = default;
    Track(Drawing picture) : m_picture(std::move(picture)) {}

    [[nodiscard]] Track At(double x, double y) const;
    [[nodiscard]] Track Sized(double scale) const;
    [[nodiscard]] Track Turned(double degrees) const;
    /// The point of the picture, 0 to 1 from its lower left, that is placed and turned about.
    [[nodiscard]] Track Anchor(double x, double y) const;
    [[nodiscard]] Track Additive() const;
    [[nodiscard]] Track Tint(Color color) const;
    /// Children are drawn over it and share its motion and opacity.
    [[nodiscard]] Track With(const std::vector<Track>& children) const;
    /// Hidden for so long, and everything so far, its children too, happens that much later.
    [[nodiscard]] Track Delayed(double seconds) const;

    [[nodiscard]] Track X(const Keys& keys) const { return Keyed(kX, keys); }
    [[nodiscard]] Track Y(const Keys& keys) const { return Keyed(kY, keys); }
    [[nodiscard]] Track ScaleX(const Keys& keys) const { return Keyed(kScaleX, keys); }
    [[nodiscard]] Track ScaleY(const Keys& keys) const { return Keyed(kScaleY, keys); }
    [[nodiscard]] Track Scale(const Keys& keys) const { return ScaleX(keys).ScaleY(keys); }
    [[nodiscard]] Track Rotation(const Keys& keys) const { return Keyed(kRotation, keys); }
    [[nodiscard]] Track Opacity(const Keys& keys) const { return Keyed(kOpacity, keys); }

    // Moves that happen once.
    [[nodiscard]] Track Pop(double start = 0, double length = 0.35) const;
    /// Swells, then shrinks to nothing.
    [[nodiscard]] Track Vanish(double start, double length = 0.25) const;
    [[nodiscard]] Track FadeIn(double start = 0, double length = 0.2) const;
    [[nodiscard]] Track FadeOut(double start, double length = 0.2) const;
    [[nodiscard]] Track ShowBetween(double start, double end) const;
    /// From one offset to another.
    [[nodiscard]] Track Fly(double fromX, double fromY, double toX, double toY, double start, double length,
                            Ease ease = Ease::InOut) const;
    [[nodiscard]] Track Shake(double start, double length, double degrees = 8) const;
    [[nodiscard]] Track Squash(double start, double length = 0.4) const;
    [[nodiscard]] Track Hop(double start, double length, double height) const;

    // Moves that go on for the whole movement. The period is adjusted so that a loop has no seam.
    /// A negative number turns anticlockwise.
    [[nodiscard]] Track Spin(double turns = 1) const;
    [[nodiscard]] Track Bob(double height = 6, double period = 1.6) const;
    [[nodiscard]] Track Pulse(double amount = 0.06, double period = 1) const;
    [[nodiscard]] Track Wobble(double degrees = 6, double period = 1) const;
    [[nodiscard]] Track Blink(double lowest = 0.3, double period = 1) const;
    /// Beating wings, seen from above.
    [[nodiscard]] Track Flap(double period = 0.25) const;
    /// Breathes and bobs, as a character at rest does.
    [[nodiscard]] Track Idle() const;
    /// Repeats `shape`, whose times run from 0 to 1.
    [[nodiscard]] Track Cycle(Channel channel, const Keys& shape, double period) const;

    /// The finished keys of a channel in a movement of that length; none if it stays neutral.
    Keys KeysOf(Channel channel, double length) const;

private:
    friend class ExportWriter;

    struct Curve {
        Keys keys;
        /// Set if the keys repeat.
        std::optional<double> period;
    };

    Track Keyed(Channel channel, const Keys& keys) const;
    void Shift(double seconds);

    std::optional<Drawing> m_picture;
    std::array<double, kChannelCount> m_rest{0, 0, 1, 1, 0, 1};
    std::array<Curve, kChannelCount> m_curves;
    std::array<double, 2> m_anchor{0.5, 0.5};
    bool m_bAdditive = false;
    Color m_tint;
    std::vector<Track> m_vecChildren;
};

/// A pivot that moves several tracks as one.
Track Group(const std::vector<Track>& children);

struct Movement {
    std::string name;
    double length;
    bool loop;
    std::vector<Track> tracks;

    [[nodiscard]] Movement Named(std::string newName) const;
};

/// A movement that completes, and one that loops. Tracks draw in order.
Movement Once(double length, std::vector<Track> tracks);
Movement Loop(double length, std::vector<Track> tracks);

/// The movements of an export by their numbers. A number that nothing plays gets an empty one.
std::vector<Movement> ByNumber(const std::vector<std::pair<std::size_t, Movement>>& numbered);

} // namespace art
