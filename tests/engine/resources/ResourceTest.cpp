#include "engine/EngineTest.h"
#include "engine/render/Shader.h"
#include "support/PrintedLog.h"

#include <cstdint>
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

/// The chunk that a PNG's bytes hold under the name, framed as the format frames it: length, name, data, check.
std::string Chunk(std::string_view name, std::string_view data, std::uint32_t check)
{
    std::string chunk;
    for (const std::uint32_t word : {static_cast<std::uint32_t>(data.size()), 0u, check}) {
        for (const int shift : {24, 16, 8, 0})
            chunk += static_cast<char>(word >> shift & 0xff);
    }
    return chunk.substr(0, 4).append(name).append(data).append(chunk.substr(8));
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
         whole.substr(0, kAfterHeader) + Chunk("tEXt", std::string_view("Title\0x", 7), 0) + whole.substr(kAfterHeader),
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
