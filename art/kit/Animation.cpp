/*
 * Collects motion as lists of keys, one list for each channel of a track, and turns them into
 * finished keys when the length of the movement is known. A channel holds either one-time keys or
 * one repeating shape; Keyed and Cycle wrap the track in a new pivot where a call would mix them.
 * The named moves are presets built on those two. Rest values stay apart from the keys until
 * KeysOf joins them. Once, Loop and ByNumber bundle tracks into movements.
 */
#include "kit/Animation.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

/// A period longer than any movement: one cycle fills it.
constexpr double kWholeMovement = 1e6;

// Ends on the value it began with, so repeated cycles join without a jump.
Keys Swing(double from, double to)
{
    return {{0, from}, {0.5, to, Ease::InOut}, {1, from, Ease::InOut}};
}

// These channels are factors, neutral at 1; position and rotation are offsets, neutral at 0.
bool Multiplies(Track::Channel channel)
{
    return channel == Track::kScaleX || channel == Track::kScaleY || channel == Track::kOpacity;
}

Keys Repeated(const Keys& shape, double period, double length)
{
    // Rounds to whole cycles and stretches them to fill the length, so the last one ends exactly
    // with the movement. A length of 5 with a period of 1.6 gives 3.125, so 3 cycles of about 1.67
    // each. kWholeMovement rounds to 0 and is raised to 1.
    const int cycles = std::max(1, static_cast<int>(std::lround(length / period)));
    Keys keys;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (const Key& key : shape) {
            keys.push_back({(cycle + key.time) * length / cycles, key.value, key.ease});
        }
    }
    return keys;
}

} // namespace

// Replaces the earlier position instead of adding to it, so the last call wins.
Track Track::At(double x, double y) const
{
    Track track = *this;
    track.m_rest[kX] = x;
    track.m_rest[kY] = y;
    return track;
}

Track Track::Sized(double scale) const
{
    Track track = *this;
    track.m_rest[kScaleX] = scale;
    track.m_rest[kScaleY] = scale;
    return track;
}

Track Track::Turned(double degrees) const
{
    Track track = *this;
    track.m_rest[kRotation] = degrees;
    return track;
}

Track Track::Anchor(double x, double y) const
{
    Track track = *this;
    track.m_anchor = {x, y};
    return track;
}

Track Track::Additive() const
{
    Track track = *this;
    track.m_bAdditive = true;
    return track;
}

Track Track::Tint(Color color) const
{
    Track track = *this;
    track.m_tint = color;
    return track;
}

Track Track::With(const std::vector<Track>& children) const
{
    Track track = *this;
    // Appends, so children from earlier calls stay and are followed by the new ones.
    track.m_vecChildren.insert(track.m_vecChildren.end(), children.begin(), children.end());
    return track;
}

void Track::Shift(double seconds)
{
    for (Curve& curve : m_curves) {
        for (Key& key : curve.keys) {
            // Times of a repeating shape are fractions of a cycle, not seconds, so a delay must
            // not touch them.
            key.time += curve.period ? 0 : seconds;
        }
    }
    for (Track& child : m_vecChildren) {
        child.Shift(seconds);
    }
}

Track Track::Delayed(double seconds) const
{
    if (seconds <= 0) {
        return *this;
    }
    Track track = *this;
    track.Shift(seconds);
    // The hiding keys sit on a pivot of their own, so they cannot mix with opacity keys the track
    // already has. Step holds 0 until the delay is over.
    return Group({track}).Opacity({{0, 0}, {seconds, 1, Ease::Step}});
}

Track Track::Keyed(Channel channel, const Keys& keys) const
{
    if (m_curves[channel].period) {
        // A channel cannot both repeat and follow keys, so a pivot takes over the position and the new keys.
        return Group({At(0, 0)}).At(m_rest[kX], m_rest[kY]).Keyed(channel, keys);
    }
    Track track = *this;
    Keys& all = track.m_curves[channel].keys;
    all.insert(all.end(), keys.begin(), keys.end());
    // Keys may be added out of order. Those with equal times keep the order in which they were
    // added, so a later move takes over from an earlier one that ends at the same moment.
    std::ranges::stable_sort(all, {}, &Key::time);
    return track;
}

Track Track::Cycle(Channel channel, const Keys& shape, double period) const
{
    // Any keys, repeating or not, send the new shape to a pivot, so two cycles on one channel
    // combine instead of one replacing the other. The pivot has no curves yet, so the second call
    // goes straight through.
    if (!m_curves[channel].keys.empty()) {
        return Group({At(0, 0)}).At(m_rest[kX], m_rest[kY]).Cycle(channel, shape, period);
    }
    Track track = *this;
    track.m_curves[channel] = {shape, period};
    return track;
}

