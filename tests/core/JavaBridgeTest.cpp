/*
 * Sends ad, video and funnel events through the bridge and compares what reaches the Java side,
 * what the save keeps and which actions go to the backend. Calls() and Actions() empty their
 * lists, so an expectation covers only what happened since the previous one. The last test asks
 * AdPlacement directly, with a random source that returns a chosen number.
 */
#include "OnlineFixture.h"
#include "base/Random.h"
#include "core/CJniCALLMgr.h"

#include <climits>

namespace {

using testing::ElementsAre;

// Installs itself for its own lifetime and returns draw unchanged, whatever range the caller has
// in mind, so a test can also try draws beyond the sum of the weights.
struct FixedRandom : RandomSource {
    FixedRandom() { SetRandomSource(this); }
    ~FixedRandom() override { SetRandomSource(nullptr); }
    int Next() override { return draw; }
    void Reseed(std::uint32_t) override {}

    int draw = 0;
};

using JavaBridgeTest = OnlineFixture;

CJniCALLMgr& Bridge()
{
    return *CJniCALLMgr::instance();
}

TEST_F(JavaBridgeTest, WhatCoversTheGameExtendsTheResumeGrace)
{
    const struct {
        int type, b, grace;
    } cases[] = {
        {AdsEventInterstitial, InterstitialGeneric, 30},
        {AdsEventInterstitial, InterstitialPause, 0},
        {AdsEventPlayRewardedVideo, 0, 60},
        {AdsEventStartUpdate, 0, 60},
        {AdsEventVideoReady, 0, 0},
    };
    for (const auto& [type, b, grace] : cases) {
        // Starting from the present moment makes the difference below equal to the grace in
        // seconds.
        State().m_nResumeGraceTime = GameTime();
        Bridge().SendAdsEvent(type, 0, b);
        EXPECT_EQ(State().m_nResumeGraceTime - GameTime(), grace) << type;
    }
}

TEST_F(JavaBridgeTest, CountsFinishedVideosButNotThoseForCash)
{
    State().AdoptPlayerID(7);
    Bridge().SendAdsEvent(AdsEventPollVideo, 0, VideoPollCounted);
    Bridge().SendAdsEvent(AdsEventPollVideo, 0, VideoPollForCash);
    // The first poll was answered with 0 and counted; this answer leaves the total at 1 although
    // the poll is of the counted kind.
    recorder.adsAnswer = VideoFailed;
    Bridge().SendAdsEvent(AdsEventPollVideo, 0, VideoPollCounted);
    EXPECT_EQ(Saved("PlayerTotalVideoTimes"), 1);
    EXPECT_THAT(Actions(), ElementsAre("updateplayerdata"));
}

TEST_F(JavaBridgeTest, DropsRepeatedFunnelEventsAndThoseOfOtherGameTypes)
{
    Bridge().SendFireBaseEvent(14);
    // The save outlives the restart, so the second 14 is dropped by what was stored, whereas 31
    // goes out both times.
    Restart();
    for (const int id : {14, 31, 31}) {
        Bridge().SendFireBaseEvent(id);
    }
    State().SetGameType(1);
    Bridge().SendFireBaseEvent(99);
    Bridge().SendFireBaseEvent(100);
    EXPECT_THAT(Calls(), ElementsAre("firebase 14 0 0", "firebase 31 0 0", "firebase 31 0 0", "firebase 100 0 0"));
}

TEST_F(JavaBridgeTest, OtherChannelsFollowTheBackendsPlacements)
{
    Bridge().SendAdsEvent(AdsEventPlayRewardedVideo);
    EXPECT_THAT(Calls(), ElementsAre("ads 6 0 0"));

    Settings::instance()->m_channel = "other";
    // The placements travel as JSON text inside a string, while LatestVersion is a nested object.
    const char* ads = R"({"LaunchAd":{"Toutiao":3,"Iqiyi":7},"BannerAd":{"OrderType":2},"VideoAd":{"Iqiyi":11}})";
    const JsonObject data = JsonObject().Add("Ads", ads).AddRaw("LatestVersion", R"({"StableVersion":9})");
    State().OnlineParaCallBack(Reply(JsonObject().Add("data", data.Text()).Text()));
    Bridge().SendAdsEvent(AdsEventPlayRewardedVideo);
    Bridge().SendAdsEvent(AdsEventInterstitial);
    EXPECT_THAT(Calls(), ElementsAre("store 1000 100 1", "store 1000 6 1", "ads 6 0 0", "store 1000 1 0", "ads 1 0 0"));
    EXPECT_EQ(State().m_nStableVersion, 9);
    EXPECT_EQ(State().m_nCurrentVersion, 0);
}

TEST_F(JavaBridgeTest, TheWeightedDrawSurvivesAnyWeights)
{
    // With weights 10 and 5, a draw up to 10 gives network 0, 11 to 15 give 1, and 16 falls back
    // to 0.
    const struct {
        int first, second, draw, network;
    } cases[] = {
        {10, 5, 10, 0}, {10, 5, 11, 1}, {10, 5, 15, 1}, {10, 5, 16, 0},
        {0, 0, 7, 0},   {-1, 0, 7, 0},  {-5, -5, 7, 0}, {INT_MAX, INT_MAX, INT_MAX, 0},
    };
    FixedRandom random;
    for (const auto& [first, second, draw, network] : cases) {
        random.draw = draw;
        EXPECT_EQ((AdPlacement{AdPlacement::kWeightedDraw, first, second}.ChooseNetwork()), network) << first << draw;
    }
}

} // namespace
