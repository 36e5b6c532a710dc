/*
 * Opens what a fresh map shows unasked. One timer waits for a quiet map and opens the home
 * overlay, whose callback may lead to the story or a level's envelope. Another, run by the map,
 * opens a requested screen. m_bPendingScreen links the two: a map built for such a screen offers
 * no story or envelope.
 */
#include "map/chapter/MapArrival.h"

#include "core/CGameStatusMgr.h"
#include "map/chapter/MapFlights.h"
#include "map/chapter/MapLevelEntry.h"
#include "map/chapter/MapPanels.h"
#include "map/chapter/MapStory.h"
#include "map/chapter/MapTopBar.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr const char* kOverlayTimer = "GameUiSystemTimeSheduler";
constexpr int kTagArrivalEnvelope = 10111112;

} // namespace

// Remembered at construction, because OpenPendingScreen soon resets the value in GameStatus and
// the overlay's callback comes later.
MapArrival::MapArrival(BigSelectStageLayer& map)
    : MapPart(map), m_bPendingScreen(GameStatus().m_nPendingScreen != PendingScreenNone)
{
}

void MapArrival::AwaitOverlay()
{
    Map().Every(0.05f, kOverlayTimer, [this] { GameUiSystemTimeSheduler(); });
}

void MapArrival::GameUiSystemTimeSheduler()
{
    // Icons that arrived after a panel had opened would lie on top of it.
    if (!Map().Flights().IsUiReady() || Map().Flights().IsMoneyFlying() || !Map().TopBar().IsShown())
        return;
    // Until this stop the check repeats every 0.05 seconds; without it another overlay would open
    // on each tick.
    Map().StopTimer(kOverlayTimer);
    OpenHomeOverlay(Host(), ZAbove(10), [this] { UiPrepareOkCallBack(); });
}

void MapArrival::OpenPendingScreen()
{
    const int z = ZAbove(1000);
    // Reading resets the request to PendingScreenNone, so the next tick returns at once. The
    // garden case returns without posting the notification that hides the top bar.
    switch (std::exchange(GameStatus().m_nPendingScreen, PendingScreenNone)) {
    case PendingScreenNone: return;
    case PendingScreenSkyExpress: OpenSkyExpress(Host(), z); break;
    case PendingScreenFreeGifts: OpenFreeGifts(Host(), z, kNoTag, FreeGiftFromHome); break;
    case PendingScreenTurntable: OpenTurntable(Host(), z); break;
    default: FadeToGarden(); return;
    }
    Post(ui::notify::kCloseUiOver);
}

void MapArrival::UiPrepareOkCallBack()
{
    if (m_bPendingScreen)
        return;
    if (m_bShowStory) {
        Map().Story().DoStoryShow();
        return;
    }
    // A panel that the player has opened meanwhile has made its own choice of level.
    if (IsAtLastLevel() || IsOpen(ui::PanelOverlayTag) || IsOpen(ui::kTagCashPanel))
        return;

    CGameStatusMgr& status = GameStatus();
    const int mapStage = status.ChangeToReachStage();
    const int level = status.GetReachStage();
    // The offer needs both a map stage that carries an envelope and a cash status of 0 for the
    // level reached.
    if (MapLevelEntry::CheckStageHaveRedEvnlope(mapStage) && status.GetLevelCashGetStatus(level) == 0)
        OfferEnvelope(level, true);
}

void MapArrival::OfferEnvelope(int level, bool onArrival)
{
    if (!IsOpen(kTagArrivalEnvelope))
        OpenLevelEnvelope(Host(), 101, kTagArrivalEnvelope, level,
                          onArrival ? EnvelopeOpener::Arrival : EnvelopeOpener::Tap);
}

// True only in the main game; the same stage number in another game type does not count.
bool MapArrival::IsAtLastLevel()
{
    return GameStatus().m_nGameType == GameTypeMain && GameStatus().GetCurrentStage() == kMaxStage;
}