Keys Track::KeysOf(Channel channel, double length) const
{
    const Curve& curve = m_curves[channel];
    const double rest = m_rest[channel];
    if (curve.keys.empty()) {
        // Without keys, a rest value that differs from neutral still needs one key to be seen.
        return rest == (Multiplies(channel) ? 1 : 0) ? Keys{} : Keys{{0, rest}};
    }
    Keys keys = curve.period ? Repeated(curve.keys, *curve.period, length) : curve.keys;
    // Holds the first value from the start of the movement. This is why Pop with a later start
    // stays at scale 0 until then.
    if (keys.front().time > 0) {
        keys.insert(keys.begin(), {0, keys.front().value});
    }
    for (Key& key : keys) {
        // At(10, 0) with an X key of 5 gives 15, while Sized(0.5) with a scale key of 1.2 gives
        // 0.6.
        key.value = Multiplies(channel) ? key.value * rest : key.value + rest;
    }
    return keys;
}

Track Track::Pop(double start, double length) const
{
    return Scale({{start, 0}, {start + length, 1, Ease::Back}});
}

Track Track::Vanish(double start, double length) const
{
    return Scale({{start, 1}, {start + length * 0.35, 1.2, Ease::Out}, {start + length, 0, Ease::In}});
}

Track Track::FadeIn(double start, double length) const
{
    return Opacity({{start, 0}, {start + length, 1}});
}

Track Track::FadeOut(double start, double length) const
{
    return Opacity({{start, 1}, {start + length, 0}});
}

Track Track::ShowBetween(double start, double end) const
{
    // A start of 0 or less gets one visible key, as two keys would otherwise share time 0.
    const Keys shown = start > 0 ? Keys{{0, 0}, {start, 1, Ease::Step}} : Keys{{0, 1}};
    return Opacity(shown).Opacity({{end, 0, Ease::Step}});
}

Track Track::Fly(double fromX, double fromY, double toX, double toY, double start, double length, Ease ease) const
{
    return X({{start, fromX}, {start + length, toX, ease}}).Y({{start, fromY}, {start + length, toY, ease}});
}

Track Track::Shake(double start, double length, double degrees) const
{
    // A length of 0.4 gives 5 swings: -8, 8, -8, 8 and 0 with the default angle. The last is
    // forced to 0 so that the track comes back to rest.
    const int swings = std::max(3, static_cast<int>(length / 0.07));
    Keys keys{{start, 0}};
    for (int i = 1; i <= swings; ++i) {
        keys.push_back({start + length * i / swings, i == swings ? 0 : (i % 2 == 0 ? degrees : -degrees), Ease::InOut});
    }
    return Rotation(keys);
}

Track Track::Squash(double start, double length) const
{
    const auto keys = [=](double amount) {
        return Keys{{start, 1},
                    {start + length * 0.3, 1 + amount, Ease::Out},
                    {start + length * 0.6, 1 - amount * 0.6, Ease::InOut},
                    {start + length, 1, Ease::Back}};
    };
    // Opposite amounts make it wide while it is low: 1.16 by 0.84 first, then about 0.9 by 1.1.
    return ScaleX(keys(0.16)).ScaleY(keys(-0.16));
}

Track Track::Hop(double start, double length, double height) const
{
    return Y({{start, 0}, {start + length / 2, height, Ease::Out}, {start + length, 0, Ease::In}});
}

Track Track::Spin(double turns) const
{
    // Whole turns end at the angle they began with, so they loop without a jump.
    return Cycle(kRotation, {{0, 0}, {1, 360 * turns}}, kWholeMovement);
}

Track Track::Bob(double height, double period) const
{
    return Cycle(kY, Swing(0, height), period);
}

Track Track::Pulse(double amount, double period) const
{
    return Cycle(kScaleX, Swing(1, 1 + amount), period).Cycle(kScaleY, Swing(1, 1 + amount), period);
}

Track Track::Wobble(double degrees, double period) const
{
    return Cycle(kRotation, Swing(-degrees, degrees), period);
}

Track Track::Blink(double lowest, double period) const
{
    return Cycle(kOpacity, Swing(1, lowest), period);
}

Track Track::Flap(double period) const
{
    return Cycle(kScaleX, Swing(1, 0.4), period);
}

Track Track::Idle() const
{
    // All three share a period of 1.6, so the figure is widest and lowest at the start of a cycle,
    // and narrowest and highest halfway.
    return Cycle(kScaleX, Swing(1.015, 0.985), 1.6).Cycle(kScaleY, Swing(0.98, 1.025), 1.6).Bob(4);
}

Track Group(const std::vector<Track>& children)
{
    return Track().With(children);
}

Movement Movement::Named(std::string newName) const
{
    return {std::move(newName), length, loop, tracks};
}

Movement Once(double length, std::vector<Track> tracks)
{
    return {"", length, false, std::move(tracks)};
}

Movement Loop(double length, std::vector<Track> tracks)
{
    return {"", length, true, std::move(tracks)};
}

std::vector<Movement> ByNumber(const std::vector<std::pair<std::size_t, Movement>>& numbered)
{
    std::vector<Movement> movements;
    for (const auto& [number, movement] : numbered) {
        // Grows the list but never shrinks it, so numbers may come in any order. Numbers 0 and 3
        // give four movements, with empty ones of 0.1 seconds at 1 and 2. A repeated number keeps
        // the last movement.
        movements.resize(std::max(movements.size(), number + 1), Once(0.1, {}));
        movements[number] = movement;
    }
    return movements;
}

} // namespace art
