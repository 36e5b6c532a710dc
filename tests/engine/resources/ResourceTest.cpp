#include "engine/EngineTest.h"
#include "engine/render/Shader.h"
#include "support/LargePictures.h"
#include "support/PeakMemory.h"
#include "support/PrintedLog.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <tuple>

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
        {"a note whose check is wrong",
         whole.substr(0, kAfterHeader) + PngChunk("tEXt", std::string_view("Title\0x", 7), 0) +
             whole.substr(kAfterHeader),
         true, "warning: A PNG picture: tEXt: CRC error"},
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
