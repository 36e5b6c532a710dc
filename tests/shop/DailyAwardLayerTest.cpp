// The login reward's board as the player sees it: what its picture carries, and the eggs that hatch from it.
#include "shop/daily/DailyAwardLayer.h"
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "engine/animation/Armature.h"
#include "engine/animation/Particles.h"
#include "engine/app/Director.h"
#include "engine/nodes/Button.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Image.h"
#include "engine/services/Files.h"
#include "engine/text/Label.h"
#include "support/ScreenTest.h"
#include "ui/Screen.h"
#include "ui/Tags.h"

#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <numbers>

namespace {

constexpr const char* kBoard = "Daily/DailyRewards_Board.png";
constexpr int kWeek = 7;

engine::Image Baked(const std::string& path)
{
    const std::optional<std::string> bytes = engine::ReadFile(std::filesystem::path(GLIMMIX_RESOURCES_DIR) / path);
    return bytes ? engine::Image::Decode(*bytes) : engine::Image{};
}

/// Opens the panel on the day on which `day` is due.
DailyAwardLayer& OpenOnDay(int day)
{
    GameStatus().m_nServerTime = GameTime();
    GameStatus().SaveDailyAwardInfo(day - 1);
    GameStatus().SaveLastDailyAwardTime(GameTime() - kSecondsPerDay);
    return ui::Open<DailyAwardLayer>(engine::RunningScene(), 100, ui::kTagDailyAwardPanel);
}

/// Where a picture drawn at the node's place has ink, in the node's own units from its lower left; the whole box if
/// the node shows no picture file.
engine::Rect InkedBox(const engine::Node& node, const engine::Image& picture)
{
    if (picture.IsEmpty())
        return node.LocalBox();
    int left = picture.width, right = -1, top = picture.height, bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).a > 24) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    return {left, picture.height - 1 - bottom, right - left + 1, bottom - top + 1};
}

bool Holds(const engine::Rect& outer, const engine::Rect& inner)
{
    return outer.Contains({inner.x, inner.y}) && outer.Contains({inner.x + inner.width, inner.y + inner.height});
}

engine::Rect ToWorld(const engine::Node& node, engine::Rect local)
{
    const engine::Vec2 corners[] = {node.ToWorld({local.x, local.y}),
                                    node.ToWorld({local.x + local.width, local.y + local.height})};
    return engine::Rect::Around(corners);
}

