#include "harness/Monkey.h"
#include "engine/app/Director.h"
#include "engine/services/KeyValueStore.h"
#include "harness/HeadlessGame.h"
#include "harness/NodeSearch.h"

#include <gtest/gtest.h>

namespace {

// The game quits by its own choice when the player asks to on the title. Whether that came from the monkey's first
// act, one in between or its last, the run goes on; a failed exit or a logged error still ends it.
TEST(Monkey, AQuitOfTheGamesOwnChoiceEndsNoRunWheneverItComes)
{
    enum class Trouble { Quit, FailedExit, LoggedError };
    const struct {
        Trouble trouble;
        bool playsOn;
    } cases[] = {{Trouble::Quit, true}, {Trouble::FailedExit, false}, {Trouble::LoggedError, false}};
    for (const auto& [trouble, playsOn] : cases) {
        SCOPED_TRACE(static_cast<int>(trouble));
        dev::HeadlessGame game;
        engine::GetStore().SetInt("ShowPrivacy", 1);
        ASSERT_TRUE(game.Launch());
        ASSERT_TRUE(game.WaitUntil([] { return dev::IsVisible("MainMenuLayer/Main_StartGame_0.png"); }));
        if (trouble == Trouble::Quit) {
            game.PressBack();
            ASSERT_TRUE(game.WaitUntil([] { return dev::IsVisible("Desktop/Quit_0.png"); }));
            game.Wait(0.5);
            game.Tap(dev::TouchPoint(*dev::FindVisible("Desktop/Quit_0.png").front()));
        } else if (trouble == Trouble::FailedExit)
            engine::Director::Current().Quit(EXIT_FAILURE);
        else
            engine::LogError("a check failed");

        // Acts that end with the quit are, as far as the run goes, the same as no acts after it.
        for (const double seconds : {0.0, 0.5}) {
            const std::uint64_t start = game.FrameCount();
            dev::Monkey(game, 1).Play(seconds);
            EXPECT_EQ(game.IsRunning(), trouble != Trouble::FailedExit) << seconds << " s";
            EXPECT_EQ(game.Errors().size(), trouble == Trouble::LoggedError ? 1U : 0U);
            EXPECT_EQ(game.FrameCount() - start >= 30, playsOn && seconds > 0) << seconds << " s";
        }
    }
}

} // namespace
