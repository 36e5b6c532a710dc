#pragma once

enum EnvelopeKind : int {
    EnvelopeDaily = 1,
    EnvelopeFlying = 2,
    EnvelopeLevel = 3,
    EnvelopeLucky = 4,
    EnvelopeMap = 5,
    EnvelopeNewPlayer = 6,
    EnvelopeOnline = 7,
};

/// Where cash came from, for DozaEventCashGained.
enum CashSource : int {
    CashSourceClaim = 0,
    CashSourceMapVideo = 1,
    CashSourceOnlineVideo = 2,
    CashSourceTurntable = 3,
    CashSourceDailyVideo = 4,
    CashSourceFlyingVideo = 5,
    CashSourceLevelVideo = 6,
};

/// What one kind of envelope shows and reports. The buttons hang below the board.
struct EnvelopeLook {
    enum class Video {
        None,
        Always,
        IfReady,  ///< Otherwise a loading button.
        OnceReady ///< The loading button gives way when a video comes.
    };

    EnvelopeKind kind;
    const char* title;
    float titleY = 640;
    const char* caption;
    const char* plainButton; ///< Claims, gives up or closes, without a video.
    float plainY = -160;
    Video video = Video::None;
    const char* videoButton = "NewRedEnvelope/Red_VideoClaim";
    float videoY = -60;
    int videoPlace = 0; ///< For DozaEventVideoStarted.
    CashSource videoSource = CashSourceClaim;
};

/// Null for a number that is no kind.
const EnvelopeLook* FindEnvelopeLook(int kind);
