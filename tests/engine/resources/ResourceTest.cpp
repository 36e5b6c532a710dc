#include "engine/EngineTest.h"
#include "engine/render/SdlImage.h"
#include "engine/render/Shader.h"
#include "support/LargePictures.h"
#include "support/PeakMemory.h"
#include "support/PrintedLog.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <span>
#include <tuple>

#include <png.h>

// libjpeg's header needs FILE declared before it.
#include <jpeglib.h>

#include <SDL_image.h>

using namespace engine;

namespace {

using ResourceTest = EngineTest;

TEST_F(ResourceTest, AMissingOrBrokenFileIsLoggedOnceAndDrawsNothing)
{
    WritePicture("red.png", 200, 200, colors::kRed);
    const std::pair<std::string, std::function<void(const std::string&)>> kinds[] = {
        {".png", [](const std::string& path) { Root().Add<Sprite>(path); }},
        {".fnt", [](const std::string& path) { Root().Add<BitmapLabel>(path, "A"); }},
        {".ttf", [](const std::string& path) { Root().Add<TtfLabel>(path, 20, "A"); }},
        {".atlas", [](const std::string& path) { EXPECT_FALSE(LoadAtlas(path)); }},
        {".plist", [](const std::string& path) { Root().Add<Particles>(path); }},
        {".json", [](const std::string& path) { Root().Add<Armature>(path).Play(0); }},
        {".fsh", [](const std::string& path) { Root().Add<Sprite>("red.png").SetShader(Shader::FromFile(path)); }},
    };
    const std::string cutPicture = GetFiles().Read("red.png")->substr(0, 60);
    const std::pair<std::string, std::string> contents[] = {
        {"empty", " "}, {"cut", cutPicture}, {"odd", R"({"movements": [{"tracks": [{"parent": 3}]}]})"}};
    for (const auto& [extension, use] : kinds) {
        std::vector<std::string> paths{"missing" + extension};
        for (const auto& [name, bytes] : contents) {
            Write(paths.emplace_back(name + extension), bytes);
        }
        for (const std::string& path : paths) {
            use(path);
            use(path);
            Step();
            EXPECT_EQ(director.Capture().At(2, kSide - 2), colors::kBlack) << path;
            EXPECT_THAT(std::exchange(errors.lines, {}), ElementsAre(HasSubstr(path)));
            Root().RemoveAllChildren();
        }
    }
}

TEST_F(ResourceTest, WhatTheDecodersSayOfADamagedPictureGoesThroughTheLogAlone)
{
    WritePicture("red.png", 40, 30, colors::kRed, colors::kBlue);
    const std::string whole = Bytes("red.png");
    constexpr std::size_t kAfterHeader = 33;
    const std::size_t pixels = whole.find("IDAT") + 4;
    const auto damaged = [&whole](std::size_t at) {
        std::string bytes = whole;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
        return bytes;
    };
    std::ifstream jpeg(GLIMMIX_RESOURCES_DIR "/water_normal.jpg", std::ios::binary);
    const std::string photo{std::istreambuf_iterator<char>(jpeg), {}};
    ASSERT_FALSE(photo.empty());

    // A damaged PNG is refused and the log tells why; libjpeg is told to keep quiet, and makes what it can of a photo.
    constexpr const char* kRefused = "warning: A PNG picture cannot be decoded: ";
    const std::tuple<const char*, std::string, bool, const char*> cases[] = {
        {"cut in half, as a reply that stopped early", whole.substr(0, whole.size() / 2), false, kRefused},
        {"cut after its header", whole.substr(0, kAfterHeader + 12), false, kRefused},
        {"pixels damaged", damaged(pixels + 2), false, kRefused},
        {"pixels' check damaged", damaged(whole.find("IEND") - 6), false, kRefused},
        {"a time whose check is wrong",
         whole.substr(0, kAfterHeader) + PngChunk("tIME", std::string_view("\x07\xea\x0c\x1f\x0d\x2d\x00", 7), 0) +
             whole.substr(kAfterHeader),
         true, "warning: A PNG picture: tIME: CRC error"},
        {"a photo cut in half", photo.substr(0, photo.size() / 2), true, ""},
        {"a photo damaged", std::string(photo).replace(photo.size() / 2, 64, 64, 'x'), true, ""},
    };
    for (const auto& [damage, bytes, shown, told] : cases) {
        const PrintedLog log;
        testing::internal::CaptureStderr();
        const Picture picture = Picture::FromBytes(bytes);
        const std::string printed = testing::internal::GetCapturedStderr();

        EXPECT_EQ(picture.IsEmpty(), !shown) << damage;
        EXPECT_EQ(printed, log.printed) << damage;
        EXPECT_THAT(log.printed, HasSubstr(told)) << damage;
    }
    EXPECT_THAT(errors.lines, IsEmpty());
}

/// The shortest time of a few runs, in milliseconds: the others waited for something else.
double FastestMilliseconds(const std::function<void()>& work)
{
    // A few runs, and more until a quarter of a second has gone, so that on a busy machine one of them
    // runs undisturbed.
    constexpr int kFewestRuns = 5;
    constexpr int kMostRuns = 200;
    constexpr double kEnoughMilliseconds = 250;
    double fastest = 1e9;
    double spent = 0;
    for (int run = 0; run < kMostRuns && (run < kFewestRuns || spent < kEnoughMilliseconds); ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        fastest = std::min(fastest, milliseconds);
        spent += milliseconds;
    }
    return fastest;
}

TEST_F(ResourceTest, APictureCostsTheRowsItsDataHoldsAndADownloadFarLargerThanAnAvatarIsRefusedByItsHeader)
{
    constexpr double kClaimedMiB = double{kClaimedSide} * kClaimedSide * sizeof(Color) / (1024 * 1024);
    const std::string lying = LyingPng();
    ASSERT_EQ(lying.size(), 45);
    const std::string bomb = PngBomb();
    const std::string largeJpeg = LargeJpeg();
    ASSERT_EQ(Image::Measure(largeJpeg), Size(kClaimedSide, kClaimedSide));

    WritePicture("avatar.png", 61, 61, colors::kRed, colors::kBlue);
    const std::string avatar = Bytes("avatar.png");
    const double avatarMilliseconds = FastestMilliseconds([&avatar] { Picture::FromBytes(avatar); });
    ASSERT_EQ(Picture::FromBytes(avatar).GetSize(), Size(61, 61));

    const struct {
        const char* name;
        std::function<bool()> decode;
    } refused[] = {
        {"a lying header, as a game file", [&lying] { return Image::Decode(lying).IsEmpty(); }},
        {"a lying header, downloaded", [&lying] { return Picture::FromBytes(lying).IsEmpty(); }},
        {"a compression bomb, downloaded", [&bomb] { return Picture::FromBytes(bomb).IsEmpty(); }},
        {"a large JPEG, downloaded", [&largeJpeg] { return Picture::FromBytes(largeJpeg).IsEmpty(); }},
    };
    std::printf("a valid %zu-byte avatar of 61 x 61: %.4f ms\n", avatar.size(), avatarMilliseconds);
    for (const auto& [name, decode] : refused) {
        bool wasRefused = false;
        const double grewMiB = PeakGrowthMiB([&] { wasRefused = decode(); });
        const double milliseconds = FastestMilliseconds([&decode] { decode(); });
        std::printf("%s: %.4f ms, peak +%.1f MiB\n", name, milliseconds, grewMiB);
        EXPECT_TRUE(wasRefused) << name;
        EXPECT_LE(milliseconds, avatarMilliseconds) << name;
        EXPECT_LT(grewMiB, kClaimedMiB / 16) << name;
    }
    // The bomb is a whole picture all the same, which a game file, with its larger limit, may be.
    const Image whole = Image::Decode(bomb);
    EXPECT_EQ(Size(whole.width, whole.height), Size(kClaimedSide, kClaimedSide));
    EXPECT_EQ(whole.pixels.back(), colors::kBlack);
    EXPECT_THAT(errors.lines, IsEmpty());
}

std::string Deflated(std::string_view bytes)
{
    std::string deflated(compressBound(static_cast<uLong>(bytes.size())), '\0');
    uLongf size = deflated.size();
    compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    deflated.resize(size);
    return deflated;
}

constexpr int kAvatarSide = 61;

/// A 61 x 61 avatar's rows of 8-bit colour with transparency, filtered as nothing.
std::string AvatarRows()
{
    std::string rows;
    for (int row = 0; row < kAvatarSide; ++row)
        rows += '\0' + std::string(kAvatarSide * 4, '\x80');
    return rows;
}

/// A whole 61 x 61 avatar that carries `extra` before its rows, whose compressed data are `data` if given.
std::string Avatar(std::string_view extra, std::optional<std::string> data = {})
{
    constexpr int kRgba = 6;
    return PngHeader(kAvatarSide, kAvatarSide, 8, kRgba) + std::string(extra) +
           PngChunk("IDAT", data ? *data : Deflated(AvatarRows())) + PngChunk("IEND", "");
}

std::string Repeated(std::string_view bytes, int times)
{
    std::string repeated;
    for (int time = 0; time < times; ++time)
        repeated += bytes;
    return repeated;
}

/// A whole 61 x 61 avatar that carries compressed text chunks of 8 MB each, a few kilobytes apiece in the file.
std::string PngWithText(int chunks)
{
    return Avatar(Repeated(PngChunk("zTXt", std::string("k\0\0", 3) + Deflated(std::string(8'000'000, ' '))), chunks));
}

/// A JPEG that libjpeg writes of `sample(x, y, channel)`, after `configure` has set its options.
std::string EncodedJpeg(int width, int height, int channels, J_COLOR_SPACE given,
                        const std::function<void(j_compress_ptr)>& configure,
                        const std::function<int(int, int, int)>& sample)
{
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = width;
    jpeg.image_height = height;
    jpeg.input_components = channels;
    jpeg.in_color_space = given;
    jpeg_set_defaults(&jpeg);
    configure(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * channels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < channels; ++channel)
                row[x * channels + channel] = static_cast<unsigned char>(sample(x, y, channel));
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    std::string file(reinterpret_cast<const char*>(bytes), size);
    jpeg_destroy_compress(&jpeg);
    std::free(bytes);
    return file;
}

/// A progressive grey JPEG of 1024 x 1024 with as many more scans of its first AC band, each a dozen bytes: one
/// end-of-band run that covers every block, which changes nothing. libjpeg warns of each and goes through every block
/// again. They come after the last scan, or, if `early`, after the first, while the picture is not yet whole.
std::string JpegWithScans(int scans, bool early = false)
{
    std::string file = EncodedJpeg(1024, 1024, 1, JCS_GRAYSCALE, jpeg_simple_progression,
                                   [](int x, int y, int /*channel*/) { return x ^ y; });

    const std::size_t frame = file.find("\xff\xc2");
    const char component = file[frame + 10];
    // An AC table whose one code, "0", is an end-of-band run of 2^14 blocks.
    const std::string table = std::string("\xff\xc4\x00\x14\x11\x01", 6) + std::string(15, '\0') + "\xe0";
    const std::string scan =
        std::string("\xff\xda\x00\x08\x01", 5) + component + std::string("\x01\x01\x3f\x00\x00\x01", 6);
    const std::size_t at = early ? file.find("\xff\xc4", file.find("\xff\xda")) : file.size() - 2;
    return file.insert(at, table + Repeated(scan, scans));
}

// An avatar that passes by its header still arrives on the game's thread: what else its file holds must not cost more
// than its rows. Text that nothing reads, and scans beyond any that an encoder writes, froze the game for seconds.
TEST_F(ResourceTest, ADownloadCostsItsRowsNotTheTextOrScansThatItCarries)
{
    const std::string plainPng = PngWithText(0);
    const std::string textPng = PngWithText(10);
    const std::string plainJpeg = JpegWithScans(0);
    const std::string scansJpeg = JpegWithScans(2000, true);
    ASSERT_EQ(Picture::FromBytes(plainPng).GetSize(), Size(61, 61));
    ASSERT_EQ(Picture::FromBytes(plainJpeg).GetSize(), Size(1024, 1024));
    EXPECT_TRUE(std::ranges::equal(Image::Decode(textPng).pixels, Image::Decode(plainPng).pixels));
    EXPECT_TRUE(Picture::FromBytes(scansJpeg).IsEmpty());
    const double plainPngMilliseconds = FastestMilliseconds([&] { Picture::FromBytes(plainPng); });
    const double plainJpegMilliseconds = FastestMilliseconds([&] { Picture::FromBytes(plainJpeg); });
    const double textPngMilliseconds = FastestMilliseconds([&] { Picture::FromBytes(textPng); });
    const double scansJpegMilliseconds = FastestMilliseconds([&] { Picture::FromBytes(scansJpeg); });
    std::printf("61 x 61 PNG %zu bytes: %.3f ms; with text, %zu bytes: %.3f ms\n", plainPng.size(),
                plainPngMilliseconds, textPng.size(), textPngMilliseconds);
    std::printf("1024 x 1024 JPEG %zu bytes: %.3f ms; with 2000 more scans, %zu bytes: %.3f ms\n", plainJpeg.size(),
                plainJpegMilliseconds, scansJpeg.size(), scansJpegMilliseconds);
    EXPECT_LT(textPngMilliseconds, plainPngMilliseconds + 5);
    // A decoder that stops at a hundred scans, far more than an encoder writes, still goes through those: about four
    // times the plain picture's time, against some fifty for all 2,000. The room between holds on a busy machine.
    EXPECT_LT(scansJpegMilliseconds, 6 * plainJpegMilliseconds + 25);
}

std::string BigEndian32(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16 & 0xff), static_cast<char>(value >> 8 & 0xff),
            static_cast<char>(value & 0xff)};
}

