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

unsigned BigEndianWord(std::string_view bytes, std::size_t at)
{
    return ByteAt(bytes, at) << 24 | ByteAt(bytes, at + 1) << 16 | ByteAt(bytes, at + 2) << 8 | ByteAt(bytes, at + 3);
}

/// The stream's length in bytes as the encoder's "Xing" or "Info" frame at its start gives it, if it does. The tag
/// follows the first frame's header and side information.
std::optional<std::size_t> StatedStreamBytes(std::string_view stream)
{
    constexpr unsigned kHasFrames = 1;
    constexpr unsigned kHasBytes = 2;
    constexpr unsigned kMono = 3;
    const bool version1 = (ByteAt(stream, 1) >> 3 & 3) == 3;
    const bool mono = ByteAt(stream, 3) >> 6 == kMono;
    const std::size_t tag = 4 + (version1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
    const std::string_view name = stream.substr(std::min(tag, stream.size()), 4);
    if ((name != "Xing" && name != "Info") || tag + 16 > stream.size()) {
        return std::nullopt;
    }
    const unsigned flags = BigEndianWord(stream, tag + 4);
    if ((flags & kHasBytes) == 0) {
        return std::nullopt;
    }
    return BigEndianWord(stream, tag + ((flags & kHasFrames) != 0 ? 12 : 8));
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
    // The decoder complains of a stream more than 1% off what its start says, as a cut at a frame's end would be.
    const std::size_t stream = at - start;
    const std::optional<std::size_t> stated = StatedStreamBytes(bytes.substr(start, stream));
    return !stated || (std::max(*stated, stream) - std::min(*stated, stream)) * 100 <= stream;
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
