#include "engine/services/Mp3Length.h"

#include <algorithm>
#include <array>
#include <optional>

namespace engine {
namespace {

struct Frame {
    std::size_t bytes;
    std::chrono::nanoseconds length;
};

unsigned ByteAt(std::string_view bytes, std::size_t index)
{
    return static_cast<unsigned char>(bytes[index]);
}

std::size_t LeadingTagSize(std::string_view bytes)
{
    constexpr std::size_t kHeaderSize = 10;
    if (bytes.size() < kHeaderSize || !bytes.starts_with("ID3"))
        return 0;
    std::size_t size = 0;
    for (std::size_t i = 6; i < kHeaderSize; ++i)
        size = size << 7 | (ByteAt(bytes, i) & 0x7f);
    return kHeaderSize + size;
}

std::optional<Frame> FrameAt(std::string_view bytes, std::size_t at)
{
    constexpr std::array<long, 16> kVersion1Kbits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    constexpr std::array<long, 16> kVersion2Kbits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    constexpr std::array<long, 4> kVersion1Rates{44100, 48000, 32000};
    constexpr std::array<long, 4> kRateDivisors{4, 0, 2, 1};

    // Eleven set bits, then the version and "layer III".
    if (at + 4 > bytes.size() || ByteAt(bytes, at) != 0xff || (ByteAt(bytes, at + 1) & 0xe6) != 0xe2)
        return std::nullopt;
    const long divisor = kRateDivisors[ByteAt(bytes, at + 1) >> 3 & 3];
    const unsigned fields = ByteAt(bytes, at + 2);
    const long kbits = (divisor == 1 ? kVersion1Kbits : kVersion2Kbits)[fields >> 4];
    const long rate = divisor ? kVersion1Rates[fields >> 2 & 3] / divisor : 0;
    if (kbits == 0 || rate == 0)
        return std::nullopt;

    const long samples = divisor == 1 ? 1152 : 576;
    const long padding = fields >> 1 & 1;
    return Frame{static_cast<std::size_t>(samples * kbits * 125 / rate + padding),
                 std::chrono::nanoseconds(std::chrono::seconds(samples)) / rate};
}

/// The bytes from `at` as one number, the first the highest; those beyond the end count as none.
unsigned BigEndian(std::string_view bytes, std::size_t at, std::size_t length)
{
    unsigned value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), length))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// What the encoder's "Xing" or "Info" frame, the stream's first, says of the stream. Its tag follows the frame's
/// header and side information, then its flags and the fields that they announce; LAME's own tag comes after them.
struct StreamTag {
    std::optional<std::size_t> bytes;
    std::size_t encoderTag;
};

std::optional<StreamTag> TagOf(std::string_view stream)
{
    constexpr unsigned kMono = 3;
    constexpr std::size_t kStatedBytes = 1;
    // The count of frames, the stream's bytes, an index and a quality, each there if its flag is set.
    constexpr std::array<std::size_t, 4> kFieldSizes{4, 4, 100, 4};
    const bool version1 = (ByteAt(stream, 1) >> 3 & 3) == 3;
    const bool mono = ByteAt(stream, 3) >> 6 == kMono;
    const std::size_t at = 4 + (version1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
    const std::string_view name = stream.substr(std::min(at, stream.size()), 4);
    if (name != "Xing" && name != "Info") {
        return std::nullopt;
    }
    const unsigned flags = BigEndian(stream, at + 4, 4);
    StreamTag tag{std::nullopt, at + 8};
    for (std::size_t field = 0; field < kFieldSizes.size(); ++field) {
        if ((flags >> field & 1) != 0) {
            if (field == kStatedBytes)
                tag.bytes = BigEndian(stream, tag.encoderTag, 4);
            tag.encoderTag += kFieldSizes[field];
        }
    }
    return tag;
}

/// CRC-16 with the polynomial 0x8005, bits reversed, as the LAME tag's checks are.
unsigned Crc16(std::string_view bytes)
{
    static const std::array<unsigned, 256> kTable = [] {
        std::array<unsigned, 256> table{};
        for (unsigned value = 0; value < table.size(); ++value) {
            unsigned crc = value;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) != 0 ? crc >> 1 ^ 0xa001 : crc >> 1;
            table[value] = crc;
        }
        return table;
    }();
    unsigned crc = 0;
    for (const char byte : bytes)
        crc = crc >> 8 ^ kTable[(crc ^ static_cast<unsigned char>(byte)) & 0xff];
    return crc;
}

/// Whether the stream is the length that its tag states, within the 1% that the decoder lets pass; and, where the
/// encoder added its own tag (whose check shows it whole), whether the frames after the first still give the check of
/// the music that it wrote down.
bool MatchesItsTag(std::string_view stream, std::size_t firstFrame)
{
    constexpr std::size_t kChecksAt = 32;
    constexpr std::size_t kEncoderTagBytes = 36;
    const std::optional<StreamTag> tag = TagOf(stream);
    if (!tag) {
        return true;
    }
    if (const std::optional<std::size_t> stated = tag->bytes;
        stated && (std::max(*stated, stream.size()) - std::min(*stated, stream.size())) * 100 > stream.size()) {
        return false;
    }
    const std::size_t checks = tag->encoderTag + kChecksAt;
    const bool checked = tag->encoderTag + kEncoderTagBytes <= firstFrame &&
                         Crc16(stream.substr(0, checks + 2)) == BigEndian(stream, checks + 2, 2);
    return !checked || Crc16(stream.substr(firstFrame)) == BigEndian(stream, checks, 2);
}

} // namespace

bool Mp3IsWhole(std::string_view bytes)
{
    constexpr std::size_t kClosingTagSize = 128;
    const std::size_t start = LeadingTagSize(bytes);
    std::size_t at = start;
    // NOLINTBEGIN(bugprone-unchecked-optional-access): as in Mp3Length.
    while (const auto frame = FrameAt(bytes, at)) {
        at += frame->bytes;
    }
    // NOLINTEND(bugprone-unchecked-optional-access)
    const std::string_view rest = bytes.substr(std::min(at, bytes.size()));
    const bool ends =
        at <= bytes.size() && (rest.empty() || (rest.size() == kClosingTagSize && rest.starts_with("TAG")));
    if (!ends || at == start) {
        return false;
    }
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the loop above found a frame at the start.
    return MatchesItsTag(bytes.substr(start, at - start), FrameAt(bytes, start)->bytes);
}

std::chrono::nanoseconds Mp3Length(std::string_view bytes)
{
    std::chrono::nanoseconds length{0};
    std::size_t at = LeadingTagSize(bytes);
    // NOLINTBEGIN(bugprone-unchecked-optional-access): the loop's condition checks the frame, which this
    // checker does not follow into a loop's body.
    while (const auto frame = FrameAt(bytes, at)) {
        length += frame->length;
        at += frame->bytes;
    }
    // NOLINTEND(bugprone-unchecked-optional-access)
    return length;
}

} // namespace engine