/// An iCCP chunk of a profile whose header is a display's RGB one, a little under libpng's limit of 8,000,000 bytes,
/// and whose body is zeros: a few kilobytes in the file.
std::string ProfileChunk()
{
    constexpr std::uint32_t kProfileSize = 7'999'000;
    std::string profile(kProfileSize, '\0');
    const auto put = [&profile](std::size_t at, std::string_view bytes) { profile.replace(at, bytes.size(), bytes); };
    put(0, BigEndian32(kProfileSize));
    put(8, std::string_view("\x02\x10\x00\x00mntrRGB XYZ ", 16));
    put(36, "acsp");
    // The illuminant, D50.
    put(68, std::string_view("\x00\x00\xf6\xd6\x00\x01\x00\x00\x00\x00\xd3\x2d", 12));
    return PngChunk("iCCP", std::string("ICC\0\0", 5) + Deflated(profile));
}

/// The avatar's rows and then as many bytes of zeros, in one zlib stream: about a thousandth of them in the file.
std::string RowsThenZeros(std::size_t zeros)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS, MAX_MEM_LEVEL, Z_RLE);
    std::string deflated;
    const auto add = [&stream, &deflated](std::string_view bytes, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream.avail_in = static_cast<uInt>(bytes.size());
        std::array<char, 1 << 16> out{};
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = out.size();
            deflate(&stream, flush);
            deflated.append(out.data(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    add(AvatarRows(), Z_NO_FLUSH);
    const std::string block(std::size_t{1} << 20, '\0');
    for (; zeros > block.size(); zeros -= block.size())
        add(block, Z_NO_FLUSH);
    add(std::string_view(block).substr(0, zeros), Z_FINISH);
    deflateEnd(&stream);
    return deflated;
}

/// The chunk with its CRC changed, which a reader warns of and passes over where the chunk is ancillary.
std::string WithWrongCheck(std::string chunk)
{
    chunk.back() = static_cast<char>(~chunk.back());
    return chunk;
}

/// The avatar with a text chunk that brings it to `size` bytes: what a reader passes over at the least cost.
std::string AvatarOfSizeWithText(std::size_t size)
{
    constexpr std::size_t kFraming = 12;
    const std::size_t plain = Avatar("").size();
    return Avatar(PngChunk("tEXt", std::string("k\0", 2) + std::string(size - plain - kFraming - 2, ' ')));
}

#ifdef __SANITIZE_ADDRESS__
/// The sanitisers slow the game's own loops many times over and the libraries' not at all, and a file of the same size
/// costs mostly the libraries' checks: the room is wider there. The release build is the one that shows what a file
/// costs.
constexpr double kInstrumentedRoom = 20;
#else
constexpr double kInstrumentedRoom = 1;
#endif

/// Checks that a download decodes to the pixels of the plain picture and costs no more memory than its rows and no more
/// time than a few times `sameSize`, a file of its size whose extra bytes a reader passes over at the least cost. The
/// room, in milliseconds, is for a busy machine.
void ExpectCostOfItsRows(const char* name, const std::string& bytes, const std::string& sameSize, const Image& plain,
                         double roomMilliseconds)
{
    ASSERT_EQ(sameSize.size(), bytes.size()) << name;
    Image decoded;
    const double grewMiB = PeakGrowthMiB([&decoded, &bytes] { decoded = Image::Decode(bytes); });
    EXPECT_TRUE(std::ranges::equal(decoded.pixels, plain.pixels)) << name;
    const double milliseconds = FastestMilliseconds([&bytes] { Picture::FromBytes(bytes); });
    const double sameSizeMilliseconds = FastestMilliseconds([&sameSize] { Picture::FromBytes(sameSize); });
    std::printf("%s, %zu bytes: %.3f ms, peak +%.1f MiB; a file of its size: %.3f ms\n", name, bytes.size(),
                milliseconds, grewMiB, sameSizeMilliseconds);
    EXPECT_LT(milliseconds, 3 * sameSizeMilliseconds + kInstrumentedRoom * roomMilliseconds) << name;
    // A progressive picture keeps its coefficients while it is read, at most as many bytes again as its pixels.
    const double pixelsMiB = static_cast<double>(plain.pixels.size() * sizeof(Color)) / (1024 * 1024);
    EXPECT_LT(grewMiB, 2 * pixelsMiB + 2) << name;
}

// What a PNG holds besides its rows, or after them, is passed over: colour profiles that libpng inflated up to
// megabytes each, a compressed stream that went on long after the last row, camera data, palette suggestions and tiny
// chunks. Each costs no more than a few times a file of the same size whose extra bytes are text.
TEST_F(ResourceTest, ADownloadedPngCostsItsRowsNotTheOtherPartsThatItCarries)
{
    const std::string profile = ProfileChunk();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"4 colour profiles", Avatar(Repeated(profile, 4))},
        {"16 colour profiles", Avatar(Repeated(profile, 16))},
        {"32 MiB of zeros after the rows", Avatar("", RowsThenZeros(std::size_t{32} << 20))},
        {"128 MiB of zeros after the rows", Avatar("", RowsThenZeros(std::size_t{128} << 20))},
        {"4 MB of camera data", Avatar(PngChunk("eXIf", "MM" + std::string(4'000'000, '\0')))},
        {"a suggested palette of 4 MB",
         Avatar(PngChunk("sPLT", std::string("p\0\x08", 3) + std::string(6 * 666'666, '\x40')))},
        {"300,000 tiny chunks", Avatar(Repeated(PngChunk("tiNy", ""), 300'000))},
        {"300,000 tiny chunks with wrong checks", Avatar(Repeated(WithWrongCheck(PngChunk("tiNy", "")), 300'000))},
        {"130,000 gammas", Avatar(Repeated(PngChunk("gAMA", BigEndian32(45455)), 130'000))},
        {"260,000 transparencies, of a picture with alpha",
         Avatar(Repeated(PngChunk("tRNS", std::string(6, '\x10')), 260'000))},
        {"175,000 empty chunks of rows", Avatar(Repeated(PngChunk("IDAT", ""), 175'000))},
    };
    const Image plain = Image::Decode(Avatar(""));
    ASSERT_EQ(Size(plain.width, plain.height), Size(kAvatarSide, kAvatarSide));
    // A PNG is read through once, at about the speed of its checks: a millisecond for 4 MB.
    for (const auto& [name, bytes] : cases)
        ExpectCostOfItsRows(name, bytes, AvatarOfSizeWithText(bytes.size()), plain, 5);
}

/// What libpng's simple form makes of a PNG, as the game decoded every PNG before: RGBA pixels, 16-bit pictures taken
/// in the colours of 8-bit ones. Empty if it refuses the file.
Image DecodedBySimpleForm(std::string_view bytes)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    Image image;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) != 0) {
        png.format = PNG_FORMAT_RGBA;
        png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        image = {static_cast<int>(png.width), static_cast<int>(png.height),
                 Image::Pixels(std::size_t{png.width} * png.height)};
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0)
            image = {};
    }
    png_image_free(&png);
    return image;
}

bool SamePicture(const Image& one, const Image& other)
{
    return one.width == other.width && one.height == other.height && std::ranges::equal(one.pixels, other.pixels);
}

/// A kind of colour and the bits of a sample, as a PNG's header gives them.
struct PngKind {
    int colour;
    int depth;
    int channels;
};

/// A PNG's rows of the pixels, each of `bits` bits, packed as the format packs them, filtered as nothing, and in the
/// seven passes of its interlacing if asked.
std::string PngRows(const std::vector<std::uint64_t>& pixels, int width, int height, int bits, bool interlaced)
{
    constexpr std::array<std::array<int, 4>, 7> kPasses{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    constexpr std::array<int, 4> kWhole{0, 0, 1, 1};
    std::string rows;
    for (const auto& [x0, y0, dx, dy] : interlaced ? std::span(kPasses) : std::span(&kWhole, 1)) {
        for (int y = y0; x0 < width && y < height; y += dy) {
            std::string row(1, '\0');
            int used = 8;
            for (int x = x0; x < width; x += dx) {
                for (int bit = bits - std::min(bits, 8); bit >= 0; bit -= 8) {
                    const auto part =
                        static_cast<unsigned>(pixels[y * width + x] >> bit & ((1u << std::min(bits, 8)) - 1));
                    if (used == 8) {
                        row += '\0';
                        used = 0;
                    }
                    used += std::min(bits, 8);
                    row.back() = static_cast<char>(row.back() | part << (8 - used));
                }
            }
            rows += row;
        }
    }
    return rows;
}

/// A small PNG of random pixels, with `colours` among its chunks before the palette and the transparency chunk
/// `transparency` after it, if given: as it is and interlaced, the same pixels in both.
std::pair<std::string, std::string> RandomPngs(int width, int height, PngKind kind, std::string_view colours,
                                               std::string_view transparency, std::mt19937& random)
{
    constexpr int kPalette = 3;
    const int bits = kind.channels * kind.depth;
    std::vector<std::uint64_t> pixels(static_cast<std::size_t>(width) * height);
    for (std::uint64_t& pixel : pixels)
        pixel = (std::uint64_t{random()} << 32 | random()) & (bits == 64 ? ~0ULL : (1ULL << bits) - 1);
    std::string palette;
    for (int entry = 0; kind.colour == kPalette && entry < 3 << kind.depth; ++entry)
        palette += static_cast<char>(random());
    const auto png = [&](bool interlaced) {
        return PngHeader(width, height, kind.depth, kind.colour, interlaced ? 1 : 0) + std::string(colours) +
               (palette.empty() ? "" : PngChunk("PLTE", palette)) +
               (transparency.empty() ? "" : PngChunk("tRNS", transparency)) +
               PngChunk("IDAT", Deflated(PngRows(pixels, width, height, bits, interlaced))) + PngChunk("IEND", "");
    };
    return {png(false), png(true)};
}

// PNGs are read by libpng's progressive form, which can stop after the last row; every picture comes out as the simple
// form made it: every kind of colour and depth, with transparency or not, with each chunk of colour. An interlaced
// picture comes out as the same pixels not interlaced: the simple form misplaces the rows of a 16-bit one.
TEST_F(ResourceTest, APngDecodesByteForByteAsLibpngsSimpleFormDecodesIt)
{
    constexpr PngKind kKinds[] = {{0, 1, 1}, {0, 2, 1},  {0, 4, 1},  {0, 8, 1}, {0, 16, 1},
                                  {2, 8, 3}, {2, 16, 3}, {3, 1, 1},  {3, 2, 1}, {3, 4, 1},
                                  {3, 8, 1}, {4, 8, 2},  {4, 16, 2}, {6, 8, 4}, {6, 16, 4}};
    const std::string sRgbPrimaries = BigEndian32(31270) + BigEndian32(32900) + BigEndian32(64000) +
                                      BigEndian32(33000) + BigEndian32(30000) + BigEndian32(60000) +
                                      BigEndian32(15000) + BigEndian32(6000);
    const std::pair<const char*, std::string> colourChunks[] = {
        {"no colour chunk", ""},
        {"linear gamma", PngChunk("gAMA", BigEndian32(100000))},
        {"the usual gamma", PngChunk("gAMA", BigEndian32(45455))},
        {"a gamma of 0.8 and primaries", PngChunk("cHRM", sRgbPrimaries) + PngChunk("gAMA", BigEndian32(80000))},
        {"sRGB", PngChunk("sRGB", std::string(1, '\0'))},
        {"sRGB with its gamma and primaries",
         PngChunk("gAMA", BigEndian32(45455)) + PngChunk("cHRM", sRgbPrimaries) + PngChunk("sRGB", "\x01")},
        {"significant bits under linear gamma", PngChunk("gAMA", BigEndian32(100000)) + PngChunk("sBIT", "\x05")},
    };
    std::mt19937 random(7);
    std::vector<std::pair<std::string, std::string>> pngs;
    for (const PngKind& kind : kKinds) {
        // The transparency chunk of each kind of colour that takes one: a grey value, a colour or palette entries.
        std::vector<std::string> transparencies{""};
        if (kind.colour == 0 || kind.colour == 2)
            transparencies.push_back(std::string(kind.channels * 2, '\0').replace(kind.channels * 2 - 1, 1, "\x01"));
        if (kind.colour == 3)
            transparencies.emplace_back("\x00\x80\xff", 3);
        for (const std::string& transparency : transparencies) {
            for (const auto& [colourName, colours] : colourChunks) {
                for (const auto& [width, height] : {std::pair{13, 11}, {1, 1}, {2, 9}, {9, 2}}) {
                    // sBIT has one byte a channel of the file, three for a palette.
                    std::string chunks = colours;
                    if (const std::size_t at = chunks.find("sBIT"); at != std::string::npos) {
                        const int channels = kind.colour == 3 ? 3 : kind.channels;
                        chunks = chunks.substr(0, at - 4) +
                                 PngChunk("sBIT", std::string(channels, static_cast<char>(kind.depth == 16 ? 11 : 5)));
                    }
                    const std::string name =
                        fmt::format("colour {} of {} bits{}, {}, {} x {}", kind.colour, kind.depth,
                                    transparency.empty() ? "" : " with transparency", colourName, width, height);
                    const auto [straight, interlaced] = RandomPngs(width, height, kind, chunks, transparency, random);
                    pngs.emplace_back(name, straight);
                    EXPECT_TRUE(SamePicture(Image::Decode(interlaced), DecodedBySimpleForm(straight))) << name;
                }
            }
        }
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GLIMMIX_RESOURCES_DIR)) {
        if (entry.path().extension() == ".png") {
            std::ifstream file(entry.path(), std::ios::binary);
            pngs.emplace_back(entry.path().string(), std::string{std::istreambuf_iterator<char>(file), {}});
        }
    }
    ASSERT_GE(pngs.size(), 600U);
    int shipped = 0;
    for (const auto& [name, bytes] : pngs) {
        const Image expected = DecodedBySimpleForm(bytes);
        ASSERT_FALSE(expected.IsEmpty()) << name;
        EXPECT_TRUE(SamePicture(Image::Decode(bytes), expected)) << name;
        shipped += name.ends_with(".png") ? 1 : 0;
    }
    std::printf("%zu pictures, %d of them shipped\n", pngs.size(), shipped);
    EXPECT_GE(shipped, 50);
    EXPECT_THAT(errors.lines, IsEmpty());
}

/// The chunk's data split into chunks of one byte each under the same name.
std::string SplitChunk(std::string_view name, std::string_view data)
{
    std::string chunks;
    for (const char byte : data)
        chunks += PngChunk(name, std::string(1, byte));
    return chunks;
}

// A hostile file is refused, or decoded, as the simple form did: lengths that lie, rows split into thousands of chunks,
// a header that says one size and rows another, every cut of the file and every damaged byte.
TEST_F(ResourceTest, AHostilePngIsRefusedOrDecodedAsLibpngsSimpleFormDid)
{
    std::mt19937 random(11);
    constexpr PngKind kPaletteOf4Bits{3, 4, 1};
    const std::string small = RandomPngs(5, 4, kPaletteOf4Bits, PngChunk("gAMA", BigEndian32(100000)),
                                         std::string_view("\x00\x80", 2), random)
                                  .first;
    const std::string time = PngChunk("tIME", std::string_view("\x07\xea\x0c\x1f\x0d\x2d\x00", 7));
    const std::string withTime = small.substr(0, 33) + time + small.substr(33);
    const std::size_t idat = withTime.find("IDAT") - 4;
    const std::size_t rows = withTime.find("IEND") - 8 - idat - 8;

    std::vector<std::pair<std::string, std::string>> cases;
    const std::string noisy = RandomPngs(40, 30, {6, 16, 4}, "", "", random).first;
    const std::size_t noisyIdat = noisy.find("IDAT") - 4;
    cases.emplace_back("rows in thousands of one-byte chunks",
                       noisy.substr(0, noisyIdat) +
                           SplitChunk("IDAT", noisy.substr(noisyIdat + 8, noisy.size() - noisyIdat - 32)) +
                           PngChunk("IEND", ""));
    // The header's height changed, its CRC made anew.
    for (const int height : {3, 5, 40}) {
        std::string header = std::string(withTime).replace(20, 4, BigEndian32(height));
        const auto check = crc32(0, reinterpret_cast<const Bytef*>(header.data() + 12), 17);
        cases.emplace_back(fmt::format("a header that says {} rows of 4", height),
                           header.replace(29, 4, BigEndian32(static_cast<std::uint32_t>(check))));
    }
    const auto lying = [&withTime](std::size_t at, std::uint32_t length) {
        return std::string(withTime).replace(at, 4, BigEndian32(length));
    };
    cases.emplace_back("rows whose length runs past the end", lying(idat, 1 << 20));
    cases.emplace_back("rows whose length stops short", lying(idat, static_cast<std::uint32_t>(rows - 3)));
    cases.emplace_back("a time whose length runs past the end", lying(33, 1 << 20));
    cases.emplace_back("a time whose length lies", lying(33, 3));
    cases.emplace_back("nothing after the rows", withTime.substr(0, withTime.size() - 12));
    for (std::size_t size = 0; size < withTime.size(); ++size)
        cases.emplace_back(fmt::format("cut to {} bytes", size), withTime.substr(0, size));
    for (std::size_t at = 8; at < withTime.size(); ++at)
        cases.emplace_back(fmt::format("byte {} damaged", at),
                           std::string(withTime).replace(at, 1, 1, static_cast<char>(withTime[at] ^ 0x5a)));
    for (const auto& [name, bytes] : cases) {
        const Image expected = DecodedBySimpleForm(bytes);
        const Image decoded = Image::Decode(bytes);
        EXPECT_TRUE(SamePicture(decoded, expected)) << name;
    }
}

/// A JPEG segment: its marker, its length and what it holds.
std::string JpegSegment(char marker, std::string_view data)
{
    const auto length = static_cast<std::uint32_t>(data.size() + 2);
    return std::string{'\xff', marker, static_cast<char>(length >> 8), static_cast<char>(length & 0xff)}.append(data);
}

/// Comment segments that add up to `size` bytes, of the longest there are: what a reader passes over at the least cost.
std::string JpegComments(std::size_t size)
{
    constexpr std::size_t kLongest = 65'533;
    std::string comments;
    for (; size > kLongest + 4 + 4; size -= kLongest + 4)
        comments += JpegSegment('\xfe', std::string(kLongest, ' '));
    return size > kLongest + 4
               ? comments + JpegSegment('\xfe', std::string(size - 12, ' ')) + JpegSegment('\xfe', "    ")
               : comments + JpegSegment('\xfe', std::string(size - 4, ' '));
}

// What a JPEG holds besides the scans that make its rows is passed over: large segments, and data after the last row,
// which libjpeg went through to the end marker. Each costs no more than a few times a file of the same size whose extra
// bytes are comments.
TEST_F(ResourceTest, ADownloadedJpegCostsItsRowsNotTheOtherPartsThatItCarries)
{
    const auto sample = [](int x, int y, int channel) { return (x * 3 + y * 5 + channel * 70) % 256; };
    const std::string baseline = EncodedJpeg(
        kAvatarSide, kAvatarSide, 3, JCS_RGB, [](j_compress_ptr) {}, sample);
    const auto withSegments = [](const std::string& jpeg, std::string_view segments) {
        return std::string(jpeg).insert(2, segments);
    };
    const auto beforeEnd = [](const std::string& jpeg, std::string_view data) {
        return std::string(jpeg).insert(jpeg.size() - 2, data);
    };
    const std::string progressive = EncodedJpeg(kAvatarSide, kAvatarSide, 3, JCS_RGB, jpeg_simple_progression, sample);
    const std::string camera = Repeated(JpegSegment('\xe1', "Exif\0\0" + std::string(65'000, '\0')), 60);
    const std::string profile = Repeated(JpegSegment('\xe2', "ICC_PROFILE\0\x01\x01" + std::string(65'000, '\0')), 60);
    // Segments of 4 MB in all, each as short as it can be, or as the one that libjpeg reads for the picture's colours,
    // or a table in a place that no scan uses.
    const auto flood = [](char marker, std::string_view data) {
        const std::string segment = JpegSegment(marker, data);
        return Repeated(segment, static_cast<int>(4'000'000 / segment.size()));
    };
    const std::string jfif("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    const std::string adobe("Adobe\0\x64\0\0\0\0\x01", 12);
    const std::string quantisation = "\x03" + std::string(64, '\x01');
    const std::string huffman = "\x13\x01" + std::string(15, '\0') + std::string(1, '\0');
    const struct {
        const char* name;
        std::string bytes;
        std::string plain;
        bool refused = false;
    } cases[] = {
        {"4 MB of camera data", withSegments(baseline, camera), baseline},
        {"a colour profile of 4 MB", withSegments(baseline, profile), baseline},
        {"4 MB after the last row", beforeEnd(baseline, std::string(4'000'000, '\0')), baseline},
        {"a million empty comments", withSegments(baseline, flood('\xfe', "")), baseline, true},
        {"a million empty application segments", withSegments(baseline, flood('\xe1', "")), baseline, true},
        {"a million empty JFIF segments", withSegments(baseline, flood('\xe0', "")), baseline, true},
        {"222,222 JFIF segments", withSegments(baseline, flood('\xe0', jfif)), baseline, true},
        {"a million empty Adobe segments", withSegments(baseline, flood('\xee', "")), baseline, true},
        {"250,000 Adobe segments", withSegments(baseline, flood('\xee', adobe)), baseline, true},
        {"57,971 unused quantisation tables", withSegments(baseline, flood('\xdb', quantisation)), baseline, true},
        {"181,818 unused Huffman tables", withSegments(baseline, flood('\xc4', huffman)), baseline, true},
        {"666,666 restart intervals of none", withSegments(baseline, flood('\xdd', std::string(2, '\0'))), baseline,
         true},
        {"a progressive picture with 4 MB after its last scan", beforeEnd(progressive, std::string(4'000'000, '\0')),
         progressive},
        {"90 scans after the picture is whole", JpegWithScans(90), JpegWithScans(0)},
    };
    // The comments are passed over at once: a tenth of a millisecond. A file of more markers than any encoder writes is
    // refused.
    for (const auto& [name, bytes, plain, refused] : cases)
        ExpectCostOfItsRows(name, bytes, withSegments(plain, JpegComments(bytes.size() - plain.size())),
                            refused ? Image() : Image::Decode(plain), 1);
}

/// A picture that SDL_image decodes, as the game's JPEGs were decoded before libjpeg was called directly.
Image DecodedBySdlImage(const std::string& bytes)
{
    return TakeSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

/// A JPEG in four inks, as print software writes them, stored as they are or as YCCK: a ramp in each ink.
std::string InkJpeg(J_COLOR_SPACE stored)
{
    return EncodedJpeg(
        48, 48, 4, JCS_CMYK, [stored](j_compress_ptr jpeg) { jpeg_set_colorspace(jpeg, stored); },
        [](int x, int y, int ink) {
            return std::array{x * 5, y * 5, (x + y) * 2, x ^ y}[ink];
        });
}

/// One sequential scan for each component, rather than one for all.
void ScanForEachComponent(j_compress_ptr jpeg)
{
    // libjpeg keeps the script until the file is written.
    static std::array<jpeg_scan_info, MAX_COMPONENTS> scans{};
    for (int component = 0; component < jpeg->num_components; ++component)
        scans[component] = {1, {component}, 0, DCTSIZE2 - 1, 0, 0};
    jpeg->scan_info = scans.data();
    jpeg->num_scans = jpeg->num_components;
}

/// The JPEG cut halfway through the data of its first scan, which end at the first marker that is not a restart.
std::string CutInFirstScan(const std::string& jpeg)
{
    const std::size_t sos = jpeg.find("\xff\xda");
    const std::size_t data =
        sos + 2 + (static_cast<std::uint8_t>(jpeg[sos + 2]) << 8 | static_cast<std::uint8_t>(jpeg[sos + 3]));
    std::size_t end = data;
    for (; end + 1 < jpeg.size(); ++end) {
        const auto next = static_cast<std::uint8_t>(jpeg[end + 1]);
        if (jpeg[end] == '\xff' && next != 0 && (next < 0xd0 || next > 0xd7))
            break;
    }
    return jpeg.substr(0, data + (end - data) / 2);
}

/// JPEGs of every kind that libjpeg writes: grey, colour and four inks, in one scan, a scan for each component or
/// progressive, at odd sizes, qualities and restart intervals; and each cut short within its scans, as a
/// reply that stopped early.
std::vector<std::pair<std::string, std::string>> MadeJpegs()
{
    const struct {
        const char* name;
        int channels;
        J_COLOR_SPACE given;
        J_COLOR_SPACE stored;
    } kinds[] = {{"grey", 1, JCS_GRAYSCALE, JCS_GRAYSCALE},
                 {"colour", 3, JCS_RGB, JCS_YCbCr},
                 {"four inks", 4, JCS_CMYK, JCS_CMYK},
                 {"four inks as YCCK", 4, JCS_CMYK, JCS_YCCK}};
    const std::pair<const char*, void (*)(j_compress_ptr)> orders[] = {
        {"one scan", [](j_compress_ptr) {}},
        {"a scan for each component", ScanForEachComponent},
        {"progressive", jpeg_simple_progression}};
    const auto sample = [](int x, int y, int channel) { return (x * 7 + y * 13 + channel * 50 + x * y % 31) % 256; };
    std::vector<std::pair<std::string, std::string>> jpegs;
    for (const auto& kind : kinds) {
        for (const auto& [order, setOrder] : orders) {
            for (const auto& [width, height] : {std::pair{1, 1}, {13, 7}, {61, 61}, {130, 9}}) {
                for (const int quality : {10, 90}) {
                    for (const int restart : {0, 1}) {
                        const std::string jpeg = EncodedJpeg(
                            width, height, kind.channels, kind.given,
                            [&](j_compress_ptr made) {
                                jpeg_set_colorspace(made, kind.stored);
                                jpeg_set_quality(made, quality, TRUE);
                                setOrder(made);
                                made->restart_interval = restart;
                            },
                            sample);
                        const std::string name = fmt::format("{}, {}, {} x {}, quality {}, restarts {}", kind.name,
                                                             order, width, height, quality, restart);
                        jpegs.emplace_back(name, jpeg);
                        jpegs.emplace_back(name + ", cut short", CutInFirstScan(jpeg));
                    }
                }
            }
        }
    }
    return jpegs;
}

// JPEGs are decoded by libjpeg itself, to bound their scans and markers, and a picture of several scans is read no
// further than the scan that makes it whole; every picture comes out as SDL_image made it before, which read them all.
TEST_F(ResourceTest, AJpegDecodesByteForByteAsSdlImageDecodesIt)
{
    std::vector<std::pair<std::string, std::string>> jpegs;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GLIMMIX_RESOURCES_DIR)) {
        if (entry.path().extension() == ".jpg") {
            std::ifstream file(entry.path(), std::ios::binary);
            jpegs.emplace_back(entry.path().filename().string(), std::string{std::istreambuf_iterator<char>(file), {}});
        }
    }
    ASSERT_GE(jpegs.size(), 2U);
    const std::string photo = jpegs.front().second;
    jpegs.emplace_back("a progressive grey picture", JpegWithScans(0));
    jpegs.emplace_back("fewer extra scans than the limit", JpegWithScans(80, true));
    jpegs.emplace_back("extra scans after the picture is whole", JpegWithScans(80));
    jpegs.emplace_back("a photo cut in half", photo.substr(0, photo.size() / 2));
    jpegs.emplace_back("a photo damaged", std::string(photo).replace(photo.size() / 2, 64, 64, 'x'));
    jpegs.emplace_back("a CMYK picture", InkJpeg(JCS_CMYK));
    jpegs.emplace_back("a YCCK picture", InkJpeg(JCS_YCCK));
    std::ranges::move(MadeJpegs(), std::back_inserter(jpegs));
    for (const auto& [name, bytes] : jpegs) {
        const Image expected = DecodedBySdlImage(bytes);
        const Image decoded = Image::Decode(bytes);
        ASSERT_FALSE(expected.IsEmpty()) << name;
        EXPECT_EQ(Size(decoded.width, decoded.height), Size(expected.width, expected.height)) << name;
        EXPECT_TRUE(std::ranges::equal(decoded.pixels, expected.pixels)) << name;
    }
    EXPECT_THAT(errors.lines, IsEmpty());
}

TEST_F(ResourceTest, AskingFirstLogsNothing)
{
    WritePicture("red.png", 4, 2, colors::kRed);
    EXPECT_TRUE(Picture::Exists("red.png"));
    EXPECT_FALSE(Picture::Exists("missing.png"));
    EXPECT_FALSE(HasFrame("missing"));
    EXPECT_TRUE(Picture::FromBytes("<html>").IsEmpty());
    EXPECT_EQ(Picture::FromBytes(Bytes("red.png")).GetSize(), Size(4, 2));
    EXPECT_THAT(errors.lines, IsEmpty());
}

TEST_F(ResourceTest, EmptyingTheCachesHarmsNoLiveNodeAndAllLoadsAgain)
{
    WritePicture("red.png", 10, 10, colors::kRed);
    WritePicture("sheet.png", 40, 20, colors::kGreen, colors::kBlue);
    Write("sheet.plist", kAtlas);
    Write("sheet.fnt", kFont);
    Write("blob.json", kAnimation);
    ASSERT_TRUE(LoadAtlas("sheet.plist"));
    const auto addRow = [](int y) {
        Root().Add<Sprite>(Picture::Frame("right")).At(20, y);
        Root().Add<BitmapLabel>("sheet.fnt", "A").At(50, y);
        Root().Add<Armature>("blob.json").At(80, y).Play(0);
    };
    addRow(25);
    director.Draw();
    PurgeAllCaches();
    addRow(75);
    PurgeAllCaches();
    Step();

    const Image image = director.Capture();
    for (const int y : {25, 75}) {
        EXPECT_EQ(image.At(20, y), colors::kBlue);
        EXPECT_EQ(image.At(50, y), colors::kGreen);
        EXPECT_EQ(image.At(80, y), colors::kRed);
    }
    EXPECT_THAT(errors.lines, IsEmpty());
}

} // namespace
