/*
 * Handles the taps on the map's feature icons. A gated icon goes through ClickOpens, which plays
 * the click and either lets the handler go on or shows the tip for that feature; several others
 * act without a gate. Handlers whose icon can be the target of a guide end the guide's step before
 * they go on. Clicks are counted in the game status and many are also sent as analytics events, in
 * some handlers only when the feature is open.
 */
#include "map/home/HomeIconTaps.h"

#include "cash/FreeGetMoneyLayer.h"
#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/FeatureStages.h"
#include "events/ZeluSpecialLayer.h"
#include "events/honours/AnnorLayer.h"
#include "events/mail/MailLayer.h"
#include "events/turntable/PinkAwardLayer.h"
#include "map/chapter/MapPanels.h"
#include "map/home/GameUILayer.h"
#include "map/home/HomeGuides.h"
#include "map/home/HomeIcons.h"
#include "map/home/HomeTimeRequest.h"
#include "map/panels/SkyExpressLayer.h"
#include "shop/video/FreeGiftLayer.h"
#include "ui/Ui.h"

#include <array>

using namespace engine;

namespace {

constexpr int kTagRemoveAdsPanel = 102;

/// In the order of UnlockTip.
constexpr std::array kUnlockTips{
    "Home/Select_UnlockTips_DuzeZurez.png",    "Home/Select_UnlockTips_SkyExpress.png",
    "Home/Select_UnlockTips_DailyRewards.png", "Home/Select_UnlockTips_GreenHouse.png",
    "Home/Select_UnlockTips_Turntable.png",    "Home/Select_UnlockTips_Playground.png",
    "SelectStage/Select_Icon_OLRed_Click.png",
};

} // namespace

void HomeIconTaps::ShowNeedUnlock(int type)
{
    // The check keeps the index inside the table: type 4 reads entry 3, the green house tip, while
    // 0 or 8 does nothing.
    if (type >= UnlockTipHonours && type <= UnlockTipRedPackge) {
        ui::ShowTip(m_home, kUnlockTips[static_cast<std::size_t>(type - UnlockTipHonours)], {.maskOpacity = 255});
    }
}

void HomeIconTaps::Report(int click, int event)
{
    GameStatus().AddPlayClick(click);
    CJniCALLMgr::instance()->SendFireBaseEvent(event);
}

bool HomeIconTaps::ClickOpens(bool open, UnlockTip tip)
{
    // The click sounds for a locked icon too, so callers must not play it again.
    ui::PlayClick();
    if (!open) {
        ShowNeedUnlock(tip);
    }
    return open;
}

bool HomeIconTaps::ClickOpensFrom(int stage, UnlockTip tip)
{
    // Reaching the stage is enough; it need not be completed.
    return ClickOpens(GameStatus().GetReachStage() >= stage, tip);
}

void HomeIconTaps::RedPackgeCallBack()
{
    if (ClickOpens(GameStatus().CheckRedPackgeTimeOver(), UnlockTipRedPackge)) {
        ui::OpenOver<FreeGetMoneyLayer>(m_home).ShowContent(EnvelopeOnline,
                                                            GameStatus().checkAndCaculateRedValue(RedValueOnline));
        m_home.HideUi(HideForIcon);
    }
}

void HomeIconTaps::MailCallBack()
{
    ui::OpenOver<MailLayer>(m_home);
    m_home.HideUi(HideForIcon);
    Report(ClickMail, FireBaseEventMailIcon);
}

void HomeIconTaps::SkyExpressCallBack()
{
    if (ClickOpensFrom(kSkyExpressFromStage, UnlockTipSkyExpress)) {
        ui::OpenOver<SkyExpressLayer>(m_home);
        m_home.HideUi(HideForIcon);
    }
}

void HomeIconTaps::DailyCallBack()
{
    if (ClickOpensFrom(kDailyAwardFromStage, UnlockTipDailyAward)) {
        // The count and the event are sent separately here because the event takes a second
        // argument, which Report does not pass on.
        GameStatus().AddPlayClick(ClickDailyAward);
        m_home.Guides().OverGuideStep();
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventDailyAward, DailyAwardIconTapped);
        m_home.TimeRequest().OpenDailyAward();
    }
}

void HomeIconTaps::ZeluCallBack()
{
    ui::OpenOver<ZeluSpecialLayer>(m_home);
    m_home.HideUi(HideForIcon);
}

void HomeIconTaps::DailyVideoCallBack()
{
    ui::OpenOver<FreeGiftLayer>(m_home).SetFrom(FreeGiftFromHome);
    m_home.HideUi(HideForIcon);
    GameStatus().AddPlayClick(ClickDailyVideo);
}

void HomeIconTaps::AnnorCallBack()
{
    if (ClickOpensFrom(kHonoursFromStage, UnlockTipHonours)) {
        ui::OpenOver<AnnorLayer>(m_home);
        m_home.HideUi(HideForIcon);
        Report(ClickHonours, FireBaseEventHonoursIcon);
    }
}

void HomeIconTaps::GreenHouseCallBack()
{
    if (ClickOpensFrom(kGardenFromStage, UnlockTipGreenHouse)) {
        m_home.Guides().OverGuideStep();
        FadeToGarden();
    }
}

void HomeIconTaps::PinkCallBack()
{
    // Reported ahead of the stage check, so taps on the locked icon count as well, unlike those on
    // the honours icon.
    Report(ClickTurntable, FireBaseEventTurntableIcon);
    // This has to come before ClickOpensFrom, or it would also cut off the click that is played
    // there.
    CAudioMgr::instance()->StopAllEffect();
    if (ClickOpensFrom(kTurntableFromStage, UnlockTipTurntable)) {
        m_home.Guides().OverGuideStep();
        ui::OpenOver<PinkAwardLayer>(m_home);
        Post(ui::notify::kCloseUiOver);
    }
}

void HomeIconTaps::RemoveAdsCallBack()
{
    ui::PlayClick();
    Report(ClickRemoveAds, FireBaseEventRemoveAdsIcon);
    // The tag marks a panel that is already up, so a second tap is counted and reported but does
    // not stack another panel on it.
    if (!ui::ParentOrScene(m_home).ChildByTag(kTagRemoveAdsPanel)) {
        ui::OpenOver<FreeGiftLayer>(m_home, kTagRemoveAdsPanel);
        Post(ui::notify::kCloseUiOver);
    }
}

void HomeIconTaps::PigCallBack()
{
    m_home.HideUi(HideForIcon);
    Report(ClickPiggyBank, FireBaseEventPiggyIcon);
}

void HomeIconTaps::SkyArenaCallBack()
{
    GameStatus().AddPlayClick(ClickSkyArena);
    m_home.Guides().OverGuideStep();
    // The icon was built while the event was open, but the event can end while the icon is on the
    // screen. A tap after that takes the icon away instead of hiding the map's controls.
    if (GameStatus().CheckSkyArenaOpen()) {
        m_home.HideUi(HideForIcon);
    } else {
        HomeIcons::Remove(m_home.Icons().m_pSkyArenaBtn);
    }
}

void HomeIconTaps::LightStarCallBack()
{
    m_home.Guides().OverGuideStep();
    m_home.HideUi(HideForIcon);
    GameStatus().AddPlayClick(ClickLightSky);
}

void HomeIconTaps::PlayGroundCallBack()
{
    // There is no open state: every tap gives the click and the tip, and the result is not needed.
    ClickOpens(false, UnlockTipPlayGround);
}
