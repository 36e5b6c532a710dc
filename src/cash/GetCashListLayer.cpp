/*
 * Shows the wallet page: the balance, and a row for each amount that can be withdrawn, with its
 * progress in percent. init asks for fresh figures, draws the panel and then has ShowCashDetail
 * compare the rows with those on show once a second. Rows are redrawn only after a change, and
 * while there are none, ShowNoRows asks again for whatever data is lacking. Taps on an active row
 * go on to the WithdrawFlow object.
 */
#include "cash/GetCashListLayer.h"

#include "cash/common/AvatarView.h"
#include "cash/common/CashServices.h"
#include "cash/wallet/GetCashRecordLayer.h"
#include "cash/wallet/WithdrawFlow.h"
#include "core/CGameStatusMgr.h"
#include "ui/CashFlight.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr Vec2 kAvatarPosition{72, 710};

} // namespace

Ref<Scene> GetCashListLayer::createScene()
{
    return MakeScene<GetCashListLayer>();
}

// The callback looks up Board() only when it runs, since the panel is not added until init. It
// puts the avatar where init puts it for a player who is bound already.
GetCashListLayer::GetCashListLayer()
    : WalletPage({.panel = "NewRedEnvelope/Wallet_Panel.png",
                  .closeAt = {537, 713},
                  .listMask = "NewRedEnvelope/Wallet_Mask.png",
                  .listAt = {293, 266},
                  .row = "NewRedEnvelope/Wallet_MontyList_Panel.png",
                  .rowPitch = 114,
                  .listTop = 440,
                  .scrollEnd = 86}),
      m_pWithdrawal(std::make_unique<WithdrawFlow>(*this, [this] { AvatarView::AddTo(Board(), kAvatarPosition); }))
{
}

GetCashListLayer::~GetCashListLayer() = default;

bool GetCashListLayer::init()
{
    CGameStatusMgr& status = GameStatus();
    status.UpdateCashValueAndLevelData();
    status.DoRequestCashValue();

    AddPanel();
    Sprite& panel = Board();
    ui::AddButton(panel, {.pictures = "NewRedEnvelope/Wallet_RecordBtn_0.png", .at = {498, 545}},
                  [this] { CashRecordCallBack(); });
    ui::AddLabel(panel, {.font = "NewRedEnvelope/Wallet_TotalMonty_Font.fnt", .at = {panel.Width() / 2 + 10, 588}},
                 ui::CashText(status.GetCashValue()))
        .FitWidth(270);
    if (cash::IsBound()) {
        AvatarView::AddTo(panel, kAvatarPosition);
    }
    ShowCashDetail();
    Every(1, "UpdataShow", [this] { ShowCashDetail(); });
    return true;
}

void GetCashListLayer::ShowCashDetail()
{
    const std::vector<cash::CashRow> rows = cash::CashRowsOf(GameStatus(), GameStatus().m_nPlayerTotalVideoTimes);
    // An empty list skips the comparison, so the tip and the requests are repeated each second
    // until rows arrive. As m_vShownRows is then empty too, the first rows differ from it and are
    // drawn.
    if (rows.empty()) {
        ShowNoRows();
    } else if (rows != m_vShownRows) {
        auto content = rows.begin();
        // Sprites and contents are paired purely by order, so ShowRows must not hand back more
        // sprites than it was asked for.
        for (Sprite* row : ShowRows(static_cast<int>(rows.size()))) {
            FillRow(*row, *content++);
        }
    }
    m_vShownRows = rows;
}

void GetCashListLayer::FillRow(Sprite& row, const cash::CashRow& content)
{
    const int degree = content.degree;
    row.SetTag(degree);
    const Vec2 buttonAt{row.Width() - 74, row.Height() / 2};
    if (content.active) {
        // The lambda copies the whole CashRow, because the reference points into a vector local to
        // ShowCashDetail, which is gone by the time of a tap.
        ui::AddButton(row, {.pictures = "NewRedEnvelope/Wallet_MontyList_Btn", .at = buttonAt, .tag = degree},
                      [this, content] { m_pWithdrawal->GetCashCallBack(content.degree, content.cents); });
    } else {
        ui::AddButton(row, {.pictures = "NewRedEnvelope/Wallet_MontyList_GreyBtn.png", .at = buttonAt, .tag = degree},
                      [this] { CanNotCashCallBack(); });
    }
    // The cast comes before the division, so 50 cents give 0.5; dividing as integers would give 0.
    ui::AddLabel(row, {.font = "NewRedEnvelope/Wallet_MontyList_MontyFont.fnt", .at = {60, 32}},
                 ui::CashText(static_cast<float>(content.cents) / 100))
        .FitWidth(100);

    const float barX = row.Width() / 2 - 18;
    // The z-orders 6, 8 and 10 stack the empty bar, its filled part and the percentage, in that
    // order.
    ui::AddSprite(row, "NewRedEnvelope/Wallet_MontyList_Progress_0.png", {barX, 35}, 6);
    row.Add<ProgressBar>("NewRedEnvelope/Wallet_MontyList_Progress_1.png")
        .At(barX, 35)
        .Z(8)
        .SetPercent(static_cast<float>(content.percent));
    ui::AddLabel(row, {.font = "NewRedEnvelope/Wallet_MontyList_Progress_Font.fnt", .at = {barX, 36}, .z = 10},
                 std::to_string(content.percent) + "%");
}

void GetCashListLayer::ShowNoRows()
{
    CGameStatusMgr& status = GameStatus();
    // The first tip means that flags or degrees are still lacking; the other, that both are there
    // and yet yield no row. Each missing part is requested separately, so one that has arrived is
    // not fetched again.
    const bool lacksFlags = status.m_vWithdrawnFlags.empty();
    const bool lacksDegrees = status.GetCashLevelConfig().empty();
    ShowEmptyList(lacksFlags || lacksDegrees ? "NewRedEnvelope/Wallet_GetListTips1.png"
                                             : "NewRedEnvelope/Wallet_GetListTips3.png");
    if (lacksFlags) {
        status.DoRequestCashValue();
    }
    if (lacksDegrees) {
        status.GetCashLevels();
    }
}

void GetCashListLayer::CanNotCashCallBack()
{
    m_pWithdrawal->ShowNeedUnlock(CashTip::TooFewVideos);
}

void GetCashListLayer::ShowNotice(int code)
{
    constexpr int kLastUnavailable = 6;
    constexpr int kAccepted = 7;
    constexpr int kTooFewVideos = 8;
    // Codes 1 to 6 share one tip, 7 and 8 have their own, and other codes, such as 0 or 9, show
    // nothing.
    if (code >= 1 && code <= kLastUnavailable) {
        ui::ShowTip(*this, "NewRedEnvelope/Wallet_Tips_Bg.png", {.wording = "NewRedEnvelope/Wallet_Tips_5.png"});
    } else if (code == kAccepted || code == kTooFewVideos) {
        cash::ShowWalletTip(*this, code == kAccepted ? CashTip::Accepted : CashTip::TooFewVideos);
    }
}

void GetCashListLayer::CashRecordCallBack()
{
    // The record page opens from the closing callback, beside this page's place in the parent and
    // kPageStepZ higher. This callback posts no kShowUiOver, unlike CloseLayerCallBack, as another
    // page follows.
    CloseNow([this] { ui::Open<GetCashRecordLayer>(ui::ParentOrScene(*this), ZOrder() + kPageStepZ); });
}

void GetCashListLayer::CloseLayerCallBack()
{
    Post(ui::notify::kShowUiOver, 1);
}
