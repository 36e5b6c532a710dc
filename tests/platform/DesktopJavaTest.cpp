#include "platform/desktop/DesktopJava.h"

#include "engine/services/Services.h"

#include <gmock/gmock.h>

namespace desktop {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct FakeScreens : Screens {
    void ShowVideo(Outcome outcome) override { Show("video", std::move(outcome)); }
    void AskToPurchase(Outcome outcome) override { Show("purchase", std::move(outcome)); }
    void ShowLegalPage(LegalPage page) override { shown.emplace_back(page == LegalPagePrivacy ? "privacy" : "terms"); }
    void AskToQuit(Outcome outcome) override { Show("exit", std::move(outcome)); }
    void Quit() override { ++quits; }

    void Show(const char* name, Outcome outcome)
    {
        shown.emplace_back(name);
        answer = std::move(outcome);
    }

    std::vector<std::string> shown;
    Outcome answer;
    int quits = 0;
};

class DesktopJavaTest : public testing::Test {
protected:
    int Ads(int type, int a = 0) { return java.HandleAdsMessage(type, a, 0); }

    engine::ManualClock clock;
    engine::Services services{{.clock = &clock}};
    FakeScreens screens;
    DesktopJava java{screens, "http://127.0.0.1/avatar"};
};

TEST_F(DesktopJavaTest, AVideoFinishesOnceAndNeverAnswersForTheOneBefore)
{
    EXPECT_EQ(Ads(AdsEventPollVideo), VideoFailed);
    Ads(AdsEventPlayRewardedVideo);
    EXPECT_EQ(Ads(AdsEventPollVideo), VideoPlaying);
    screens.answer(true);
    EXPECT_EQ(Ads(AdsEventPollVideo), VideoFinished);
    EXPECT_EQ(Ads(AdsEventPollVideo), VideoClosed);
    EXPECT_EQ(Ads(AdsEventPollVideo), VideoClosed);

    Ads(AdsEventPlayRewardedVideo);
    EXPECT_EQ(Ads(AdsEventPollVideo), VideoPlaying);
    screens.answer(false);
    EXPECT_EQ(Ads(AdsEventPollVideo), VideoFailed);
}

TEST_F(DesktopJavaTest, APurchaseAsksAtItsFirstPollAndPaysOnce)
{
    Ads(AdsEventStartPurchase, 3);
    EXPECT_TRUE(screens.shown.empty());
    clock.Advance(200ms);
    EXPECT_EQ(Ads(AdsEventPollPurchase), PurchasePending);
    clock.Advance(1min);
    EXPECT_EQ(Ads(AdsEventPollPurchase), PurchasePending);
    screens.answer(true);
    EXPECT_EQ(Ads(AdsEventPollPurchase), PurchasePaid);
    EXPECT_EQ(Ads(AdsEventPollPurchase), PurchaseFailed);
    EXPECT_THAT(screens.shown, ElementsAre("purchase", "terms"));
}

TEST_F(DesktopJavaTest, APurchaseThatNobodyPollsLapses)
{
    Ads(AdsEventStartPurchase);
    EXPECT_EQ(Ads(AdsEventLegalPage, LegalPagePrivacy), PurchaseFailed);
    clock.Advance(600ms);
    EXPECT_EQ(Ads(AdsEventLegalPage, LegalPageAgreement), PurchaseFailed);
    EXPECT_THAT(screens.shown, ElementsAre("privacy", "terms"));
}

TEST_F(DesktopJavaTest, TheExitDialogQuitsOnlyWhenThePlayerChoosesTo)
{
    for (const bool quits : {false, true}) {
        screens.shown.clear();
        Ads(AdsEventExitDialog);
        EXPECT_THAT(screens.shown, ElementsAre("exit"));
        EXPECT_EQ(screens.quits, 0);
        screens.answer(quits);
        EXPECT_EQ(screens.quits, quits ? 1 : 0);
    }
}

TEST_F(DesktopJavaTest, SwitchesDecideWithoutACard)
{
    const struct {
        Course course;
        int ready, video, purchase;
    } cases[] = {
        {Course::Succeeds, kVideoReady, VideoFinished, PurchasePaid},
        {Course::Cancelled, kVideoReady, VideoFailed, PurchaseFailed},
        {Course::Silent, kVideoReady, VideoPlaying, PurchasePending},
        {Course::Unavailable, kVideoNotReady, VideoFailed, PurchaseFailed},
    };
    for (const auto& [course, ready, video, purchase] : cases) {
        java.SetSwitches({.video = course, .purchase = course});
        Ads(AdsEventPlayRewardedVideo);
        Ads(AdsEventStartPurchase);
        EXPECT_EQ(Ads(AdsEventVideoReady), ready);
        EXPECT_EQ(Ads(AdsEventPollVideo), video);
        EXPECT_EQ(Ads(AdsEventPollPurchase), purchase);
    }
    EXPECT_TRUE(screens.shown.empty());
}

TEST_F(DesktopJavaTest, WechatAuthorisesShortlyAfterAndStaysSo)
{
    java.HandleWeChatMessage(WechatEventCashStep, CashStepBindStarted, 0);
    clock.Advance(1s);
    java.HandleWeChatMessage(WechatEventStartLogin, 0, 0);
    EXPECT_EQ(java.GetOpenID(), "");
    clock.Advance(1s);
    EXPECT_NE(java.GetOpenID(), "");

    DesktopJava restarted(screens, "elsewhere");
    EXPECT_EQ(restarted.GetOpenID(), java.GetOpenID());
    EXPECT_EQ(restarted.GetIconAddress(), "elsewhere");
}

TEST(NoJavaSide, NeverAnswersPaidWatchedOrReady)
{
    AdPluginJni& none = platform::JavaSide();
    EXPECT_EQ(none.HandleAdsMessage(AdsEventPollPurchase, 0, 0), 1);
    EXPECT_EQ(none.HandleAdsMessage(AdsEventPollVideo, 0, 0), -1);
    EXPECT_EQ(none.HandleAdsMessage(AdsEventVideoReady, 0, 0), 1);
    EXPECT_EQ(none.HandleAdsMessage(AdsEventInstalledVersion, 0, 0), -1);
    EXPECT_EQ(none.HandleAdsMessage(AdsEventSplashPending, 0, 0), 0);
}

} // namespace
} // namespace desktop
