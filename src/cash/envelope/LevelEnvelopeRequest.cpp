/*
 * Asks the back-end to open a level's envelope, books the cash and swaps the panel's board for the
 * result. Start shows the wait and sends the request, with a login first when there is no player
 * id. Booking happens whether or not the panel is still open; the result board appears just while
 * it is. From there the player goes on to the WeChat screen or closes, and both ways hide the
 * native ad.
 */
#include "cash/envelope/LevelEnvelopeRequest.h"

#include "cash/common/CashServices.h"
#include "cash/wechat/WeChatGetMoneyLayer.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/state/CashChange.h"
#include "ui/Ui.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kResultButtonZ = 1001;

void SetNativeAd(NativeAdState state)
{
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventNativeAd, state);
}

} // namespace

void MarkLevelEnvelopeTaken()
{
    const int level = GameStatus().m_nRedLevel;
    Post(ui::notify::kGetLevelCash, level);
    GameStatus().SetLevelCashGetStatus(level);
}

void LevelEnvelopeRequest::Start()
{
    m_wait.Begin(m_panel, ui::kCashSpinner);
    DoRequestLevelMoney();
}

void LevelEnvelopeRequest::DoRequestLevelMoney()
{
    if (!cash::HasPlayerID()) {
        cash::DoRequestPlayID(m_panel, [this](bool loggedIn) { PlayerIDCallBack(loggedIn); });
        return;
    }
    const int level = GameStatus().m_nRedLevel;
    // The change is created for this level before the message is sent and travels with the
    // handler, so the answer is booked against the level that was asked for.
    cash::Send(m_panel, net::messages::OpenLevelRedBag(GameStatus().m_nPlayerID, level),
               [this, change = CashChange(CashChange::kEnvelope, level)](const net::Reply& reply) {
                   LevelMoneyCallBack(reply, change);
               });
    cash::ReportStep(CashStepEnvelopeRequested);
}

void LevelEnvelopeRequest::PlayerIDCallBack(bool loggedIn)
{
    if (!loggedIn) {
        m_wait.Fail();
        return;
    }
    GameStatus().UpdateUseLoginInfo();
    m_wait.KeepWaiting();
    // Starts over now that an id is stored, under the same wait.
    DoRequestLevelMoney();
}

void LevelEnvelopeRequest::LevelMoneyCallBack(const net::Reply& reply, const CashChange& change)
{
    // An envelope opened earlier is no failure: it is booked and shown like a fresh one, but not
    // reported as accepted, and Book is told of the difference.
    const bool openedBefore = reply.Code() == EnvelopeAlreadyOpened;
    if (reply.Succeeded()) {
        cash::ReportStep(CashStepEnvelopeAccepted);
    } else if (!openedBefore) {
        // A readable refusal settles the matter, so the change is dropped. An unreadable answer
        // does not tell whether the envelope was opened, so the change is kept.
        if (reply.Readable()) {
            change.Forget();
        }
        m_wait.Fail();
        return;
    }
    m_wait.Finish();
    const std::optional<float> totalCents = cash::TotalOf(reply);
    // The reply counts in cents: 250 is shown as 2.50. A missing amount counts as 0.
    m_fLevelCash = reply["cash"].Float().value_or(0) / net::kCentsPerYuan;
    change.Book(openedBefore, net::ToCents(m_fLevelCash),
                totalCents ? std::optional(*totalCents / net::kCentsPerYuan) : std::nullopt);
    // Read back after Book, so the board shows the balance as the game now holds it, even when the
    // reply had no total.
    m_fTotalCash = GameStatus().GetCashValue();
    MarkLevelEnvelopeTaken();
    if (m_panel.IsRunning() && !m_panel.IsClosing()) {
        ShowResult();
    }
}

void LevelEnvelopeRequest::ShowResult()
{
    m_panel.Board().RemoveFromParent();
    Sprite& board = m_panel.AddBoard("RedEnvelope/RedEnvelope_Board_After.png", ui::Design(320, 540), {.sound = ""});
    if (ShowNativeAd()) {
        // With an ad the board stands with its lower edge at 540, while the ad's background hangs
        // down from 480. That leaves 60 between them, where the close button sits.
        board.SetAnchor({0.5f, 0});
    }

    const float middle = board.Width() / 2;
    ui::AddLabel(board,
                 {.font = "RedEnvelope/RedEnvelope_Board_After_NowCashFont.fnt", .at = {middle, 265}, .kerning = -1},
                 fmt::format("{:.2f}", m_fLevelCash));
    ui::AddLabel(board,
                 {.font = "RedEnvelope/RedEnvelope_Board_After_TotalCashFont.fnt",
                  .at = {310, 189},
                  .anchor = {0, 0.5f},
                  .kerning = -1},
                 fmt::format("{:.2f}", m_fTotalCash));
    ui::AddButton(board, {.pictures = "RedEnvelope/RedEnvelope_Board_CashOut", .at = {middle, 73}, .z = kResultButtonZ},
                  [this] { menuGetCashCallback(); });
    ui::AddButton(board, {.pictures = "RedEnvelope/RedEnvelope_Board_Close", .at = {middle, -30}, .z = kResultButtonZ},
                  [this] { menuResultCloseCallback(); });
}

// Only a tall screen has room for one under the board.
bool LevelEnvelopeRequest::ShowNativeAd()
{
    constexpr float kTallScreen = 1.75f;
    const Size window = WindowSize();
    // A 720 by 1280 window has a ratio of about 1.78 and passes; 640 by 960 has 1.5 and does not.
    // The query must answer 0 for the ad to be shown.
    if (window.height / window.width < kTallScreen ||
        CJniCALLMgr::instance()->SendAdsEvent(AdsEventNativeAdQuery) != 0) {
        return false;
    }
    ui::AddSprite(m_panel, "RedEnvelope/RedEnvelope_NativeAdsBg.png", ui::Design(320, 480), 1, ui::kTagBoard)
        .SetAnchor({0.5f, 1});
    SetNativeAd(NativeAdShow);
    return true;
}

void LevelEnvelopeRequest::menuGetCashCallback()
{
    Node& scene = ui::ParentOrScene(m_panel);
    // A WeChat screen that is already open is not opened a second time.
    if (!scene.ChildByTag(WeChatGetMoneyLayer::kTag)) {
        ui::Open<WeChatGetMoneyLayer>(scene, m_panel.ZOrder() + 1100, WeChatGetMoneyLayer::kTag);
    }
    SetNativeAd(NativeAdHide);
    // Closes without m_onClosed, unlike the close button, as the player moves on to the WeChat
    // screen.
    m_panel.CloseNow();
}

void LevelEnvelopeRequest::menuResultCloseCallback()
{
    SetNativeAd(NativeAdHide);
    m_panel.CloseNow(m_onClosed);
}
