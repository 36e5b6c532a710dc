/*
 * Keeps one row of pictures, positions and report numbers for each kind of envelope, and looks a
 * row up by its kind.
 */
#include "cash/envelope/EnvelopeKinds.h"

#include <algorithm>
#include <iterator>

namespace {

using Video = EnvelopeLook::Video;

// Used by four of the five rows with a video. The daily row has a video too, but carries the
// wallet caption.
constexpr const char* kWatchCaption = "NewRedEnvelope/Red_Txt2.png";
constexpr const char* kWalletCaption = "NewRedEnvelope/Red_Txt3.png";
constexpr const char* kGiveUp = "NewRedEnvelope/Red_Giveup_0.png";
constexpr const char* kClaim = "NewRedEnvelope/Red_Claim";
constexpr const char* kClose = "NewRedEnvelope/Red_Close";

// Fields left out take the defaults of EnvelopeLook: the flying row gets titleY 640, plainY -160
// and videoY -60. The lucky and new-player rows name no video, so theirs is None, and their plain
// button sits higher, at -80. Designated initialisers must follow the order in which the struct
// declares its fields. Each row with a video has a place and a source of its own, which keeps the
// reports apart.
constexpr EnvelopeLook kLooks[] = {
    {.kind = EnvelopeDaily,
     .title = "NewRedEnvelope/Red_Title_Daily.png",
     .titleY = 630,
     .caption = kWalletCaption,
     .plainButton = "NewRedEnvelope/Red_TxtClaim",
     .video = Video::OnceReady,
     .videoButton = "Daily/DailyRewards_Video",
     .videoPlace = 16,
     .videoSource = CashSourceDailyVideo},
    {.kind = EnvelopeFlying,
     .title = "NewRedEnvelope/Red_Title_Fly.png",
     .caption = kWatchCaption,
     .plainButton = kGiveUp,
     .video = Video::Always,
     .videoPlace = 17,
     .videoSource = CashSourceFlyingVideo},
    {.kind = EnvelopeLevel,
     .title = "NewRedEnvelope/Red_Title_Level.png",
     .caption = kWatchCaption,
     .plainButton = kGiveUp,
     .video = Video::Always,
     .videoPlace = 18,
     .videoSource = CashSourceLevelVideo},
    {.kind = EnvelopeLucky,
     .title = "NewRedEnvelope/Red_Title_Lucky.png",
     .caption = kWalletCaption,
     .plainButton = kClaim,
     .plainY = -80},
    {.kind = EnvelopeMap,
     .title = "NewRedEnvelope/Red_Title_Map.png",
     .caption = kWatchCaption,
     .plainButton = kClose,
     .video = Video::OnceReady,
     .videoY = -70,
     .videoPlace = 13,
     .videoSource = CashSourceMapVideo},
    {.kind = EnvelopeNewPlayer,
     .title = "NewRedEnvelope/Red_Title_New.png",
     .caption = "NewRedEnvelope/Red_Txt4.png",
     .plainButton = kClaim,
     .plainY = -80},
    {.kind = EnvelopeOnline,
     .title = "NewRedEnvelope/Red_Title_Online.png",
     .caption = kWatchCaption,
     .plainButton = kClose,
     .video = Video::IfReady,
     .videoY = -70,
     .videoPlace = 14,
     .videoSource = CashSourceOnlineVideo},
};

} // namespace

const EnvelopeLook* FindEnvelopeLook(int kind)
{
    // The result points into the constant table, so it stays valid for the whole run and is not
    // the caller's to free.
    const EnvelopeLook* look = std::ranges::find(kLooks, kind, &EnvelopeLook::kind);
    return look == std::end(kLooks) ? nullptr : look;
}
