#pragma once

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

/// Pictures whose headers claim far more than an avatar: the side that they claim.
inline constexpr std::uint32_t kClaimedSide = 8192;

/// The chunk that a PNG's bytes hold under the name, framed as the format frames it: length, name, data, check. The
/// check is the right one unless it is given.
inline std::string PngChunk(std::string_view name, std::string_view data, std::optional<std::uint32_t> check = {})
{
    const std::string named = std::string(name).append(data);
    const auto right = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(named.data()), static_cast<uInt>(named.size())));
    std::string chunk;
    for (const std::uint32_t word : {static_cast<std::uint32_t>(data.size()), 0u, check.value_or(right)}) {
        for (const int shift : {24, 16, 8, 0})
            chunk += static_cast<char>(word >> shift & 0xff);
    }
    return chunk.substr(0, 4).append(named).append(chunk.substr(8));
}

/// A PNG's signature and header: the size, then the bits of a sample, the kind of colour and whether rows are
/// interlaced.
inline std::string PngHeader(std::uint32_t width, std::uint32_t height, int depth, int colour, int interlace = 0)
{
    std::string header;
    for (const std::uint32_t side : {width, height}) {
        for (const int shift : {24, 16, 8, 0})
            header += static_cast<char>(side >> shift & 0xff);
    }
    header += {static_cast<char>(depth), static_cast<char>(colour), '\0', '\0', static_cast<char>(interlace)};
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header);
}

/// 45 bytes: a header of 8-bit colour with transparency at the claimed size, and the end at once.
inline std::string LyingPng()
{
    constexpr int kRgba = 6;
    return PngHeader(kClaimedSide, kClaimedSide, 8, kRgba) + PngChunk("IEND", "");
}

/// A compression bomb that really holds every pixel that it claims: rows of one-bit grey, filtered as nothing, deflate
/// to a few kilobytes.
inline std::string PngBomb()
{
    constexpr int kGrey = 0;
    const std::string rows(std::size_t{kClaimedSide} * (1 + kClaimedSide / 8), '\0');
    std::string deflated(compressBound(static_cast<uLong>(rows.size())), '\0');
    uLongf deflatedSize = deflated.size();
    compress2(reinterpret_cast<Bytef*>(deflated.data()), &deflatedSize, reinterpret_cast<const Bytef*>(rows.data()),
              static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION);
    deflated.resize(deflatedSize);
    return PngHeader(kClaimedSide, kClaimedSide, 1, kGrey) + PngChunk("IDAT", deflated) + PngChunk("IEND", "");
}

/// The game's photo with a frame header that claims the side, far more than its scans hold; libjpeg makes grey of the
/// rest and decodes it whole.
inline std::string LargeJpeg()
{
    std::ifstream file(GLIMMIX_RESOURCES_DIR "/water_normal.jpg", std::ios::binary);
    std::string jpeg{std::istreambuf_iterator<char>(file), {}};
    const std::size_t baseline = jpeg.find("\xff\xc0");
    const std::size_t frame = baseline != std::string::npos ? baseline : jpeg.find("\xff\xc2");
    if (frame != std::string::npos) {
        // Height, then width, after the marker, the frame's length and the sample's precision.
        jpeg.replace(frame + 5, 4,
                     {static_cast<char>(kClaimedSide >> 8), '\0', static_cast<char>(kClaimedSide >> 8), '\0'});
    }
    return jpeg;
}
