/*
 * Launches the game headless at three window sizes, opens the story scene and compares the world
 * boxes of the tap hint and the first page's pictures once they have appeared.
 */
#include <gtest/gtest.h>

#include "harness/HeadlessGame.h"
#include "harness/NodeSearch.h"
#include "map/chapter/StoryLayer.h"

namespace {

/// Past the fourth and last picture of the first page, and before the page turns.
constexpr double kFirstPageShown = 8;

TEST(StoryLayer, TheTapHintStaysClearOfThePicturesOnAnyWindow)
{
    for (const FrameSize frame : {FrameSize{640, 960}, FrameSize{640, 1386}, FrameSize{768, 1024}}) {
        dev::HeadlessGame game({.frameSize = frame});
        ASSERT_TRUE(game.Launch());
        engine::ReplaceScene(StoryLayer::createScene());
        game.Wait(kFirstPageShown);

        const std::vector<engine::Node*> hints = dev::FindVisible("Story/ZumboStory_TapToContinue.png");
        const std::vector<engine::Node*> pictures = dev::FindVisible("Story/ZumboStory_Page1_*");
        // The counts are asserted first, since front() on an empty list is undefined and an empty
        // picture list would let the loop pass without checking anything.
        ASSERT_EQ(hints.size(), 1u);
        ASSERT_EQ(pictures.size(), 4u);
        const engine::Rect window({}, engine::WindowSize());
        for (const engine::Node* picture : pictures) {
            EXPECT_FALSE(picture->WorldBox().Intersects(hints.front()->WorldBox())) << frame.height;
            // The part inside the window equals the whole box only when nothing sticks out over an
            // edge.
            EXPECT_EQ(picture->WorldBox().Intersection(window), picture->WorldBox()) << frame.height;
        }
    }
}

} // namespace
