/*
 * Opens the home overlay and the panels of the map over the running scene. The overlay's opener
 * sets how far the player has come, optionally marks the guides as seen, opens the layer and then
 * adds icons or starts a guide on it. The sky express gets its progress written into the game
 * status before its panel opens, and the plain panels share a template.
 */
#include "core/CGameStatusMgr.h"
#include "drive/Screens.h"
#include "harness/PlayerSetup.h"
#include "map/home/GameUILayer.h"
#include "map/home/HomeGuides.h"
#include "map/home/HomeIcons.h"
#include "map/home/HomeOffers.h"
#include "map/panels/CheckUpdateLayer.h"
#include "map/panels/CommingSoonLayer.h"
#include "map/panels/SettingLayer.h"
#include "map/panels/SkyExpressLayer.h"
#include "ui/Screen.h"

namespace {

using drive::Arguments;
using drive::Session;

// The overlay lies below the panels, so a panel opened over it stays visible.
constexpr int kOverlayZ = 10;
constexpr int kPanelZ = 1001;

/// As for a player who has seen every guide and has signed in today.
void SettleIn()
{
    CGameStatusMgr& status = GameStatus();
    status.SaveEnterDaily();
    status.SaveUiArrowGuide();
    status.SaveAnnorUiShow();
    status.SaveGreenHouseShow();
    status.CheckAndHandleDailyAward();
    // The sky express is started only if it has not been shown yet, so settling in a second time
    // does not start it over.
    if (status.m_nSkyExpressShow == 0) {
        status.SaveSkyExpressShow();
        status.StartSkyExpress();
    }
}

void AddEventIcons(HomeIcons& icons)
{
    // The gift is started before the icons are checked, so that the check for its icon finds it
    // running.
    GameStatus().StartPigGift();
    icons.CheckAndShowAdsRemove();
    icons.checkShowOrClosePigGift();
    icons.CheckAndHandleSkyArena();
    icons.CheckAndHandleLightStar();
    icons.CheckAndShowPlayGround();
}

void AddOfferIcons(HomeOffers& offers)
{
    offers.CheckAndShowNewPlayerAward();
    offers.CheckAndShowBigScaleAward();
    offers.CheckAndShowSpecialAwardGift();
}

/// No guide of the game is of this kind, so it borrows the steps of the greenhouse's.
void StartIslandGuide(HomeGuides& guides)
{
    constexpr int kGreenHouseGuide = 10023;
    // The position is stored before the guide starts, as Start is given only the steps and the
    // kind.
    GameStatus().m_buildIslandPos = {320, 160};
    guides.Start(*ui::Guide::Find(kGreenHouseGuide), HomeGuides::KindBuildIsland);
}

/// REACH [settled | events | offers | island]
void OpenOverlay(Session&, Arguments& arguments)
{
    dev::SetReachStage(arguments.Int());
    // More words after the reach settle the player, whichever they are: "80 events" settles in and
    // adds icons, while "9" alone leaves the guides and the daily award as they are.
    if (!arguments.IsEmpty()) {
        SettleIn();
    }
    auto& home = ui::Open<GameUILayer>(engine::RunningScene(), kOverlayZ, GameUILayer::kTag);
    // The icons that the game never builds get the top of the columns, to be on the screen.
    if (arguments.Accept("events")) {
        AddEventIcons(home.Icons());
    } else if (arguments.Accept("offers")) {
        AddOfferIcons(home.Offers());
    } else if (arguments.Accept("island")) {
        StartIslandGuide(home.Guides());
    } else {
        // Takes the word off the arguments; its work was done above, before the overlay was
        // opened.
        arguments.Accept("settled");
    }
    // Comes last, after the icons or the guide have been set up.
    home.NotifyStart(1);
}

/// [DAYS_CLAIMED [due]]
void OpenSkyExpress(Session&, Arguments& arguments)
{
    // The index is saved after the express has been started, so the start cannot overwrite it.
    // "due" is looked for only after a number has been read, as in "2 due".
    if (!arguments.IsEmpty()) {
        GameStatus().SaveSkyExpressShow();
        GameStatus().StartSkyExpress();
        GameStatus().SaveCurrentSkyExpressIndex(arguments.Int());
    }
    if (arguments.Accept("due")) {
        GameStatus().m_nSkyExpressTime = 0;
    }
    ui::Open<SkyExpressLayer>(engine::RunningScene(), kPanelZ);
}

template <class Panel>
void OpenPanel(Session&, Arguments&)
{
    ui::Open<Panel>(engine::RunningScene(), kPanelZ);
}

const drive::Screens kScreens{
    {"GameUILayer", {"9", "10", "30 settled", "80 events", "80 offers", "30 island"}, OpenOverlay},
    {"SkyExpressLayer", {"", "2 due", "6 due", "7"}, OpenSkyExpress},
    {"SettingLayer", {""}, OpenPanel<SettingLayer>},
    {"CheckUpdateLayer", {""}, OpenPanel<CheckUpdateLayer>},
    {"CommingSoonLayer", {""}, OpenPanel<CommingSoonLayer>},
};

} // namespace
