/*
 * Checks the map's arithmetic without launching a game: the look of stage buttons, cloud cover,
 * chest placement, star progress and scrolling. The layout functions are tested with tables of
 * inputs and results. The scroller only reports how far to move, so the fixture keeps the offset
 * and adds each step to it, first for the drags and then for the glide.
 */
#include "map/chapter/MapLayout.h"

#include <gtest/gtest.h>

#include "map/chapter/MapScroller.h"

namespace {

TEST(MapLayout, AStageButtonLooksAsItsProgressSays)
{
    using enum StageLook;
    constexpr int kReach = 9;
    // With the arrow still moving to stage 9, stage 8 looks current and will turn to passed, while
    // 9 looks locked and will turn to current; the fourth value is that later look. Without a move
    // each has its final look at once.
    const struct {
        int stage;
        int stars;
        bool moving;
        StageButtonState expected;
    } cases[]{
        {7, 2, true, {Passed, true, false}},           {8, 2, false, {Passed, true, false}},
        {8, 2, true, {Current, true, true, Passed}},   {9, 0, false, {Current, true, true}},
        {9, 0, true, {Locked, false, false, Current}}, {9, 3, false, {Passed, true, true}},
        {9, 3, true, {Passed, false, false}},          {10, 3, true, {Locked, false, false}},
    };
    for (const auto& [stage, stars, moving, expected] : cases)
        EXPECT_EQ(StateOfStage(stage, kReach, stars, moving), expected) << stage << " " << stars << " " << moving;
}

TEST(MapLayout, CloudsLiftFivePagesAtATime)
{
    // Five pages of eight stages are 40 stages, so 40 still gives page 5 and 41 already gives 10.
    // 560 stages fill exactly 70 pages.
    for (const auto& [reach, page] : {std::pair{1, 5}, {40, 5}, {41, 10}, {560, 70}})
        EXPECT_EQ(FirstCoveredPage(reach), page) << reach;
}

TEST(MapLayout, ChestsFollowTheWindowsShape)
{
    for (const auto& [ratio, inset] : {std::pair{1.3, 0}, {1.4, 12}, {1.49, 28}, {1.78, 16}})
        EXPECT_EQ(ChestLayoutFor(ratio).inset, inset) << ratio;
}

TEST(MapLayout, StarProgressStaysOnItsBar)
{
    const struct {
        // Stars already spent are need times taken: 47 - 20 * 2 leaves 7, which is 35 percent of
        // 20. A negative rest becomes 0, 99 is capped at the 20 needed, and a need of 0 gives 0
        // instead of a division by zero.
        int counted, need, taken, stars, percent;
    } cases[]{{47, 20, 2, 7, 35}, {1, 3, 0, 1, 33}, {5, 20, 2, 0, 0}, {99, 20, 0, 20, 100}, {7, 0, 0, 0, 0}};
    for (const auto& [counted, need, taken, stars, percent] : cases) {
        EXPECT_EQ(StarChestProgress(counted, need, taken).stars, stars) << counted;
        EXPECT_EQ(StarChestProgress(counted, need, taken).percent, percent) << counted;
    }
}

class Scrolling : public testing::Test {
protected:
    static constexpr float kLowest = -1000;

    // Plays one whole touch and returns what Release decides; offset and hides keep the outcome
    // for the checks that follow.
    MapScroller::Step Swipe(float from, std::initializer_list<float> steps)
    {
        offset = from;
        hides = 0;
        scroller.Press();
        for (const float distance : steps) {
            const MapScroller::Step step = scroller.Drag(offset, distance);
            offset += step.move;
            hides += step.hidesUi ? 1 : 0;
        }
        return scroller.Release(offset);
    }

    /// Returns whether the icons were called back on the way.
    bool GlideToRest()
    {
        bool shown = false;
        // The first step is made to glide so that the loop runs at least once; Glide itself then
        // says when the map has come to rest.
        for (MapScroller::Step step{.glides = true}; step.glides;) {
            step = scroller.Glide(offset);
            offset += step.move;
            shown = shown || step.showsUi;
        }
        return shown;
    }

    MapScroller scroller{kLowest};
    float offset = 0;
    int hides = 0;
};

TEST_F(Scrolling, OnlyAShortSlowTouchIsATap)
{
    EXPECT_TRUE(Swipe(-500, {5, 5}).isTap);
    EXPECT_EQ(hides, 0);
    // The finger ends where it began, but its path of 20 is too long for a tap.
    EXPECT_FALSE(Swipe(-500, {5, 5, -5, -5}).isTap);
    EXPECT_EQ(hides, 1);
    // A last movement of exactly 10 does not start a glide, while 10.5 does.
    EXPECT_FALSE(Swipe(-500, {10}).glides);

    const MapScroller::Step fling = Swipe(-500, {10.5f});
    EXPECT_TRUE(fling.glides);
    EXPECT_FALSE(fling.isTap || fling.showsUi);
}

TEST_F(Scrolling, AFlingSlowsDownOrStopsAtTheEndAndTheIconsReturn)
{
    // The slow fling runs out inside the map; the two fast ones would go beyond it and have to
    // stop at its ends.
    for (const auto& [speed, rest] : {std::pair{-12.0f, -750.0f}, {-90.0f, kLowest}, {90.0f, 0.0f}}) {
        Swipe(-500, {speed});
        EXPECT_TRUE(GlideToRest()) << speed;
        EXPECT_NEAR(offset, rest, 1) << speed;
    }
}

TEST_F(Scrolling, APullPastEitherEndIsResistedAndSpringsBackIntoTheMap)
{
    // At 3 the map is already past its upper end of 0, so a drag of 8 moves it by only 2.
    Swipe(3, {8});
    EXPECT_FLOAT_EQ(offset, 5);

    for (const auto& [end, direction] : {std::pair{0.0f, 1.0f}, {kLowest, -1.0f}}) {
        // A pull of 301 moves the map just 20 past the end. The spring then carries it 28 inside:
        // from 0 to 20 and back to -28, or from -1000 to -1020 and back to -972.
        EXPECT_TRUE(Swipe(end, {300 * direction, direction}).glides);
        EXPECT_FLOAT_EQ(offset, end + 20 * direction);
        GlideToRest();
        EXPECT_NEAR(offset, end - 28 * direction, 1);
    }
}

} // namespace
