#include "engine/services/Mp3Length.h"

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

} // namespace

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
