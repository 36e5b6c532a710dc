/*
 * Builds the chapter map and ties its parts together. The constructor creates the parts, and init
 * loads the resources, builds what is visible, starts the star flight or the level move, and then
 * sets timers and observers. Timers poll coins, time, locks and pending screens, while
 * notifications slide the top bar in and out and refresh the cash. Parts reach one another through
 * the accessors here, so they share the map and not each other's pointers.
 */
#include "map/chapter/BigSelectStageLayer.h"

#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/CUserDataMgr.h"
#include "map/chapter/MapArrival.h"
#include "map/chapter/MapChapters.h"
#include "map/chapter/MapChests.h"
#include "map/chapter/MapFlights.h"
#include "map/chapter/MapLevelEntry.h"
#include "map/chapter/MapPager.h"
#include "map/chapter/MapPages.h"
#include "map/chapter/MapSideDoors.h"
#include "map/chapter/MapStory.h"
#include "map/chapter/MapTopBar.h"
#include "map/chapter/MapTouch.h"
#include "map/title/MainMenuLayer.h"
#include "platform/JavaEvents.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kFirstStageWithIconAds = 3;

// Read afresh at each call, so a player who has reached stage 2 gets no icon ads and one at stage
// 3 does.
bool ShowsIconAds()
{
    return GameStatus().GetReachStage() >= kFirstStageWithIconAds;
}

void CheckIconAdsTimeSheduler()
{
    if (ShowsIconAds())
        CJniCALLMgr::instance()->SendAdsEvent(AdsEventIconAd);
}

void ReportOpening()
{
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    java.SendAdsEvent(AdsEventBannerState, BannerHidden);
    java.SendAdsEvent(AdsEventStoryOpen);
    if (ShowsIconAds()) {
        java.SendAdsEvent(AdsEventIconAd);
        java.SendAdsEvent(AdsEventLevelEnter);
    }
}

void LoadResources()
{
    // The purge comes first so that it cannot take away what the next lines load.
    PurgeAnimations();
    LoadAtlas("GenerateItems.plist");
    LoadAtlas("Game_Elements.plist");
    // The chests play this animation as soon as they are built, so it has to be loaded before
    // Chests().Build().
    GameStatus().LoadArmatureExport(MapChests::kAnimation);
    CAudioMgr::instance()->preLoadEffect(MapLevelEntry::kSoundLevelOut);
    CAudioMgr::instance()->preLoadEffect("sound/StripeErase0.mp3");
}

} // namespace

// The map reference must stay the first member, since the initialisers below it read it. While the
// parts are being constructed m_pParts is not yet set, so a part's constructor may keep the
// reference but must not call the map's accessors.
struct BigSelectStageLayer::Parts {
    BigSelectStageLayer& map;
    MapArrival arrival{map};
    MapChapters chapters{map};
    MapChests chests{map};
    MapFlights flights{map};
    MapLevelEntry levelEntry{map};
    MapPager pager{map};
    MapPages pages{map};
    MapSideDoors sideDoors{map};
    MapStory story{map};
    MapTopBar topBar{map};
    MapTouch touch{map};
};

Ref<Scene> BigSelectStageLayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    ui::Open<BigSelectStageLayer>(*scene, 0, ui::kTagMapLayer);
    return scene;
}

BigSelectStageLayer::BigSelectStageLayer() : m_pParts(std::make_unique<Parts>(*this)) {}

// Defined here because Parts is complete only in this file, and unique_ptr needs the complete type
// to delete it.
BigSelectStageLayer::~BigSelectStageLayer() = default;

