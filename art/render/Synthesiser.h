#pragma once

#include "kit/Sound.h"

namespace art {

inline constexpr int kSampleRate = 44100;

/// Left and right in turn.
using Samples = std::vector<float>;

/// Plays a sound and brings it to the common loudness, short of clipping. Throws if it is silent.
Samples Synthesise(const Sound& sound);
/// Tagged with its exact length, so that a player can loop it without a gap.
std::string EncodeMp3(const Samples& samples);

} // namespace art
