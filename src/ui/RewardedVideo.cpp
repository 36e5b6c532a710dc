/*
 * Requests a rewarded video and waits for its outcome on a child node of the screen. The node
 * sends the request as it is initialised, then polls for the answer, with an optional time limit
 * beside it. Whichever settles first removes the node, which stops both timers and resumes the
 * audio, and then calls back.
 */
#include "ui/RewardedVideo.h"

#include "core/CJniCALLMgr.h"
#include "ui/Sounds.h"

using namespace engine;

namespace ui {
namespace {

constexpr float kFallbackSeconds = 30;

/// One request. As a child of its screen it has timers of its own, and both they and the pause end with it.
class VideoRequest : public Node {
public:
    VideoRequest(Callback<VideoReward> onRewarded, Callback<> onFailed, const VideoOptions& options)
        : m_onRewarded(std::move(onRewarded)), m_onFailed(std::move(onFailed)), m_options(options)
    {
    }

    bool init() override
    {
        CJniCALLMgr::instance()->SendAdsEvent(AdsEventPlayRewardedVideo);
        Every(m_options.pollInterval, "poll", [this] { CheckVideoScheduleSelector(); });
        if (m_options.hasFallback) {
            After(kFallbackSeconds, "fallback", [this] { VideoCheckSheduler(); });
        }
        return true;
    }

private:
    // Pause and resume are tied to entering and leaving the scene, so the audio also comes back
    // when the request is cancelled or its screen closes.
    void OnEnter() override
    {
        if (m_options.pausesAudio) {
            PauseAudio();
        }
    }

    void OnExit() override
    {
        if (m_options.pausesAudio) {
            ResumeAudio();
        }
    }

    void CheckVideoScheduleSelector()
    {
        const int answer = CJniCALLMgr::instance()->SendAdsEvent(AdsEventPollVideo, 0, m_options.pollArgument);
        if (answer == VideoFailed) {
            RemoveFromParent();
            // Other answers just keep the poll going; with kStoreVideo that includes
            // VideoFinished, as only VideoClosed rewards there.
            m_onFailed();
        } else if (answer == m_options.rewardedOn) {
            Reward(VideoReward::Watched);
        }
    }

    void VideoCheckSheduler() { Reward(VideoReward::TimedOut); }

    void Reward(VideoReward how)
    {
        // Removal comes first: it runs OnExit, so the audio is back before the callback.
        RemoveFromParent();
        m_onRewarded(how);
    }

    Callback<VideoReward> m_onRewarded;
    Callback<> m_onFailed;
    // A copy, since the options passed to Start may be a temporary.
    VideoOptions m_options;
};

} // namespace

bool IsVideoReady()
{
    return CJniCALLMgr::instance()->SendAdsEvent(AdsEventVideoReady) == kVideoReady;
}

bool RewardedVideo::Start(Node& screen, Callback<VideoReward> onRewarded, Callback<> onFailed,
                          const VideoOptions& options)
{
    if (IsPending()) {
        return false;
    }
    m_request = screen.Add<VideoRequest>(std::move(onRewarded), std::move(onFailed), options);
    return true;
}

} // namespace ui
