#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// The samples that an MP3 file decodes to, as its check found them.
struct Mp3Stream {
    long rate = 0;
    int channels = 0;
    /// Samples of each channel.
    std::uint64_t frames = 0;

    std::chrono::nanoseconds Length() const;
};

/// Whether libmpg123, with its printing switched off, takes the file without complaint, from its frames' headers: none
/// when the decoder would have complained of it or finds nothing in it, when the encoder's own check of the music
/// shows it damaged, or when a frame is not of layer III, of whose decoding alone the game knows that it keeps quiet.
std::optional<Mp3Stream> CheckMp3(std::string_view bytes);

/// A checked file's samples as 16-bit PCM in a WAV file held in memory, which SDL_mixer reads without a word.
std::optional<std::string> DecodeMp3(std::string_view bytes);

/// The same WAV file, decoded only as far as it is read, so that a long track costs neither the time to decode it
/// whole nor the memory of its samples. Reading it again from an earlier place decodes again from the start.
class Mp3WaveReader {
public:
    Mp3WaveReader(std::string bytes, const Mp3Stream& stream);
    Mp3WaveReader(const Mp3WaveReader&) = delete;
    Mp3WaveReader& operator=(const Mp3WaveReader&) = delete;
    ~Mp3WaveReader();

    std::uint64_t Size() const;
    /// Fills `into` with the bytes from `at` on; fewer only at the end.
    std::size_t Read(std::uint64_t at, std::span<char> into);

private:
    struct Decoder;

    std::size_t ReadSamples(std::span<char> into);

    std::string m_strBytes;
    std::string m_strHeader;
    std::unique_ptr<Decoder> m_pDecoder;
    std::uint64_t m_nDataBytes;
    /// How far into the samples the decoder is.
    std::uint64_t m_nDecoded = 0;
};

} // namespace engine
