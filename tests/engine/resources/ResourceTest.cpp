#include "engine/EngineTest.h"
#include "engine/render/SdlImage.h"
#include "engine/render/Shader.h"
#include "support/LargePictures.h"
#include "support/PeakMemory.h"
#include "support/PrintedLog.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <tuple>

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
    constexpr int kRuns = 5;
    double fastest = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        fastest = std::min(fastest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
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

/// A whole 61 x 61 avatar that carries compressed text chunks of 8 MB each, a few kilobytes apiece in the file.
std::string PngWithText(int chunks)
{
    constexpr int kSide = 61;
    constexpr int kRgba = 6;
    std::string rows;
    for (int row = 0; row < kSide; ++row)
        rows += '\0' + std::string(kSide * 4, '\x80');
    const std::string text = PngChunk("zTXt", std::string("k\0\0", 3) + Deflated(std::string(8'000'000, ' ')));
    std::string png = PngHeader(kSide, kSide, 8, kRgba);
    for (int chunk = 0; chunk < chunks; ++chunk)
        png += text;
    return png + PngChunk("IDAT", Deflated(rows)) + PngChunk("IEND", "");
}

/// A square JPEG that libjpeg writes of `sample(x, y, channel)`, after `configure` has set its options.
std::string EncodedJpeg(int side, int channels, J_COLOR_SPACE given,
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
    jpeg.image_width = side;
    jpeg.image_height = side;
    jpeg.input_components = channels;
    jpeg.in_color_space = given;
    jpeg_set_defaults(&jpeg);
    configure(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(side) * channels);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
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

/// A progressive grey JPEG of 1024 x 1024, then as many more scans of its first AC band, each a dozen bytes: one
/// end-of-band run that covers every block. libjpeg warns of each and goes through every block again.
std::string JpegWithScans(int scans)
{
    std::string file = EncodedJpeg(1024, 1, JCS_GRAYSCALE, jpeg_simple_progression,
                                   [](int x, int y, int /*channel*/) { return x ^ y; });

    const std::size_t frame = file.find("\xff\xc2");
    const char component = file[frame + 10];
    // An AC table whose one code, "0", is an end-of-band run of 2^14 blocks.
    const std::string table = std::string("\xff\xc4\x00\x14\x11\x01", 6) + std::string(15, '\0') + "\xe0";
    const std::string scan =
        std::string("\xff\xda\x00\x08\x01", 5) + component + std::string("\x01\x01\x3f\x00\x00\x01", 6);
    file.insert(file.size() - 2, table);
    for (int i = 0; i < scans; ++i)
        file.insert(file.size() - 2, scan);
    return file;
}

// An avatar that passes by its header still arrives on the game's thread: what else its file holds must not cost more
// than its rows. Text that nothing reads, and scans beyond any that an encoder writes, froze the game for seconds.
TEST_F(ResourceTest, ADownloadCostsItsRowsNotTheTextOrScansThatItCarries)
{
    const std::string plainPng = PngWithText(0);
    const std::string textPng = PngWithText(10);
    const std::string plainJpeg = JpegWithScans(0);
    const std::string scansJpeg = JpegWithScans(2000);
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

/// A picture that SDL_image decodes, as the game's JPEGs were decoded before libjpeg was called directly.
Image DecodedBySdlImage(const std::string& bytes)
{
    return TakeSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

/// A JPEG in four inks, as print software writes them, stored as they are or as YCCK: a ramp in each ink.
std::string InkJpeg(J_COLOR_SPACE stored)
{
    return EncodedJpeg(
        48, 4, JCS_CMYK, [stored](j_compress_ptr jpeg) { jpeg_set_colorspace(jpeg, stored); },
        [](int x, int y, int ink) {
            return std::array{x * 5, y * 5, (x + y) * 2, x ^ y}[ink];
        });
}

// JPEGs are decoded by libjpeg itself, to bound their scans; every picture comes out as SDL_image made it before.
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
    jpegs.emplace_back("fewer extra scans than the limit", JpegWithScans(80));
    jpegs.emplace_back("a photo cut in half", photo.substr(0, photo.size() / 2));
    jpegs.emplace_back("a photo damaged", std::string(photo).replace(photo.size() / 2, 64, 64, 'x'));
    jpegs.emplace_back("a CMYK picture", InkJpeg(JCS_CMYK));
    jpegs.emplace_back("a YCCK picture", InkJpeg(JCS_YCCK));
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
