/*
 * Plays the opening story over the map and fetches the profile picture for the top bar. The story
 * hides the map's UI first, and its end callback goes on to the envelope and the reached stage.
 * The picture goes through DownloadIcon and httpCallBack, which call each other until a picture
 * arrives or the attempts run out.
 */
#include "map/chapter/MapStory.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "map/chapter/MapArrival.h"
#include "map/chapter/MapPanels.h"
#include "map/chapter/MapTopBar.h"
#include "platform/JavaEvents.h"
#include "ui/PictureDownload.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kOpeningStory = 100001;
constexpr int kTagStory = 100;
constexpr int kMostDownloadAttempts = 3;

} // namespace

void ReportFirstLaunchStep(int step)
{
    if (GameStatus().m_nFirstLaunch == 1)
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventLaunchFunnel, step, 1);
}

void MapStory::DoStoryShow()
{
    ReportFirstLaunchStep(LaunchStepMapStoryShown);
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventBannerState, BannerShown);
    Post(ui::notify::kCloseUiOver);
    OpenStory(Host(), ZAbove(1), kTagStory, kOpeningStory, [this] { StotyOverCallBack(); });
}

void MapStory::StotyOverCallBack()
{
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventBannerState, BannerHidden);
    ReportFirstLaunchStep(LaunchStepMapStoryEnded);
    // At the last level neither the envelope nor the change of stage follows.
    if (MapArrival::IsAtLastLevel())
        return;
    Map().Arrival().OfferEnvelope(1, false);
    GameStatus().ChangeToReachStage();
}

void MapStory::DownloadIcon()
{
    ui::DownloadPictureWhenDue(
        Map(), CJniCALLMgr::instance()->GetWechatData(WechatDataAvatar), [this] { DownloadIcon(); },
        [this](const Picture& picture) { httpCallBack(picture); });
}

void MapStory::httpCallBack(const Picture& picture)
{
    // Counts good answers as well as empty ones: after a first and a second empty answer it asks
    // again, after a third it gives up.
    ++m_nDownloadAttempts;
    if (!picture.IsEmpty())
        Map().TopBar().ShowProfilePicture(picture);
    else if (m_nDownloadAttempts < kMostDownloadAttempts)
        DownloadIcon();
}
