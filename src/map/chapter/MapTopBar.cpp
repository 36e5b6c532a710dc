/*
 * Builds the bar at the top of the map with its cash, lives and coin displays, and slides it in
 * and out together with the quick-level button and the chests. Build must come first, because the
 * other methods use the nodes it makes. The displays are children of the board and move with it.
 * Their values come from the game status each time ShowCash, ShowCoins or CheckTime is called, and
 * the buttons on them open the matching panels.
 */
#include "map/chapter/MapTopBar.h"

#include "core/CGameStatusMgr.h"
#include "map/chapter/MapChests.h"
#include "map/chapter/MapLevelEntry.h"
#include "map/chapter/MapPanels.h"
#include "ui/CashFlight.h"
#include "ui/Ui.h"
#include "ui/routes/PanelRoutes.h"

using namespace engine;

namespace {

constexpr int kDisplayZ = 1000;
constexpr int kPlusButtonZ = 1001;
constexpr int kTagHearts = 101;
constexpr int kTagFreeGifts = 102;
constexpr float kDisplaySpacing = 210;
constexpr float kQuickLevelY = 140;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideLength = 280;

Vec2 TopBoardHome()
{
    // The board hangs from its top edge, 7 points above the screen's top less the safe border:
    // with a top of 1280 and a border of 30 that is 1257.
    return {ui::ScreenCenter().x, ui::ScreenTop() + 7 - ui::SafeBorder().x};
}

Vec2 QuickLevelPlace(bool shown)
{
    // Shown and hidden places lie at 140 and -140, which is 280 apart, the same as kSlideLength.
    return {WindowSize().width - 60, shown ? kQuickLevelY : -kQuickLevelY};
}

/// At the speed that covers `fullLength` in one slide's time, from wherever the node is.
void Slide(Node* node, Vec2 target, float fullLength = kSlideLength)
{
    if (!node)
        return;
    // A slide still under way would pull towards its old target, so it is dropped and the new one
    // starts from where the node is now.
    node->StopAllActions();
    const float distance = node->Position().DistanceTo(target);
    // A node halfway along, 140 of 280 points from its target, takes 0.15 seconds instead of 0.3.
    // A length of 0 gives a time of 0 rather than a division by zero.
    node->Run(MoveTo(fullLength > 0 ? distance * kSlideSeconds / fullLength : 0, target));
}

} // namespace

void MapTopBar::Build()
{
    m_pTopBoard = ui::AddSprite(Map(), "SelectStage/Select_TopBoard.png", TopBoardHome(), 100).Anchored(anchors::kTop);
    AddCashBoard();
    AddCoinDisplay();
    AddHeartDisplay();
    m_pBackBtn = ui::AddButton(*m_pTopBoard,
                               {.pictures = "SelectStage/Select_Back", .at = {50, m_pTopBoard->Height() / 2}, .z = 101},
                               [this] { MoreGameCallBack(); });
    // A child of the map, not of the board, so DoTopUiAnimation has to slide it separately.
    m_pQuickLevelBtn =
        ui::AddButton(Map(), {.pictures = "SelectStage/Select_QuickLevel", .at = QuickLevelPlace(true), .z = 101},
                      [this](Button& sender) { Map().LevelEntry().ChallengeCallBack(sender); });
}

void MapTopBar::AddCashBoard()
{
    // Shared by the board and the small button on its right end, so a tap on either opens the
    // list.
    const auto openCashList = [this] { menuClickCashCallback(); };
    Button& board = ui::AddButton(*m_pTopBoard,
                                  {.pictures = "SelectStage/Select_ShowProfile_Board.png",
                                   .at = m_pTopBoard->Center() - Vec2(kDisplaySpacing, 0),
                                   .z = kDisplayZ},
                                  openCashList);
    const Vec2 rightEnd{board.Width(), board.Height() / 2};
    ui::AddButton(board, {.pictures = "SelectStage/Select_ShowProfile_Btn", .at = rightEnd - Vec2(20, 0), .z = 1000},
                  openCashList);

    m_pProfileBoardBtn = board;
    m_pCashLabel =
        ui::AddLabel(board, {.font = ui::kCashFont, .at = rightEnd + Vec2(-105, 3), .z = 1001}, "").FitWidth(80);
    // Read once, while the board stands at its home place, so it still gives the in-view position
    // after the bar has slid away.
    m_cashLabelWorldPos = m_pCashLabel->WorldPosition();
    ShowCash();
}

void MapTopBar::AddCoinDisplay()
{
    Sprite& display = ui::AddSprite(*m_pTopBoard, "SelectStage/Select_CoinShow.png",
                                    m_pTopBoard->Center() + Vec2(kDisplaySpacing, 0), kDisplayZ);
    const Vec2 middle = display.Center();
    m_pCoinLabel =
        ui::AddLabel(display,
                     {.font = "SelectStage/Select_CoinShowFont.fnt", .at = middle + Vec2(12, 3), .kerning = -1},
                     GameStatus().GetMoney())
            .FitWidth(88);
    ui::AddButton(display, {.pictures = "SelectStage/Select_GetCoin", .at = middle, .z = kPlusButtonZ},
                  [this] { menuAddDiamondCallback(); });
}

