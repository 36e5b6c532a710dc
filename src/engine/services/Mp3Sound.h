#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An MP3 file decoded whole: its samples as 16-bit PCM in a WAV file held in memory, which SDL_mixer reads without
/// a word.
struct Mp3Sound {
    std::string wave;
    long rate = 0;
    int channels = 0;
    std::size_t frames = 0;

    std::chrono::nanoseconds Length() const;
};

/// The file's sound, through libmpg123 with its printing switched off; none when the decoder would have complained
/// of it, decodes nothing from it, or the encoder's own check of the music shows it damaged.
std::optional<Mp3Sound> DecodeMp3(std::string_view bytes);

} // namespace engine
