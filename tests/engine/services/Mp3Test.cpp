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

} // namespace
} // namespace engine
