#include "engine/services/Mp3.h"

#include <gmock/gmock.h>

#include <fstream>

namespace engine {
namespace {

std::string ReadBaked(const std::string& name)
{
    std::ifstream file(std::string(GLIMMIX_RESOURCES_DIR "/sound/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A track is read as SDL_mixer reads it: in pieces that need not end on a sample, and again from its start as it
// loops, or from anywhere before the place that it reached.
TEST(Mp3WaveReader, ReadsInPiecesWhatTheWholeDecodingGives)
{
    const std::string bytes = ReadBaked("win.mp3");
    const std::optional<Mp3Stream> stream = CheckMp3(bytes);
    ASSERT_TRUE(stream);
    const std::optional<std::string> whole = DecodeMp3(bytes);
    ASSERT_TRUE(whole);
    Mp3WaveReader reader{bytes, *stream};
    ASSERT_EQ(reader.Size(), whole->size());
    EXPECT_EQ(whole->size(), 44 + stream->frames * static_cast<std::uint64_t>(stream->channels) * 2);
    EXPECT_NE(whole->find_first_not_of('\0', 44), std::string::npos);

    const auto readFrom = [&](std::uint64_t at, std::size_t piece) {
        std::string read;
        std::string buffer(piece, '\0');
        while (const std::size_t got = reader.Read(at + read.size(), buffer))
            read.append(buffer, 0, got);
        return read;
    };
    EXPECT_TRUE(readFrom(0, 4093) == *whole);
    EXPECT_TRUE(readFrom(0, 65536) == *whole);
    const std::uint64_t middle = whole->size() / 2 + 1;
    EXPECT_TRUE(readFrom(middle, 1000) == whole->substr(middle));
    EXPECT_TRUE(readFrom(10, 7) == whole->substr(10));
    std::string past(16, 'x');
    EXPECT_EQ(reader.Read(whole->size(), past), 0u);
}

/// CRC-16 of the encoder's tag: the polynomial 0x8005, bits reversed.
unsigned TagCheck(std::string_view bytes)
{
    unsigned crc = 0;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) != 0 ? crc >> 1 ^ 0xa001 : crc >> 1;
    }
    return crc;
}

// An encoder's output of no samples is its tag's frame alone; cut a few bytes short, its stated length is still
// within the 1% that passes, and its tag's own check still holds, but the frame that the header promises is not there.
TEST(Mp3, AStreamCutInsideItsOnlyFrameIsRefusedWithoutThrowing)
{
    constexpr std::size_t kFrameBytes = 417;
    constexpr std::size_t kFramesAt = 44;
    constexpr std::size_t kBytesAt = 48;
    constexpr std::size_t kTagCheckAt = 190;
    std::string frame = ReadBaked("win.mp3").substr(0, kFrameBytes);
    ASSERT_EQ(frame.substr(36, 4), "Info");
    const auto put = [&frame](std::size_t at, unsigned value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            frame[at + i] = static_cast<char>(value >> (8 * (bytes - 1 - i)) & 0xff);
    };
    put(kFramesAt, 1, 4);
    put(kBytesAt, kFrameBytes, 4);
    put(kTagCheckAt, TagCheck(frame.substr(0, kTagCheckAt)), 2);
    for (const std::size_t cut : {1, 4}) {
        const std::string shorter = frame.substr(0, kFrameBytes - cut);
        EXPECT_NO_THROW(EXPECT_FALSE(CheckMp3(shorter)) << cut) << cut;
        EXPECT_NO_THROW(EXPECT_FALSE(DecodeMp3(shorter)) << cut) << cut;
    }
}

} // namespace
} // namespace engine
