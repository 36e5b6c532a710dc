/*
 * Runs rewarded videos and purchases against scripted answers to their polls, letting game time
 * pass in between. Callbacks append to one string, so a request that settles twice shows up as a
 * doubled word. While a request is pending another Start is refused, and the music paused for a
 * video has to play again afterwards.
 */
#include "core/CAudioMgr.h"
#include "support/ScreenTest.h"
#include "ui/Purchase.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

class RewardedVideoTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Music has to be playing, or the checks for a pause would prove nothing.
        CAudioMgr::instance()->PlayBgMusic("sound/MainMenuBg.mp3", true);
        m_screen = RunningScene().Add<Node>();
    }

    bool Start(const ui::VideoOptions& options = {})
    {
        const auto onRewarded = [this](ui::VideoReward how) {
            m_strOutcomes += how == ui::VideoReward::Watched ? "watched" : "timed out";
        };
        return m_video.Start(
            *m_screen, onRewarded, [this] { m_strOutcomes += "failed"; }, options);
    }

    Handle<Node> m_screen;
    ui::RewardedVideo m_video;
    std::string m_strOutcomes;
};

TEST_F(RewardedVideoTest, SettlesOnce)
{
    // For a store video being closed counts as watched, while finished settles nothing and leaves
    // the request pending even after 31 seconds. That case comes last because a pending request
    // would refuse the next Start.
    const struct {
        ui::VideoOptions options;
        VideoAnswer answer;
        const char* outcome;
    } cases[] = {
        {{}, VideoFinished, "watched"},       {{}, VideoFailed, "failed"},
        {{}, VideoPlaying, "timed out"},      {ui::kStoreVideo, VideoClosed, "watched"},
        {ui::kStoreVideo, VideoFinished, ""},
    };
    for (const auto& [options, answer, outcome] : cases) {
        m_strOutcomes.clear();
        m_java.answers[AdsEventPollVideo] = answer;
        ASSERT_TRUE(Start(options));
        EXPECT_EQ(GetAudio().IsMusicPaused(), options.pausesAudio);
        m_game.Wait(31);
        EXPECT_EQ(m_strOutcomes, outcome);
        EXPECT_EQ(m_video.IsPending(), m_strOutcomes.empty());
        EXPECT_FALSE(GetAudio().IsMusicPaused());
    }
}

TEST_F(RewardedVideoTest, EachRequestHasItsOwnThirtySeconds)
{
    Start();
    EXPECT_FALSE(Start());
    // The refused request did not ask for a second video.
    EXPECT_EQ(m_java.CountOf(AdsEventPlayRewardedVideo), 1);
    m_java.answers[AdsEventPollVideo] = VideoFailed;
    m_game.Wait(20);

    m_java.answers[AdsEventPollVideo] = VideoPlaying;
    EXPECT_TRUE(Start());
    // This is 49 seconds after the first request. Had its time limit lived on, it would have run
    // out 10 seconds into this one and added "timed out".
    m_game.Wait(29);
    EXPECT_EQ(m_strOutcomes, "failed");
}

TEST_F(RewardedVideoTest, TheAudioResumesWhenTheScreenGoes)
{
    Start();
    // With its screen gone the request calls neither callback, yet the music still resumes.
    m_screen.Remove();
    m_game.Wait(31);
    EXPECT_FALSE(GetAudio().IsMusicPaused());
    EXPECT_EQ(m_strOutcomes, "");
}

TEST_F(RewardedVideoTest, APurchaseIsPolledUntilItIsPaidOrFails)
{
    ui::Purchase purchase;
    const auto buy = [&] {
        return purchase.Start(
            *m_screen, 3, [this] { m_strOutcomes += "paid "; }, [this] { m_strOutcomes += "failed "; });
    };
    // The same purchase object serves twice, which shows that a failed attempt leaves it ready for
    // another.
    for (const PurchaseAnswer answer : {PurchaseFailed, PurchasePaid}) {
        m_java.answers[AdsEventPollPurchase] = PurchasePending;
        EXPECT_TRUE(buy());
        m_game.Wait(1);
        EXPECT_FALSE(buy());
        m_java.answers[AdsEventPollPurchase] = answer;
        m_game.Wait(1);
    }
    EXPECT_EQ(m_strOutcomes, "failed paid ");
}

} // namespace
