// The level scene, on a 10 x 9 board that is all specials: how long a frame of its blasts takes, and a frame at rest.
#include "bench/Benchmarks.h"
#include "data/LevelFile.h"
#include "engine/Engine.h"
#include "engine/app/Director.h"
#include "harness/BoardProbe.h"
#include "harness/Fixtures.h"
#include "harness/HeadlessGame.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>

namespace bench {
namespace {

constexpr int kRows = 10;
constexpr int kColumns = 9;
constexpr int kBlastRounds = 6;
constexpr int kRestFrames = 60;
constexpr int kFloorQuads = 4;
constexpr engine::Color kFloorInk{90, 140, 220, 128};

// Special kinds in a level file's cells.
constexpr int kBomb = 2;
constexpr int kLine = 4;

/// Bombs and lines in turn, coloured so that nothing matches before the first swap.
std::string BlastLevelXml()
{
    std::string rows;
    for (int row = 0; row < kRows; ++row) {
        std::string cells;
        for (int column = 0; column < kColumns; ++column) {
            const int colour = (2 * row + column) % 5 + 1;
            const int special = (row + column) % 2 == 0 ? kBomb : kLine;
            cells += fmt::format("{}1,{},{},0", column == 0 ? "" : "|", colour, special);
        }
        rows += fmt::format(R"(<Seq num="{}" value="{}"/>)", row + 1, cells);
    }
    return fmt::format(R"(<Scenes>
  <Scene id="1" BlankType="6" Step="99" TimeMode="0" Bomb="12" DropMethod="0" KeyMethod="0" StepAward="100"
         Bgflag="0" FirstAward="10" Star1="0" Star2="0" Star3="0" PowerValue="100" PowerAward="4">
    <InitScene RandomInitElement="0">{}</InitScene>
    <Target OneStar="500" TwoStar="1500" ThreeStarScore="3000" TopScore="4000" Value="1,999"/>
    <BallSeq Value="1,2,3,4,5"/>
    <OtherData><DropPoints Value="0,0|0,1|0,2|0,3|0,4|0,5|0,6|0,7|0,8"/></OtherData>
  </Scene>
</Scenes>)",
                       rows);
}

void Require(bool condition, const char* what)
{
    if (!condition) {
        engine::LogError("The level benchmark failed: {}", what);
        std::exit(EXIT_FAILURE);
    }
}

void Draw()
{
    Require(engine::Director::Current().Draw(), "no GL");
}

/// Enters the level and waits for it to take a move.
void EnterAndSettle(dev::HeadlessGame& game, const StageInfo& level)
{
    dev::EnterFixture(level);
    game.Step();
    Require(game.WaitUntil(dev::BoardIsReady), "the board never settled");
}

struct FrameTimes {
    std::vector<double> processor;
    std::vector<double> wall;
};

/// Swaps two specials in the middle and times each frame until the board is at rest again.
void TimeBlasts(dev::HeadlessGame& game, const StageInfo& level, FrameTimes& times)
{
    EnterAndSettle(game, level);
    dev::SwapCells(game, {kRows / 2 - 1, kColumns / 2}, {kRows / 2, kColumns / 2});
    constexpr int kMostFrames = 60 * engine::kStepsPerSecond;
    for (int frame = 0; frame < kMostFrames && !dev::BoardIsReady(); ++frame) {
        double wall = 0;
        times.processor.push_back(ThreadMilliseconds([&] {
            wall = Milliseconds([&game] {
                game.Step();
                Draw();
            });
        }));
        times.wall.push_back(wall);
    }
    Require(dev::BoardIsReady(), "the blasts never ended");
}

/// Four blended quads over the whole window, above everything else; hidden until the floor is timed.
engine::Node& AddFloor()
{
    engine::Node& floor = engine::Director::Current().Overlay().Add<engine::Node>();
    for (int quad = 0; quad < kFloorQuads; ++quad)
        floor.Add<engine::ColorLayer>(kFloorInk);
    floor.SetVisible(false);
    return floor;
}

/// A whole frame of the level at rest, taking turns with a frame of the floor alone.
void TimeRest(dev::HeadlessGame& game)
{
    engine::Director& director = engine::Director::Current();
    engine::Node& floor = AddFloor();
    engine::Scene& scene = director.RunningScene();
    std::vector<double> levelTimes;
    std::vector<double> floorTimes;
    int drawCalls = 0;
    for (int frame = 0; frame < kRestFrames; ++frame) {
        levelTimes.push_back(Milliseconds([&game] {
            game.Step();
            Draw();
        }));
        drawCalls = std::max(drawCalls, director.LastFrame().drawCalls);

        scene.SetVisible(false);
        floor.SetVisible(true);
        floorTimes.push_back(Milliseconds(Draw));
        floor.SetVisible(false);
        scene.SetVisible(true);
    }
    Require(dev::BoardIsReady(), "the board moved at rest");
    Report("level_frame_ms", Percentile(levelTimes, 0.5));
    Report("floor_frame_ms", Percentile(floorTimes, 0.5));
    Report("level_frame_vs_floor", Percentile(levelTimes, 0.5) / Percentile(floorTimes, 0.5));
    Report("level_draw_calls", drawCalls);
}

void MeasureLevel()
{
    dev::HeadlessGame game({.seed = 1, .offline = true, .memoryStore = true});
    Require(game.Launch(), "the game did not start");
    const std::optional<StageTable> levels = ParseLevels(BlastLevelXml());
    Require(levels && !levels->empty(), "its level does not parse");
    const StageInfo& level = levels->begin()->second;

    engine::Director::Current().SetRasterising(false);
    // The first round decodes the pictures and warms the caches; its times are not kept.
    FrameTimes blasts;
    for (int round = 0; round <= kBlastRounds; ++round) {
        if (round == 1)
            blasts = {};
        TimeBlasts(game, level, blasts);
    }
    Report("level_logic_ms_median", Percentile(blasts.processor, 0.5));
    Report("level_logic_ms_p99", Percentile(blasts.processor, 0.99));
    Report("level_logic_wall_ms_p99", Percentile(blasts.wall, 0.99));

    engine::Director::Current().SetRasterising(true);
    EnterAndSettle(game, level);
    TimeRest(game);
}

const Benchmark kLevel{"level", MeasureLevel};

} // namespace
} // namespace bench
