#include "engine/EngineTest.h"
#include "engine/render/Shader.h"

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
