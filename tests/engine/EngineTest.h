/*
 * Gives the engine tests a running director, a folder for fixtures and a log of callbacks. A test
 * writes its files, adds nodes under Root(), advances time with Step or Tap, and then compares the
 * log, the node values or a captured picture. The printers and the matcher serve the failure
 * messages and comparisons, and the texts at the end are shared fixtures.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/services/Services.h"
#include "support/LoggedErrors.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

/// A Director on a 100 x 100 screen, with an empty resource folder to write fixtures into.
class EngineTest : public testing::Test {
protected:
    static constexpr int kSide = 100;

    EngineTest() { engine::ForgetLoggedErrors(); }

    void Step(int frames = 1)
    {
        while (frames-- > 0) {
            director.Step();
        }
    }

    // Input is queued and handled in the next frame, so the tap has no effect until the step.
    void Tap(engine::Vec2 point)
    {
        director.GetInput().Tap(point);
        Step();
    }

    void Write(const std::string& name, std::string_view text) { ASSERT_TRUE(engine::WriteFile(folder / name, text)); }

    /// A picture of one colour, or of two side by side.
    void WritePicture(const std::string& name, int width, int height, engine::Color left,
                      std::optional<engine::Color> right = {})
    {
        engine::Image image{width, height};
        for (int i = 0; i < width * height; ++i) {
            // Pixels go in row by row, so i % width is the column. At width 40, columns 0 to 19
            // take the left colour.
            image.pixels.push_back(i % width < width / 2 ? left : right.value_or(left));
        }
        ASSERT_TRUE(image.SavePng(folder / name));
    }

    /// The bytes of a file the test wrote; a missing one fails the test.
    static std::string Bytes(const std::string& name)
    {
        const std::optional<std::string> bytes = engine::GetFiles().Read(name);
        EXPECT_TRUE(bytes) << name;
        return bytes.value_or("");
    }

    /// A callback that adds a word to `log`.
    auto Note(std::string word)
    {
        return [this, word] { log += (log.empty() ? "" : " ") + word; };
    }

    std::string TakeLog() { return std::exchange(log, {}); }

    static engine::Node& Root() { return engine::RunningScene(); }

    // Members are built from here downwards and destroyed in reverse. The folder must exist before
    // the services point to it, the services before the director, and the log must outlive nodes
    // whose callbacks write to it.
    std::string log;
    TempFolder folder;
    LoggedErrors errors;
    engine::Services services{{.resources = folder.Path()}};
    engine::Director director{{kSide, kSide}};
};

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace engine {

// GoogleTest finds these printers by argument-dependent lookup, so they have to stay in the
// namespace of their types.
inline void PrintTo(Vec2 point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Size size, std::ostream* out)
{
    *out << size.width << " x " << size.height;
}

inline void PrintTo(Color color, std::ostream* out)
{
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

} // namespace engine

MATCHER_P2(IsNear, x, y, "")
{
    return arg.DistanceTo({x, y}) < 0.01f;
}

// "slide" lasts 30 frames. Its second track hangs on track 0 and so inherits the move in x, while
// the "step" key holds its own y at 0 until the end. "idle" lasts 6 frames and draws nothing.
inline constexpr const char* kAnimation = R"({"name": "Blob", "size": [20, 10], "movements": [
    {"name": "slide", "length": 0.5, "loop": false, "tracks": [
        {"keys": {"x": [[0, 0], [0.5, 40]]}},
        {"picture": "red.png", "parent": 0, "keys": {"y": [[0, 0], [0.5, 20, "step"]]}}]},
    {"name": "idle", "length": 0.1, "loop": true, "tracks": []}]})";

inline constexpr const char* kAtlas =
    R"(<plist><dict><key>texture</key><string>sheet.png</string><key>frames</key><dict>
    <key>right</key><dict><key>x</key><integer>20</integer><key>y</key><integer>0</integer>
        <key>width</key><integer>20</integer><key>height</key><integer>20</integer></dict>
    </dict></dict></plist>)";

/// "A" is the left half of sheet.png and "B" the right.
inline constexpr const char* kFont = R"(common lineHeight=20 base=16
page id=0 file="sheet.png"
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0
char id=65 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=20 page=0
char id=66 x=20 y=0 width=20 height=10 xoffset=0 yoffset=10 xadvance=20 page=0
)";
