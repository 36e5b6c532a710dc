/*
 * Compresses text behind a length header and restores it. The stored length only sizes the output
 * buffer; zlib's result decides whether unpacking succeeds.
 */
#include "data/xml/PackedXml.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t kLengthBytes = 4;
constexpr std::size_t kBitsPerByte = 8;
constexpr std::size_t kBestDeflateRatio = 1032;

// Needs at least four bytes. Byte i is shifted by 8 x i, so 1, 2, 0, 0 reads as 1 + 2 x 256 = 513.
// The unsigned cast keeps bytes above 127 from being sign-extended.
std::size_t StoredLength(std::string_view packed)
{
    std::size_t length = 0;
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        length |= std::size_t{static_cast<std::uint8_t>(packed[i])} << (i * kBitsPerByte);
    return length;
}

} // namespace

std::string PackXml(std::string_view text)
{
    uLongf size = compressBound(text.size());
    std::string packed(kLengthBytes + size, '\0');
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        packed[i] = static_cast<char>(text.size() >> (i * kBitsPerByte));
    compress(reinterpret_cast<Bytef*>(packed.data() + kLengthBytes), &size, reinterpret_cast<const Bytef*>(text.data()),
             text.size());
    // compress has replaced the worst-case size with the count of bytes it wrote, so the unused
    // tail is cut off.
    packed.resize(kLengthBytes + size);
    return packed;
}

std::optional<std::string> UnpackXml(std::string_view packed)
{
    if (packed.size() <= kLengthBytes)
        return std::nullopt;
    const std::string_view stream = packed.substr(kLengthBytes);

    // A damaged length must not make us ask for gigabytes that the stream could never fill.
    uLongf size = std::min(StoredLength(packed), stream.size() * kBestDeflateRatio);
    std::string text(size, '\0');
    const int result = uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                                  reinterpret_cast<const Bytef*>(stream.data()), stream.size());
    if (result != Z_OK)
        return std::nullopt;
    text.resize(size);
    return text;
}
