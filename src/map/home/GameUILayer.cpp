/*
 * Keeps track of whether the home icons are shown and leaves the rest to seven parts, each of
 * which holds a reference back to this layer. Notifications and panel callbacks meet in
 * ShowNotification and HideNotification, which set m_bIconsShown. HideUi records why the icons
 * left, and the closing callbacks bring them back and let the pop-ups look for the next panel.
 */
#include "map/home/GameUILayer.h"

#include "core/CGameStatusMgr.h"
#include "map/home/HomeBadges.h"
#include "map/home/HomeGuides.h"
#include "map/home/HomeIconTaps.h"
#include "map/home/HomeIcons.h"
#include "map/home/HomeOffers.h"
#include "map/home/HomePopups.h"
#include "map/home/HomeTimeRequest.h"
#include "shop/packs/GiftPacks.h"
#include "ui/Ui.h"

using namespace engine;

Ref<Scene> GameUILayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    p_sGameLayer = scene->Add<GameUILayer>();
    return scene;
}

Ref<GameUILayer> GameUILayer::create()
{
    return Make<GameUILayer>();
}

GameUILayer::GameUILayer()
    : m_pIcons(std::make_unique<HomeIcons>(*this)), m_pTaps(std::make_unique<HomeIconTaps>(*this)),
      m_pBadges(std::make_unique<HomeBadges>(*this)), m_pPopups(std::make_unique<HomePopups>(*this)),
      m_pGuides(std::make_unique<HomeGuides>(*this)), m_pOffers(std::make_unique<HomeOffers>(*this)),
      m_pTimeRequest(std::make_unique<HomeTimeRequest>(*this))
{
}

// Defined here, where the parts are complete types; the header only declares them, and unique_ptr
// cannot delete an incomplete type.
GameUILayer::~GameUILayer() = default;

bool GameUILayer::init()
{
    Observe(ui::notify::kSkyArenaClose, [this] { ShowNotification(); });
    Observe(ui::notify::kShowUiOver, [this] { ShowNotification(); });
    Observe(ui::notify::kCloseUiOver, [this] { HideNotification(); });
    Observe(ui::notify::kPigGiftGet, [this] { PigNotification(); });
    return true;
}

void GameUILayer::NotifyStart(int /*value*/)
{
    // The columns come first, because Badges().Start() fills in the icons' texts and dots at once.
    Icons().BuildColumns();
    Badges().Start();
    Popups().Start();
}

void GameUILayer::HideUi(int reason)
{
    m_iHideReason = reason;
    HideNotification();
    Post(ui::notify::kCloseUiOver);
}

void GameUILayer::ReShowOverCallBack()
{
    ShowNotification();
    Popups().PackShowSheduler();
    Post(ui::notify::kShowUiOver);
}

void GameUILayer::ReShowOverCallBack1()
{
    ReShowOverCallBack();
    Icons().m_bDailyPop = true;
}

void GameUILayer::ReShowOverCallBack2()
{
    // Posted first, so the icons stay hidden if a pop-up follows.
    Post(ui::notify::kShowUiOver);
    Popups().PackShowSheduler();
    Icons().m_bAnnorPop = true;
}

void GameUILayer::ReShowOverCallBack3()
{
    ReShowOverCallBack();
    Icons().m_bPigPop = true;
}

void GameUILayer::BuyShowOverCallBack()
{
    // The reason given to HideUi doubles as the pack id. It has to be read before
    // ReShowOverCallBack, which may open another panel and so replace it.
    if (m_iHideReason == packs::kNewPlayerKind) {
        HomeIcons::Remove(Icons().m_pNewPlayerBtn);
        GameStatus().SaveOneSpecialStartTime(0);
    } else {
        HomeIcons::Remove(m_iHideReason >= packs::kFirstBigSale ? Icons().m_pBigSaleBtn : Icons().m_pSpecialOfferBtn);
    }
    ReShowOverCallBack();
}

void GameUILayer::ShowNotification()
{
    // Set before the badges are refreshed, since TimeShowSheduler returns at once while this is
    // false and the icons would slide in with old countdowns.
    m_bIconsShown = true;
    Badges().TimeShowSheduler();
    Icons().ShowBtn(true);
}

void GameUILayer::HideNotification()
{
    m_bIconsShown = false;
    Icons().ShowBtn(false);
}

void GameUILayer::PigNotification()
{
    HomeIcons::Remove(Icons().m_pPigBtn);
}
