/*
 * Opens the home map's arrival panels one at a time from a one-second timer. A tick tries guide,
 * update, welcome-back reward and sign-in in that order and ends at the first that answers true;
 * the offers in m_PendingOffers come after them. An open panel is recognised by its tag under the
 * overlay's parent or scene, so no separate record of it is kept here. Once the list is empty and
 * no offer is open, the guides get their turn, the timer stops, and the ready callbacks run unless
 * a guide is active.
 */
#include "map/home/HomePopups.h"

#include "core/CGameStatusMgr.h"
#include "core/FeatureStages.h"
#include "map/home/GameUILayer.h"
#include "map/home/HomeBadges.h"
#include "map/home/HomeGuides.h"
#include "map/home/HomeOffers.h"
#include "map/panels/CheckUpdateLayer.h"
#include "shop/award/AwardLayer.h"
#include "shop/daily/DailyAwardLayer.h"
#include "shop/packs/GiftLayer.h"
#include "ui/Screen.h"

namespace {

constexpr const char* kTimer = "PackShowSheduler";
/// The update panel and the welcome-back reward.
constexpr int kTagArrivalPanel = 101111112;
/// An offer that another offer's panel has opened.
constexpr int kTagNestedOffer = 10112;

ItemList WelcomeBackAwards(int tier)
{
    // The life entry counts seconds: 3600 is the full hour, and tier 2 gives 1800, half of it. The
    // default case takes tier 4 and any other number without a case.
    const sItemOutInfo endlessHour{RewardLife, kUnlimitedLifeId, 3600};
    switch (tier) {
    case 1: return {{RewardCoins, 0, 300}};
    case 2: return {{RewardCoins, 0, 500}, {RewardLife, kUnlimitedLifeId, 1800}};
    case 3: return {{RewardCoins, 0, 800}, {RewardItem, BoosterBombButterfly, 1}, endlessHour};
    default:
        return {
            {RewardCoins, 0, 1000}, {RewardItem, BoosterDestructionBall, 1}, {RewardItem, BoosterKing, 1}, endlessHour};
    }
}

} // namespace

void HomePopups::Start()
{
    m_home.Every(1.0f, kTimer, [this] { PackShowSheduler(); });
}

void HomePopups::PackShowSheduler()
{
    // The order is the priority. These calls open panels as well as answer, so stopping at the
    // first true keeps a later panel from opening on top in the same tick.
    if (m_home.Guides().GetGuideStatus() || OfferUpdate() || WelcomeBack() || SignIn()) {
        return;
    }
    if (m_PendingOffers.empty()) {
        Finish();
    } else if (!IsOfferOpen()) {
        PresentOffer();
    }
}

bool HomePopups::OfferUpdate()
{
    CGameStatusMgr& status = GameStatus();
    const bool due = status.CheckIfShowUpdate() && status.m_bUpdatePromptPending;
    if (due && IsOpen(kTagArrivalPanel)) {
        return true;
    }
    // The first look of a run is the only one, whatever it finds.
    status.m_bUpdatePromptPending = false;
    if (due) {
        ui::OpenOver<CheckUpdateLayer>(m_home, kTagArrivalPanel);
        m_home.HideUi(HideForPopup);
    }
    // The welcome-back reward carries the same tag, so this also holds the chain while that panel
    // is open.
    return IsOpen(kTagArrivalPanel);
}

bool HomePopups::WelcomeBack()
{
    CGameStatusMgr& status = GameStatus();
    if (!status.CheckIfHaveBackAward()) {
        return false;
    }
    status.m_nBackAwardTier = status.CheckAndHandleBackAward();
    if (status.m_nBackAwardTier != DailyRewards::kNoBackAward) {
        const auto onClosed = [this] { m_home.ReShowOverCallBack(); };
        AwardLayer::Open(m_home, AwardKindWelcomeBack, WelcomeBackAwards(status.m_nBackAwardTier), onClosed,
                         AwardOfferNone, kTagArrivalPanel);
        m_home.HideUi(HideForPopup);
    }
    // True even for kNoBackAward: no panel opens then, but the chain goes no further in this tick.
    return true;
}

bool HomePopups::SignIn()
{
    const CGameStatusMgr& status = GameStatus();
    if (status.GetReachStage() < kDailyAwardFromStage) {
        return false;
    }
    // For as long as this is zero, a tick that gets here only tries the guides, and no offer is
    // reached.
    if (status.m_nFirstDaily == 0) {
        m_home.Guides().CheckAndDoGuide();
        return true;
    }
    if (status.CheckIfShowDailyAward()) {
        ShowDailyAward(&GameUILayer::ReShowOverCallBack, HideForPopup);
    }
    return IsOpen(ui::kTagDailyAwardPanel);
}

void HomePopups::PresentOffer()
{
    const int pack = m_PendingOffers.front();
    // Taken off the list before its panel opens, so that the next tick does not present it again.
    // The list must not be empty here, which PackShowSheduler has checked.
    m_PendingOffers.erase(m_PendingOffers.begin());
    m_home.Offers().ShowPanel(pack);
}

void HomePopups::Finish()
{
    // While the last offer is still open only the highlights start; the timer runs on and the next
    // tick tries again.
    if (!IsOfferOpen()) {
        HomeGuides& guides = m_home.Guides();
        guides.CheckAndDoGuide();
        m_home.StopTimer(kTimer);
        if (!guides.GetGuideStatus()) {
            m_home.m_ReadyCallBack();
        }
        // Read afresh, so that a guide begun by the first callback holds back the second.
        if (!guides.GetGuideStatus()) {
            m_home.m_ReadyCallBack2();
        }
    }
    m_home.Badges().StartHighlights();
}

void HomePopups::ShowDailyAward(void (GameUILayer::*onClosed)(), int hideReason)
{
    // The chain may open it while the icon's own request is still under way.
    if (IsOpen(ui::kTagDailyAwardPanel)) {
        return;
    }
    ui::OpenOver<DailyAwardLayer>(m_home, ui::kTagDailyAwardPanel).SetCallBackFun([this, onClosed] {
        (m_home.*onClosed)();
    });
    m_home.HideUi(hideReason);
}

void HomePopups::CheckAndShowDailyAward()
{
    if (GameStatus().CheckIfShowDailyAward()) {
        ui::OpenOver<DailyAwardLayer>(m_home);
        m_home.HideUi(HideForIcon);
    }
}

bool HomePopups::IsOpen(int tag) const
{
    return ui::ParentOrScene(m_home).ChildByTag(tag) != nullptr;
}

bool HomePopups::IsOfferOpen() const
{
    // The level-start panel has the same tag, so it holds the chain up as well.
    return IsOpen(GiftLayer::kTag) || IsOpen(kTagNestedOffer);
}