/// The board's footnote, found by its brown lettering below the title ribbon, which takes the picture's top 100 rows.
engine::Rect FootnoteOf(const engine::Node& board)
{
    constexpr int kRibbonRows = 100;
    const engine::Image picture = Baked(kBoard);
    const auto lettering = [](engine::Color pixel) {
        return pixel.a > 200 && std::abs(pixel.r - 0x8a) < 12 && std::abs(pixel.g - 0x5a) < 12 &&
               std::abs(pixel.b - 0x2b) < 12;
    };
    int left = picture.width, right = -1, top = picture.height, bottom = -1;
    for (int y = kRibbonRows; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (lettering(picture.At(x, y))) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_GE(right, 0) << "no footnote on " << kBoard;
    return ToWorld(board, {left, picture.height - 1 - bottom, right - left + 1, bottom - top + 1});
}

/// What lies over the footnote, of all that is drawn from the board up: masks dim everything alike, and lights and
/// bursts pass, so neither counts.
std::vector<std::string> OverFootnote(const engine::Node& board)
{
    const engine::Rect footnote = FootnoteOf(board);
    const engine::Rect whole = board.WorldBox();
    std::vector<std::string> covered;
    bool pastBoard = false;
    dev::ForEachShown([&](const engine::Node& node, int) {
        pastBoard = pastBoard || &node == &board;
        const bool drawsItself = dynamic_cast<const engine::Sprite*>(&node) ||
                                 dynamic_cast<const engine::Button*>(&node) ||
                                 dynamic_cast<const engine::Label*>(&node);
        if (!pastBoard || &node == &board || !drawsItself || Holds(node.WorldBox(), whole))
            return;
        const bool isFile = node.Describe().ends_with(".png");
        const engine::Rect inked = ToWorld(node, InkedBox(node, isFile ? Baked(node.Describe()) : engine::Image{}));
        if (inked.Intersects(footnote))
            covered.push_back(fmt::format("{} {}", dev::ClassName(node), node.Describe()));
    });
    return covered;
}

// At the first launch of a day the reward panel offers to double the day's reward with two buttons over the board.
TEST(DailyAwardFootnote, IsCoveredByNothingWhileTheRewardIsOfferedOrAfterAtBothSizes)
{
    for (const FrameSize frame : {FrameSize{640, 1138}, FrameSize{640, 960}}) {
        const std::string size = fmt::format("{}x{}", frame.width, frame.height);
        dev::HeadlessGame game({.frameSize = frame});
        ASSERT_TRUE(game.Launch());
        engine::ReplaceScene(engine::Make<engine::Scene>());
        game.Step();

        const DailyAwardLayer& panel = OpenOnDay(3);
        const engine::Node& board = *panel.ChildByTag(ui::kTagBoard);
        ASSERT_TRUE(game.WaitUntil([] { return dev::IsVisible("Daily/DailyRewards_Double_0.png"); }, 5)) << size;
        game.Wait(2);
        EXPECT_THAT(OverFootnote(board), testing::IsEmpty()) << size << ", the doubling offered";
        const engine::Rect footnote = FootnoteOf(board);
        EXPECT_TRUE(Holds(board.WorldBox(), footnote)) << size;
        EXPECT_GE(footnote.height, 12) << size << ": too small to read";

        game.Tap(dev::TouchPoint(*dev::FindVisible("shop/New/FreeCoin_TripleRewards_Claim.png").front()));
        ASSERT_TRUE(game.WaitUntil([] { return dev::IsVisible("Daily/DailyRewards_gou.png"); }, 10)) << size;
        game.Wait(0.4);
        if (dev::IsVisible("DailyAwardLayer"))
            EXPECT_THAT(OverFootnote(board), testing::IsEmpty()) << size << ", the day stamped";
        EXPECT_THAT(game.Errors(), testing::IsEmpty()) << size;
    }
}

using DailyAwardEggs = ScreenTest;

/// The mean of the vivid pixels in a square about the point, counted from the top left: an egg's shell, without its
/// white spots, its dark outline and the crack.
engine::Color ShellAround(const engine::Image& image, int x, int y)
{
    constexpr int kReach = 12;
    long sum[3]{};
    long count = 0;
    for (int row = y - kReach; row <= y + kReach; ++row) {
        for (int column = x - kReach; column <= x + kReach; ++column) {
            const engine::Color pixel = image.At(column, row);
            const int most = std::max({pixel.r, pixel.g, pixel.b});
            const int least = std::min({pixel.r, pixel.g, pixel.b});
            if (pixel.a < 230 || most < 110 || most - least < most * 2 / 5)
                continue;
            sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b;
            ++count;
        }
    }
    EXPECT_GT(count, 0) << "no shell about " << x << ", " << y;
    count = std::max(count, 1L);
    return {static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count), static_cast<int>(sum[2] / count)};
}

/// In degrees: shades of one shell share it, where the shells of two eggs differ by 20 or more.
double Hue(engine::Color color)
{
    const double r = color.r, g = color.g, b = color.b;
    return std::fmod(std::atan2(std::sqrt(3.0) * (g - b), 2 * r - g - b) * 180 / std::numbers::pi + 360, 360);
}

double HueApart(engine::Color a, engine::Color b)
{
    const double apart = std::abs(Hue(a) - Hue(b));
    return std::min(apart, 360 - apart);
}

// The reward panel hatches the egg of the day at the middle of the screen; each day's cell draws its egg in the middle
// of the egg's picture.
TEST_F(DailyAwardEggs, TheEggThatHatchesIsTheOneTheDaysCellShowsOnEveryDay)
{
    constexpr double kGrant = 0.2;
    constexpr double kWhole = 0.4; // popped in and not yet broken
    for (int day = 1; day <= kWeek; ++day) {
        const engine::Image egg = Baked(fmt::format("Daily/DailyRewards_jidan{}.png", day));
        ASSERT_FALSE(egg.IsEmpty()) << day;
        const engine::Color shown = ShellAround(egg, egg.width / 2, egg.height / 2);

        DailyAwardLayer& panel = OpenOnDay(day);
        m_game.Wait(kGrant + kWhole);
        ASSERT_TRUE(dev::IsVisible("EggOpenAnimation")) << day;
        const engine::Image screen = engine::Director::Current().Capture();
        const engine::Vec2 middle = ui::ScreenCenter();
        const float scale = static_cast<float>(screen.width) / engine::Director::Current().WindowSize().width;
        const engine::Color hatched =
            ShellAround(screen, static_cast<int>(middle.x * scale), screen.height - static_cast<int>(middle.y * scale));
        EXPECT_LT(HueApart(shown, hatched), 10)
            << fmt::format("day {}: the cell shows an egg of ({}, {}, {}), and one of ({}, {}, {}) hatches", day,
                           shown.r, shown.g, shown.b, hatched.r, hatched.g, hatched.b);

        panel.Parent()->RemoveAllChildren();
        m_game.Step();
    }
}

} // namespace
