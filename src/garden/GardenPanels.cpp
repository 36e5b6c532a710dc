/*
 * Opens the boards on which the player gets waterings, seeds and visits, and carries out what
 * their buttons do. Each board reads its daily count from the game status and gets its video
 * button from AddVideoButton, which picks the button's state from a VideoOffer. A tap goes through
 * PlayVideo, whose callback closes the board and then runs the grant for that offer. Buying seeds
 * spends coins instead, and when they fall short the shop is moved aside for the free-coins panel
 * and brought back afterwards. The handles to the day bar and the red dots let the two refresh
 * methods update a board that is already open.
 */
#include "garden/GardenPanels.h"

#include "base/CGamePublic.h"
#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/GameTime.h"
#include "garden/GardenRules.h"
#include "garden/TimeBar.h"
#include "shop/award/AwardLayer.h"
#include "shop/video/FreeGiftLayer.h"
#include "ui/Ui.h"
#include "ui/routes/LevelRoutes.h"

using namespace engine;

namespace garden {

// What sets one video button apart from another. The usedUp picture takes precedence over the
// waiting one, which is shown when the day's count allows a video but none is ready.
struct VideoOffer {
    const char* usedUp;
    const char* ready;
    const char* waiting;
    std::optional<Vec2> at; ///< By default, at the foot of the board.
    bool hasDot;
    // The place, on each analytics channel.
    int fireBasePlace;
    int dozaPlace;
};

namespace {

constexpr VideoOffer kWaterVideo{.usedUp = "GreenHouse/GreenHouse_FillCan_Over_0.png",
                                 .ready = "GreenHouse/GreenHouse_FillCan_Recover",
                                 .waiting = "GreenHouse/GreenHouse_FillCan_Wait_0.png",
                                 .at = {},
                                 .hasDot = false,
                                 .fireBasePlace = 6,
                                 .dozaPlace = 8};
constexpr VideoOffer kSeedVideo{.usedUp = "GreenHouse/GreenHouse_SeedShop_Over_0.png",
                                .ready = "GreenHouse/GreenHouse_SeedShop_Claim",
                                .waiting = "GreenHouse/GreenHouse_SeedShop_Wait_0.png",
                                .at = Vec2(360, 462),
                                .hasDot = true,
                                .fireBasePlace = 5,
                                .dozaPlace = 6};
constexpr VideoOffer kVisitVideo{.usedUp = "GreenHouse/GreenHouse_VisitFriend_Over_0.png",
                                 .ready = "GreenHouse/GreenHouse_VisitFriend_Visit",
                                 .waiting = "GreenHouse/GreenHouse_VisitFriend_Wait_0.png",
                                 .at = {},
                                 .hasDot = true,
                                 .fireBasePlace = 7,
                                 .dozaPlace = 7};

constexpr int kSeedPrice = 300;
constexpr int kSpentOnSeeds = 9;
// The fields are type, id and count, so one purchase gives three basic seeds for kSeedPrice.
constexpr sItemOutInfo kBoughtSeeds{RewardSeed, kBasicSeed, 3};
constexpr sItemOutInfo kVideoSeed{RewardSeed, kBasicSeed, 1};
constexpr sItemOutInfo kVideoWater{RewardWateringCan, 1, 3};

constexpr int kTagMenu = 101;
constexpr int kTagVideosLeft = 1001;
constexpr int kTagSeedsHeld = 1002;
constexpr int kTagDayBar = 10022;

// Finds the board's menu by its tag or adds it on first use, so the shop's video and buy buttons
// share one menu.
Menu& MenuOf(Node& board)
{
    Menu* menu = board.ChildByTag<Menu>(kTagMenu);
    return menu ? *menu : ui::AddMenu(board, ui::kButtonZ, kTagMenu);
}

void AddVideosLeft(Node& board, int count)
{
    ui::AddLabel(board,
                 {.font = "GreenHouse/GreenHouse_FillCan_ChanceFont.fnt",
                  .at = {243, 40},
                  .anchor = count < 1 ? anchors::kCenter : anchors::kLeft,
                  .z = 1,
                  .tag = kTagVideosLeft,
                  .kerning = -1},
                 std::max(count, 0));
}

void Travel(const Node& screen, routes::VisitPayment payment)
{
    // The loading type is set before the loading screen is opened.
    GameStatus().m_nLoadingType = LoadingTypeFriendGarden;
    routes::OpenVisitLoading(RunningScene(), screen.ZOrder() + 1, ui::PanelOverlayTag, payment);
}

} // namespace

Sprite& OpenPanel(Node& screen, const char* board)
{
    // Unlike a notice it stays among the screen's own children, so that the panels that it opens cover it.
    Sprite& panel = ui::ShowTip(screen, board);
    panel.SetGlobalZ(0);
    screen.ChildByTag(ui::kTagTipMask)->SetGlobalZ(0);
    return panel;
}

void GardenPanels::ShowWaterRecover()
{
    ui::PlaySound(ui::kSoundPanelOut);
    const int videosLeft = GameStatus().m_nVideoWaterLeft;
    Sprite& board = OpenPanel(m_screen, "GreenHouse/GreenHouse_FillCan_Board.png");
    AddVideosLeft(board, videosLeft);
    AddVideoButton(board, kWaterVideo, videosLeft, [this] { VideoWaterCallBack(); });
    m_pDayBar = board
                    .Add<TimeBar>("GreenHouse/GreenHouse_FillCan_Progress_0.png",
                                  "GreenHouse/GreenHouse_FillCan_Progress_1.png")
                    .At(board.Width() / 2, 165)
                    .Z(1)
                    .Tagged(kTagDayBar);
    // Fills the new bar at once, so that it does not stand empty until the next refresh.
    RefreshCountdown();
}

void GardenPanels::ShowSeedShop()
{
    CGameStatusMgr& status = GameStatus();
    // Must precede the reads below, so that the label and the video button use the updated counts.
    status.UpdateGardenFreeData();
    Sprite& board = OpenPanel(m_screen, "GreenHouse/GreenHouse_SeedShop_Board.png");
    const auto addCount = [&](const char* font, Vec2 at, int tag, int count) {
        ui::AddLabel(board, {.font = font, .at = at, .z = 1, .tag = tag, .kerning = -2}, count);
    };
    addCount("GreenHouse/GreenHouse_SeedShop_FreeNumFont.fnt", {265, 443}, kTagVideosLeft, status.m_nVideoSeedsLeft);
    addCount("GreenHouse/GreenHouse_SeedShop_SeedNumFont.fnt", {149, 339}, kTagSeedsHeld,
             status.GetSeedNumber(kBasicSeed));
    // The handle is empty when the button was added disabled, and RefreshVideoCounts then leaves
    // it alone.
    m_pSeedVideos = AddVideoButton(board, kSeedVideo, status.m_nVideoSeedsLeft, [this] { VideoSeedCallBack(); });

    Button& buy = ui::AddButton(MenuOf(board), {.pictures = "GreenHouse/GreenHouse_SeedShop_Buy", .at = {360, 300}},
                                [this] { BuySeedCallBack(); });
    ui::AddLabel(buy, {.font = "GreenHouse/GreenHouse_SeedShop_BuyPriceFont.fnt", .at = {84, 35}, .kerning = -1},
                 kSeedPrice);
}

void GardenPanels::ShowVideoVisit()
{
    const int videosLeft = GameStatus().m_nVideoVisitLeft;
    Sprite& board = OpenPanel(m_screen, "GreenHouse/GreenHouse_VisitFriend_Board.png");
    AddVideosLeft(board, videosLeft);
    m_pVisitVideos = AddVideoButton(board, kVisitVideo, videosLeft, [this] { VideoVisitCallBack(); });
}

void GardenPanels::Visit()
{
    const int freeVisits = GameStatus().m_nFreeVisitLeft;
    if (freeVisits < 1) {
        ShowVideoVisit();
        return;
    }
    // The visit is paid for before the journey starts: with 2 left, 1 is saved.
    GameStatus().SaveTodayFreeTimeVisit(freeVisits - 1);
    Travel(m_screen, routes::VisitPayment::Free);
}

// Does nothing unless a day bar is held, so it can be called whichever panel is open.
void GardenPanels::RefreshCountdown()
{
    if (!m_pDayBar) {
        return;
    }
    const int secondsLeft = CGamePublic::SecondsToMidnight(GameTime());
    // The bar shows how much of the day has passed. At 18:00 there are 21600 seconds left, so
    // (86400 - 21600) * 100 / 86400 gives 75. Multiplying before dividing keeps the integer
    // division from cutting the result to 0.
    const int percentGone = (kSecondsPerDay - secondsLeft) * 100 / kSecondsPerDay;
    m_pDayBar->RunTo(static_cast<float>(percentGone));
    // When a whole day is left, the remainder makes the text start from zero instead of 24 hours.
    m_pDayBar->SetText(CGamePublic::HoursMinutesSeconds(secondsLeft % kSecondsPerDay));
}

void GardenPanels::RefreshVideoCounts()
{
    if (m_pSeedVideos) {
        m_pSeedVideos->SetCount(GameStatus().m_nVideoSeedsLeft);
    }
    if (m_pVisitVideos) {
        m_pVisitVideos->SetCount(GameStatus().m_nVideoVisitLeft);
    }
}

// Returns a handle only for an enabled button whose offer has a dot. A disabled button gets an
// empty callback and yields an empty handle.
Handle<ui::RedDot> GardenPanels::AddVideoButton(Node& board, const VideoOffer& offer, int videosLeft, Callback<> onTap)
{
    const Vec2 at = offer.at.value_or(Vec2(board.Width() / 2, 90));
    // Readiness is judged when the board is built; a video that becomes ready later does not
    // enable this button.
    if (videosLeft < 1 || !ui::IsVideoReady()) {
        ui::AddButton(MenuOf(board), {.pictures = videosLeft < 1 ? offer.usedUp : offer.waiting, .at = at}, {})
            .SetEnabled(false);
        return {};
    }
    Button& button = ui::AddButton(MenuOf(board), {.pictures = offer.ready, .at = at}, [this, onTap] {
        // Checked at the tap rather than when the button is built, so a second tap while a video
        // is pending does not start another.
        if (!m_video.IsPending()) {
            onTap();
        }
    });
    return offer.hasDot ? &ui::RedDot::AddTo(button, 15).SetCount(videosLeft) : nullptr;
}

// The grant runs only from the callback handed to the video, never directly from the tap.
void GardenPanels::PlayVideo(const VideoOffer& offer, Callback<> grant)
{
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    java.SendFireBaseEvent(FireBaseEventVideoStarted, offer.fireBasePlace);
    m_video.Start(m_screen, [this, grant = std::move(grant)] {
        // The board goes first, because the grant may open an award over the screen or leave for a
        // friend's garden.
        ui::RemoveTip(m_screen);
        grant();
    });
    java.SendDozaEvent(DozaEventVideoStarted, 1, offer.dozaPlace);
}

void GardenPanels::VideoWaterCallBack()
{
    ui::PlayClick();
    // The day's count is lowered in the award layer's callback, whereas the seed video lowers its
    // own before opening the layer.
    PlayVideo(kWaterVideo,
              [this] { AwardLayer::Open(m_screen, AwardKindPlain, {kVideoWater}, [this] { VideoAwardCallBack(); }); });
}

void GardenPanels::VideoAwardCallBack()
{
    GameStatus().SaveTodayVideoWaterTimesLeft(SaturatingAdd(GameStatus().m_nVideoWaterLeft, -1));
}

void GardenPanels::VideoSeedCallBack()
{
    PlayVideo(kSeedVideo, [this] {
        // Saved before the award opens, so the count no longer depends on what happens to that
        // layer.
        GameStatus().SaveTodayVideoSeedsLeft(SaturatingAdd(GameStatus().m_nVideoSeedsLeft, -1));
        AwardLayer::Open(m_screen, AwardKindPlain, {kVideoSeed});
    });
}

void GardenPanels::VideoVisitCallBack()
{
    PlayVideo(kVisitVideo, [this] {
        // The video visit is counted off before Travel, just as Visit does with a free one; the
        // free count is left untouched.
        GameStatus().SaveTodayVideoVisitTimesLeft(SaturatingAdd(GameStatus().m_nVideoVisitLeft, -1));
        Travel(m_screen, routes::VisitPayment::Video);
    });
}

void GardenPanels::BuySeedCallBack()
{
    CGameStatusMgr& status = GameStatus();
    // Exactly 300 coins are enough and leave 0; with 299 the player is offered free coins and
    // nothing is spent.
    if (status.GetMoney() < kSeedPrice) {
        OfferFreeCoins();
        return;
    }
    AwardLayer::Open(m_screen, AwardKindPlain, {kBoughtSeeds});
    status.AddMoney(-kSeedPrice);
    // Sent after the deduction so that the reported balance is the new one: 1000 coins before the
    // purchase are reported as 700.
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventCoinsSpent, kSpentOnSeeds, kSeedPrice, status.GetMoney());
    ui::RemoveTip(m_screen);
}

void GardenPanels::OfferFreeCoins()
{
    // A second tap while the free-coins panel is open must not add another panel or another
    // observer.
    if (ui::ParentOrScene(m_screen).ChildByTag(ui::kTagFreeGiftPanel)) {
        return;
    }
    // The shop is only moved out of view, not closed, so that ShowNotification can put the same
    // board back.
    PlacePanel(ui::ModalPanel::ParkPosition, ui::ModalPanel::ParkPosition);
    m_screen.Observe(ui::notify::kFreeGiftClose, [this] { ShowNotification(); });
    ui::OpenOver<FreeGiftLayer>(m_screen, ui::kTagFreeGiftPanel);
}

void GardenPanels::ShowNotification()
{
    PlacePanel(ui::ScreenCenter({0, 50}), ui::ScreenCenter());
}

void GardenPanels::PlacePanel(Vec2 board, Vec2 mask)
{
    // The board may be gone by the time the free-coins panel closes; then there is nothing to
    // move.
    if (ui::HasTip(m_screen)) {
        m_screen.ChildByTag(ui::kTagTip)->SetPosition(board);
        m_screen.ChildByTag(ui::kTagTipMask)->SetPosition(mask);
    }
}

} // namespace garden
