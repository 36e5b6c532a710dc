/*
 * Builds the page of past withdrawals on top of WalletPage, which supplies the panel, the list and
 * the closing animation. init requests records, then draws the panel, the player's identity, the
 * legal links and whatever records GameStatus holds at that moment. Nothing here redraws the list
 * when the answer arrives. ShowRows hands back blank rows, which FillRow completes with status,
 * amount and date.
 */
#include "cash/wallet/GetCashRecordLayer.h"

#include "cash/GetCashListLayer.h"
#include "cash/common/AvatarView.h"
#include "cash/common/CashServices.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "platform/Settings.h"
#include "ui/CashFlight.h"
#include "ui/ConsentPanel.h"
#include "ui/Ui.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

constexpr Vec2 kLeftMiddle{0, 0.5f};

// The values are as large as their captions, and one too long for its room is cut before it is shrunk past reading.
constexpr float kValueSize = 20.0f;
constexpr float kSmallestValue = 0.8f;
constexpr Size kValueRoom{150, 30};
// Under the line, the help text has two lines of room and stops short of the links' pill.
constexpr Vec2 kHelpAt{105, 43};
constexpr Size kHelpRoom{144, 50};
constexpr float kHelpCaptionX = 69;
/// The lower edge of the picture's footer, which lies inside the frame: a second line of help rises from it rather
/// than hanging over the frame.
constexpr float kFooterBottom = 32;

// The three states between order and payment share one picture, and a status that is not listed
// here gets the third one.
const char* StatusWord(int status)
{
    switch (status) {
    case OrderPaid: return "NewRedEnvelope/Wallet_Record_ListWord_1.png";
    case OrderCreated:
    case OrderInReview:
    case OrderPaying: return "NewRedEnvelope/Wallet_Record_ListWord_2.png";
    default: return "NewRedEnvelope/Wallet_Record_ListWord_3.png";
    }
}

void FillRow(Sprite& row, const CashRecordsData& record)
{
    ui::AddSprite(row, StatusWord(record.status), {row.Width() - 88, row.Height() / 2}, 5);
    ui::AddLabel(row,
                 {.font = "NewRedEnvelope/Wallet_Record_ListMontyFont.fnt", .at = {158, 70}, .anchor = kLeftMiddle},
                 ui::CashText(record.cash));
    ui::AddLabel(row, {.font = "NewRedEnvelope/Wallet_Record_ListDateFont.fnt", .at = {32, 35}, .anchor = kLeftMiddle},
                 record.insertTime)
        .FitWidth(290);
}

} // namespace

Ref<Scene> GetCashRecordLayer::createScene()
{
    return MakeScene<GetCashRecordLayer>();
}

GetCashRecordLayer::GetCashRecordLayer()
    : WalletPage({.panel = "NewRedEnvelope/Wallet_Record_Panel.png",
                  .closeAt = {495, 597},
                  .listMask = "NewRedEnvelope/Wallet_Record_Mask.png",
                  .listAt = {271, 357},
                  .row = "NewRedEnvelope/Wallet_Record_ListPanel.png",
                  .rowPitch = 103,
                  .listTop = 425,
                  .scrollEnd = 80})
{
}

bool GetCashRecordLayer::init()
{
    GameStatus().GetCashRecords();
    // The panel comes first because the later steps place their nodes on its board.
    AddPanel();
    AddIdentity();
    AddLegalLinks();
    ShowCashDetail();
    return true;
}

void GetCashRecordLayer::AddIdentity()
{
    // An unbound player, or a bound one without a nickname, is shown as question marks, so the
    // field is not left blank.
    const std::string nickname = cash::IsBound() ? cash::Nickname() : "";
    struct Value {
        Vec2 at;
        Size room;
        std::string text;
    };
    std::vector<Value> values = {
        {{105, 152}, kValueRoom, nickname.empty() ? "??????" : nickname},
        {{355, 152}, kValueRoom, std::to_string(GameStatus().m_nPlayerID)},
        {{105, 115}, kValueRoom, std::to_string(CJniCALLMgr::instance()->SendAdsEvent(AdsEventDeviceNumber))},
        {{355, 115}, kValueRoom, Settings::instance()->VersionName()},
    };
    // The caption and value for support are added together, so an empty contact leaves neither on
    // the board.
    if (const std::string& contact = Settings::instance()->m_supportContact; !contact.empty()) {
        ui::AddSprite(Board(), "NewRedEnvelope/Wallet_Record_Help.png", {kHelpCaptionX, kHelpAt.y});
        values.push_back({kHelpAt, kHelpRoom, contact});
    }
    for (const auto& [at, room, text] : values) {
        TtfLabel& label = Board().Add<TtfLabel>("fonts/msyh.ttf", kValueSize, text).SetBold();
        label.At(at).Anchored(kLeftMiddle).Tinted({130, 164, 223}).FitBox(room, kSmallestValue);
        // FitBox has to run first, since the scaled height decides the position. The anchor is at
        // mid-height: a text 50 high needs its centre at 32 + 25 = 57 and moves up from 43, while
        // one 20 high needs only 42 and stays at 43.
        label.SetY(std::max(at.y, kFooterBottom + label.Height() * label.ScaleY() / 2));
    }
    // Being bound is not enough for the avatar; a non-empty open ID is needed too.
    if (cash::IsBound() && !cash::OpenID().empty()) {
        AvatarView::AddTo(Board(), {72, 589});
    }
}

void GetCashRecordLayer::AddLegalLinks()
{
    constexpr float kLinkScale = 0.82f; // The pictures are the title screen's, which has more room.
    Menu& menu = ui::AddMenu(Board(), 30);
    ui::AddButton(menu, {.pictures = "MainMenuLayer/Protocol_Btn1.png", .at = {316, 45}}, [] {
        ui::ConsentPanel::menuUserCallback();
    }).Scaled(kLinkScale);
    ui::AddButton(menu, {.pictures = "MainMenuLayer/Protocol_Btn2.png", .at = {428, 45}}, [] {
        ui::ConsentPanel::menuPrivacyCallback();
    }).Scaled(kLinkScale);
}

void GetCashRecordLayer::ShowCashDetail()
{
    const std::vector<CashRecordsData>& records = GameStatus().m_vCashRecords;
    if (records.empty()) {
        ShowEmptyList("NewRedEnvelope/Wallet_GetListTips2.png");
        return;
    }
    auto record = records.begin();
    // ShowRows returns one row per record from the top down, so the iterator advances in step and
    // the first record lands in the top row.
    for (Sprite* row : ShowRows(static_cast<int>(records.size()))) {
        FillRow(*row, *record++);
    }
}

void GetCashRecordLayer::ShowNeedUnlock()
{
    ui::ShowTip(*this, "SettingLayer/Settings_Tips_NewFeature.png");
}

void GetCashRecordLayer::CloseLayerCallBack()
{
    // The list page joins this page's parent, a step above it, before the interstitial is
    // requested.
    ui::Open<GetCashListLayer>(ui::ParentOrScene(*this), ZOrder() + kPageStepZ);
    cash::AskForInterstitial(InterstitialGeneric);
}