bool BigSelectStageLayer::init()
{
    ReportOpening();
    // The game speed is for levels only.
    Director::Current().SetTimeScale(1);
    LoadResources();

    // Later visits keep the music that the screen before has started.
    if (GameStatus().m_nFirstLogin != 1)
        CAudioMgr::instance()->PlayBgMusic(MainMenuLayer::kMusic, true);
    CUserDataMgr::SaveEnterGame();

    TopBar().Build();
    Pages().AddMoveCloud();
    Pages().InitSelectStageScroll();
    m_pParts->touch.Listen();
    // Comes before the star flight, whose target, MapChests::StarTarget, reads the star chest's
    // button.
    Chests().Build();

    // New stars take precedence: with both stars and a move flag waiting, only the flight is
    // started here.
    if (GameStatus().m_nNewStarNum > 0)
        Flights().ShowAddStarNumber();
    else if (GameStatus().GetMoveFlag() == 1)
        Pages().StartLvMove();

    StartTimers();
    Listen();
    return true;
}

void BigSelectStageLayer::StartTimers()
{
    // Polling picks up a changed balance within 0.2 seconds, whoever changed it.
    Every(0.2f, "DiamondAndCoinCheckSheduler", [this] {
        TopBar().ShowCoins();
        Chapters().CloseUnlockPanelIfLocked();
    });
    // OpenPendingScreen clears the request as it reads it, so calling it ten times a second opens
    // a screen once.
    Every(0.1f, "TimeScheduleSelector", [this] {
        TopBar().CheckTime();
        Arrival().OpenPendingScreen();
    });
    Arrival().AwaitOverlay();
    Every(2, "CheckIconAdsTimeSheduler", [] { CheckIconAdsTimeSheduler(); });
}

void BigSelectStageLayer::Listen()
{
    OnKey([this](Key key) { return onKeyReleased1(key); });
    Observe(ui::notify::kCloseUiOver, [this] { HideUiNotification(); });
    Observe(ui::notify::kShowUiOver, [this] { ShowUiNotification(); });
    Observe(ui::notify::kGetLevelCash, [this] { GetCashOverNotification(); });
}

// Returns true for the back key alone, to mark it as handled.
bool BigSelectStageLayer::onKeyReleased1(Key key)
{
    if (key != Key::Back)
        return false;
    ui::PlayClick();
    Leave();
    return true;
}

void BigSelectStageLayer::Leave()
{
    // The exchange sets the flag and tests its old value in one step, so a second press during the
    // change of scene creates no second menu. This class never clears it again.
    if (!std::exchange(m_bLeaving, true))
        ReplaceScene(MainMenuLayer::createScene());
}

// Answers kCloseUiOver, which panels post as they open; kShowUiOver brings the bar back.
void BigSelectStageLayer::HideUiNotification()
{
    TopBar().DoTopUiAnimation(false);
}

void BigSelectStageLayer::ShowUiNotification()
{
    TopBar().DoTopUiAnimation(true);
}

void BigSelectStageLayer::GetCashOverNotification()
{
    // The bubble belongs to a map stage, so the envelope's level is converted first.
    Pages().RemoveBubble(GameStatus().CaculateCurrentBigStageForLevel(GameStatus().m_nRedLevel));
    // A running flight shows the new total itself, when it lands.
    if (!Flights().IsMoneyFlying())
        TopBar().ShowCash();
}

// This and the accessors below return references that live as long as the map. The touch part has
// none, as only init uses it.
MapArrival& BigSelectStageLayer::Arrival()
{
    return m_pParts->arrival;
}

MapChapters& BigSelectStageLayer::Chapters()
{
    return m_pParts->chapters;
}

MapChests& BigSelectStageLayer::Chests()
{
    return m_pParts->chests;
}

MapFlights& BigSelectStageLayer::Flights()
{
    return m_pParts->flights;
}

MapLevelEntry& BigSelectStageLayer::LevelEntry()
{
    return m_pParts->levelEntry;
}

MapPager& BigSelectStageLayer::Pager()
{
    return m_pParts->pager;
}

MapPages& BigSelectStageLayer::Pages()
{
    return m_pParts->pages;
}

MapSideDoors& BigSelectStageLayer::SideDoors()
{
    return m_pParts->sideDoors;
}

MapStory& BigSelectStageLayer::Story()
{
    return m_pParts->story;
}

MapTopBar& BigSelectStageLayer::TopBar()
{
    return m_pParts->topBar;
}
