#pragma once

#include "engine/scene/Node.h"
#include "platform/JavaEvents.h"

namespace ui {

bool IsVideoReady();

struct VideoOptions {
    float pollInterval = 0.2f;
    VideoPoll pollArgument = VideoPollCounted;
    VideoAnswer rewardedOn = VideoFinished;
    bool hasFallback = true; ///< A video that is still unanswered after 30 s is rewarded.
    bool pausesAudio = true;
};

/// The store's way: it waits, for as long as it takes, until the player has closed the video.
inline constexpr VideoOptions kStoreVideo{
    .pollInterval = 0.1f, .rewardedOn = VideoClosed, .hasFallback = false, .pausesAudio = false};

enum class VideoReward { Watched, TimedOut };

/// The wait for a rewarded video: a screen keeps one for each video button. A request settles once, and the audio is
/// back before either callback runs. If the screen goes first, the audio resumes and nothing is called.
class RewardedVideo {
public:
    /// Asks for the video. Does nothing and returns false while one is pending.
    /// `onRewarded` may take the VideoReward.
    bool Start(engine::Node& screen, engine::Callback<VideoReward> onRewarded, engine::Callback<> onFailed = {},
               const VideoOptions& options = {});
    bool IsPending() const { return m_request.IsChild(); }
    void Cancel() { m_request.Remove(); }

private:
    engine::Handle<engine::Node> m_request;
};

} // namespace ui
