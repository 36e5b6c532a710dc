/*
 * Shows the player's cash at the top of the panel and, while there is a degree to work towards, a
 * block on the board with its amount, a progress bar and a video button. A tap on that button
 * fixes the amount and starts the video; the reward credits the cash and flies it to the counter,
 * and the landing refreshes the counter and the bar. A bar that is then full opens the cash-out
 * list. Progress is measured in videos watched, not in cash.
 */
#include "panels/victory/VictoryCash.h"

#include "cash/GetCashListLayer.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/CUserDataMgr.h"
#include "panels/victory/GameVictoryLayer.h"
#include "panels/victory/VictoryRules.h"
#include "ui/CashFlight.h"
#include "ui/Ui.h"

using namespace engine;

namespace panels {
namespace {

constexpr const char* kCashOutButton = "GameVictory/End_Money_Btn";
constexpr int kTagBar = 100311;
constexpr int kTagPercent = 100312;
constexpr float kBlockY = 285;

// Made anew for each question, so that the answer includes videos counted since the panel was
// built.
CashProgress Progress()
{
    return {GameStatus(), GameStatus().m_nPlayerTotalVideoTimes};
}

/// The ripple at the end of each of the video button's pulses.
void SpeedScaleBackCallBack(Node& button)
{
    // Removes itself after 0.8 seconds; the button pulses without end, and ripples would otherwise
    // pile up on it.
    ui::AddSprite(button, "GameVictory/End_Ad_Btn_0.png", button.Center())
        .Faded(100)
        .Run(Sequence(Parallel(FadeTo(0.8f, 20), ScaleTo(0.8f, 1.8f)), RemoveSelf()));
}

} // namespace

VictoryCash::VictoryCash(GameVictoryLayer& panel) : m_panel(panel)
{
    AddCounter();
    const CashProgress progress = Progress();
    if (const auto degree = progress.CurrentDegree()) {
        AddBlock(progress, progress.DegreeToShow(*degree));
    } else {
        // There are two reasons for having no degree: the account's flags or the level table are
        // still empty, or they are known and no open degree with a record was found. Each has its
        // own wording.
        const char* wording =
            progress.IsKnown() ? "NewRedEnvelope/End_Money_Word2.png" : "NewRedEnvelope/End_Money_Word1.png";
        ui::AddSprite(panel.Board(), wording, {panel.Board().Width() / 2, kBlockY}, 6);
    }
    panel.Every(1, "cash-out pulse", [this] { CheckCashValueSelector(); });
}

void VictoryCash::AddCounter()
{
    Sprite& plate =
        ui::AddSprite(m_panel, "SelectStage/Select_ShowProfile_Board.png", {120, ui::ScreenTop() - 70}, 1000);
    m_pCashLabel =
        ui::AddLabel(plate, {.font = ui::kCashFont, .at = {plate.Width() - 97, plate.Height() / 2 + 3}, .z = 1001},
                     ui::CashText(GameStatus().GetCashValue()));
    m_pProfileCashItem =
        ui::AddButton(plate, {.pictures = kCashOutButton, .at = {plate.Width() - 5, plate.Height() / 2 + 1}},
                      [this] { GetCashCallBack(); });
    // Read once the label is in place; later flights of cash aim at this stored point.
    m_ptCashTarget = m_pCashLabel->WorldPosition();
}

void VictoryCash::AddBlock(const CashProgress& progress, int degree)
{
    // Kept because the landing has to refresh the degree that the block shows, which can lie
    // beyond the current one.
    m_nShownDegree = degree;
    Sprite& board = m_panel.Board();
    const float middle = board.Width() / 2;
    ui::AddSprite(board, "GameVictory/End_Money_Txt.png", {middle, 228}, 2);
    ui::AddSprite(board, "GameVictory/End_Money_Red.png", {middle - 135, kBlockY}, 20);
    ui::AddLabel(board, {.font = "NewRedEnvelope/Wallet_MontyList_MontyFont.fnt", .at = {middle - 135, 261}, .z = 25},
                 ui::CashText(progress.Amount(degree)))
        .Scaled(0.8f);
    AddBlockButtons({middle + 135, kBlockY});

    const Vec2 barAt{middle - 15, kBlockY};
    ui::AddSprite(board, "NewRedEnvelope/Wallet_MontyList_Progress_0.png", barAt, 6);
    m_pBar = board.Add<ProgressBar>("NewRedEnvelope/Wallet_MontyList_Progress_1.png").At(barAt).Z(8).Tagged(kTagBar);
    m_pPercentLabel = ui::AddLabel(
        board, {.font = "NewRedEnvelope/Wallet_MontyList_Progress_Font.fnt", .at = barAt, .z = 10, .tag = kTagPercent},
        "");
    // Needs both the bar and its label, so it comes after them.
    ShowPercent(progress.Percent(degree));
}

void VictoryCash::AddBlockButtons(Vec2 at)
{
    Menu& menu = ui::AddMenu(m_panel.Board());
    // Lies at the same spot as the video button and has no action. WithdrawVideo swaps which of
    // the two is visible.
    m_pCashVideoIdleItem = ui::AddButton(menu, {.pictures = "GameVictory/End_Ad_Btn_2.png", .at = at}, {}).Hidden();
    m_pCashVideoItem =
        ui::AddButton(menu, {.pictures = "GameVictory/End_Ad_Btn", .at = at}, [this] { SpeedUpCallBack(); });
    // One round lasts 1.5 seconds, from 1.1 down to 1 and back, with the ripple at the widest
    // point.
    m_pCashVideoItem->Scaled(1.1f).Run(
        Forever(Sequence(ScaleTo(0.75f, 1), ScaleTo(0.75f, 1.1f), Call(SpeedScaleBackCallBack))));
    m_pBoardCashItem =
        ui::AddButton(menu, {.pictures = kCashOutButton, .at = at}, [this] { GetCashCallBack(); }).Hidden();
    if (!ui::IsVideoReady()) {
        WithdrawVideo();
    }
}

void VictoryCash::ShowPercent(int percent)
{
    m_pBar->SetPercent(static_cast<float>(percent));
    m_pPercentLabel->SetText(std::to_string(percent) + "%");
}

void VictoryCash::WithdrawVideo()
{
    // Null when there is no block; the panel may call this all the same.
    if (m_pCashVideoItem) {
        m_pCashVideoItem->SetVisible(false);
        m_pCashVideoIdleItem->SetVisible(true);
    }
}

void VictoryCash::GetCashCallBack()
{
    ui::OpenOver<GetCashListLayer>(m_panel);
}

void VictoryCash::Announce(int degree)
{
    GetCashCallBack();
    // Remembers that the list has opened for this degree, so that AnnounceDueDegree passes over it
    // on later victories.
    CUserDataMgr::SaveRedAutoShow(degree);
}

void VictoryCash::AnnounceDueDegree()
{
    // Opens one list at most. If degrees 1 and 2 are due and 1 was announced before, the list
    // opens for 2.
    for (int degree = 1; degree <= CashProgress::kDegrees; ++degree) {
        if (Progress().IsDue(degree) && CUserDataMgr::GetRedAutoShow(degree) == 0) {
            Announce(degree);
            return;
        }
    }
}

void VictoryCash::CheckCashValueSelector()
{
    const auto degree = Progress().CurrentDegree();
    if (degree && Progress().IsDue(*degree)) {
        m_pProfileCashItem->Run(ui::Pulse(1.15f, 0.4f, 0.4f));
    }
}

void VictoryCash::SpeedUpCallBack()
{
    // m_bBusy covers a pressed button, and IsPending a coin video that is running on the shared
    // m_video.
    if (m_panel.m_bBusy || m_panel.m_video.IsPending()) {
        return;
    }
    // Withdrawn before the outcome is known, so the panel offers its cash video once, even if it
    // pays nothing.
    WithdrawVideo();
    m_panel.m_bBusy = true;
    // Settled before the video starts; the credit, the report and the flight then all use this one
    // figure.
    m_fVideoCash = GameStatus().checkAndCaculateRedValue(RedValueFresh);
    const auto settle = [this] { m_panel.m_bBusy = false; };
    // Either callback frees the buttons, but only this one pays.
    const auto settleAndPay = [this, settle] {
        settle();
        Pay();
    };
    m_panel.m_video.Start(m_panel, settleAndPay, settle, {.pollArgument = VideoPollForCash});
}

void VictoryCash::Pay()
{
    constexpr int kSourceVictoryVideo = 6;
    CGameStatusMgr& status = GameStatus();
    status.AddCashValue(m_fVideoCash);
    // Reported in hundredths: 1.25 goes out as 125.
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventCashGained, kSourceVictoryVideo,
                                           static_cast<int>(m_fVideoCash * 100));
    ShowMoneyFlyUp(m_fVideoCash);
    status.UpdateCashAllData();
    // This count moves the bar. The landing reads it afresh, so the video just watched is
    // included.
    status.AddNewPlayTotalVideoTimes();
}

void VictoryCash::ShowMoneyFlyUp(float amount)
{
    ui::FlyCash(m_panel, amount, m_ptCashTarget, {.iconOffset = {-88, 0}, .labelOffset = {-10, -50}, .labelSeconds = 1},
                [this] { MoneyMoveOverCallBack(); });
}

void VictoryCash::MoneyMoveOverCallBack()
{
    m_pCashLabel->SetText(ui::CashText(GameStatus().GetCashValue()));
    if (!m_pBar) {
        return;
    }
    // Capped before the comparison, so progress beyond the limit still shows as 100 and opens the
    // list.
    const int percent = std::min(Progress().Percent(m_nShownDegree), 100);
    ShowPercent(percent);
    if (percent == 100) {
        Announce(m_nShownDegree);
    }
}

} // namespace panels