void MapTopBar::AddHeartDisplay()
{
    Sprite& display =
        ui::AddSprite(*m_pTopBoard, "SelectStage/Select_HeartShow.png", m_pTopBoard->Center(), kDisplayZ, kTagHearts);
    const Vec2 middle = display.Center();
    // The infinite sign and the number of lives share this spot, so no more than one of them may
    // be visible.
    const Vec2 onHeart{33, middle.y + 5};

    // CheckTime decides which of these four show.
    m_pHeartInfinite =
        ui::AddSprite(display, "SelectStage/Select_HeartShow_Infinite.png", onHeart, kDisplayZ, kTagHearts).Hidden();
    m_pHeartFull =
        ui::AddSprite(display, "SelectStage/Select_HeartShow_Full.png", middle + Vec2(24, 2), kDisplayZ).Hidden();
    m_pHeartTimeLabel =
        ui::AddLabel(display,
                     {.font = "SelectStage/Select_HeartShow_TimeCount.fnt", .at = middle + Vec2(25, 3), .kerning = -1},
                     "")
            .FitWidth(78)
            .Scaled(1.1f);
    m_pHeartNumLabel =
        ui::AddLabel(display, {.font = "SelectStage/Select_HeartShow_HeartNum.fnt", .at = onHeart, .kerning = -1}, "");

    ui::AddButton(display, {.pictures = "SelectStage/Select_GetHeart", .at = middle, .z = kPlusButtonZ},
                  [this] { menuAddHeartCallback(); });
}

void MapTopBar::ShowCash()
{
    m_pCashLabel->SetText(ui::CashText(GameStatus().GetCashValue()));
}

void MapTopBar::ShowCoins()
{
    m_pCoinLabel->SetText(std::to_string(GameStatus().GetMoney()));
}

void MapTopBar::CheckTime()
{
    using Kind = LivesCountdown::Kind;
    // Asked once per check, so that all four nodes are set from the same result. Full shows the
    // number and the full sign, Unlimited the infinite sign and the time, and a kind other than
    // these and Ending the number and the time.
    const LivesCountdown countdown = GameStatus().TickLives();
    const bool unlimited = countdown.kind == Kind::Unlimited || countdown.kind == Kind::Ending;
    const bool full = countdown.kind == Kind::Full;
    m_pHeartInfinite->SetVisible(unlimited);
    m_pHeartFull->SetVisible(full);
    m_pHeartNumLabel->SetText(std::to_string(countdown.lives)).SetVisible(!unlimited);
    m_pHeartTimeLabel->SetVisible(!full);
    // While Ending, the time label stays visible and keeps the text it had.
    if (countdown.kind != Kind::Ending)
        m_pHeartTimeLabel->SetText(ui::CountdownText(countdown.secondsLeft));
}

void MapTopBar::DoTopUiAnimation(bool show)
{
    // Changes as the slide starts, so IsShown tells where the bar is heading and not whether it
    // has arrived.
    m_bShown = show;
    const float barHeight = m_pTopBoard->Height();
    // The hidden place is one bar height above home. Passing that height as the full length makes
    // a whole slide take 0.3 seconds whatever the height.
    Slide(m_pTopBoard.Get(), TopBoardHome() + Vec2(0, show ? 0 : barHeight), barHeight);
    Slide(m_pQuickLevelBtn.Get(), QuickLevelPlace(show));
    for (const ChestKind kind : {ChestKind::Level, ChestKind::Star})
        Slide(Map().Chests().ButtonOf(kind), Map().Chests().PlaceOf(kind, show));
}

void MapTopBar::ShowProfilePicture(Picture picture)
{
    // The board is narrow, so the picture is shown small and the amount makes room.
    constexpr float kWidth = 36;
    const Picture stencil = "SelectStage/Select_ShowProfile_DefaultPic.png";
    // Brings the stencil to a width of 36: one 72 wide would get 0.5. The window and the frame are
    // both sized from this.
    const float shrink = kWidth / stencil.GetSize().width;
    const Vec2 at{kWidth / 2 + 6, m_pProfileBoardBtn->Height() / 2};
    ClipNode& window = ui::AddClip(*m_pProfileBoardBtn, stencil, at, 0.1f).Z(100).Scaled(0.95f * shrink);
    // Any picture is first brought to a width of 63, so one 126 wide gets 0.5, and the window's
    // own scale then applies on top. The width is a divisor, so the picture must not be empty;
    // MapStory passes on only those that are not.
    window.Add<Sprite>(picture).Scaled(63 / picture.GetSize().width);
    ui::AddSprite(*m_pProfileBoardBtn, "RedEnvelope/Select_ShowProfile_DefaultPicFrame.png", at + Vec2(0, 1), 101)
        .Scaled(1.04f * shrink);
    // With the picture centred at x 24, the label moves to 24 + 18 + 29 = 71, and its width limit
    // drops from 80 to 56.
    m_pCashLabel->FitWidth(56).SetX(at.x + kWidth / 2 + 29);
}

void MapTopBar::menuClickCashCallback()
{
    if (!IsOpen(ui::kTagCashPanel))
        OpenCashList(Host(), ZAbove(kCashPanelRise), ui::kTagCashPanel);
}

void MapTopBar::menuAddDiamondCallback()
{
    ui::PlayClick();
    // A second tap still clicks, but it neither stacks another panel nor posts the notification
    // again.
    if (IsOpen(kTagFreeGifts))
        return;
    OpenFreeGifts(Host(), ZAbove(1), kTagFreeGifts, FreeGiftFromCoinCounter);
    Post(ui::notify::kCloseUiOver);
}

void MapTopBar::menuAddHeartCallback()
{
    // Opened without a tag, so IsOpen cannot find this panel.
    routes::OpenLives(Host(), ZAbove(kLivesPanelRise), kNoTag);
    Post(ui::notify::kCloseUiOver);
}

void MapTopBar::MoreGameCallBack()
{
    // Bound to the back button: it leaves the map.
    ui::PlayClick();
    Map().Leave();
}
