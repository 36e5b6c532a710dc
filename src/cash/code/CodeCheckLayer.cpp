/*
 * Takes a typed gift code to its payout. Pressing the claim button runs RequestCheckCode, which
 * signs the player up first when no id is stored and is entered again once one arrives. The answer
 * then goes through the GiftClaim made for that request, and a gift is redeemed when the claim
 * settles as paid. Both requests hold the panel, so an answer may come after it has closed:
 * booking and payout still run then, while the notices test IsRunning first. One loading overlay
 * serves both requests, with a caption whose movement tells which of them is under way.
 */
#include "cash/code/CodeCheckLayer.h"

#include "cash/code/GiftClaim.h"
#include "cash/code/GiftCodeGrants.h"
#include "cash/common/CashServices.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "data/CConfigFileMgr.h"
#include "engine/text/TextField.h"
#include "shop/award/AwardLayer.h"
#include "ui/NetworkWait.h"
#include "ui/Ui.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kInputY = 373;
constexpr Vec2 kLeftMiddle{0, 0.5f};
constexpr int kTagCodeInput = 198;
constexpr int kTagWaitCaption = 100013113;

// The movements of the network animation.
constexpr int kSpinner = 1;
constexpr int kSigningUp = 2;
constexpr int kCheckingCode = 3;

/// The notices are numbered backwards from the first code; notice 1 answers any code without one of its own.
std::string NoticeOf(int code)
{
    // The test keeps 10 - code within the numbered pictures. A code added beyond either end gets
    // notice 1 until the range is widened.
    const bool isKnown = code >= GiftUnknownCode && code <= GiftWrongVersion;
    return fmt::format("Code/Code_Notice_{}.png", isKnown ? 10 - code : 1);
}

void ShowWebCallBack()
{
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventOpenWebPage);
}

} // namespace

Ref<Scene> CodeCheckLayer::createScene()
{
    return MakeScene<CodeCheckLayer>();
}

bool CodeCheckLayer::init()
{
    SetTouchEnabled(false);
    Dim({.tag = ui::kTagAltMask});
    Sprite& board = PopIn("Code/Settings_GiftCode_Board.png", 530, {.sound = ""});
    Menu& menu = ui::AddMenu(board);
    ui::AddButton(menu, {.pictures = "Daily/DailyRewards_Close", .at = {481, 503}}, [this] { CloseCallBack(); });
    ui::AddButton(menu, {.pictures = "Code/Settings_GiftCode_Claim", .at = {336, kInputY}}, [this] {
        RequestCheckCode();
    }).Anchored(kLeftMiddle);
    AddCodeNumberInput();
    ui::AddSprite(board, "Code/Settings_GiftCode_Txt1.png", {board.Width() / 2, 34});
    ui::AddButton(board, {.pictures = "Code/Settings_GiftCode_PageSite", .at = {224, 20}, .sound = ui::kSoundClick},
                  [] { ShowWebCallBack(); })
        .Anchored(kLeftMiddle);
    return true;
}

void CodeCheckLayer::AddCodeNumberInput()
{
    Sprite& box = ui::AddSprite(Board(), "Code/Settings_GiftCode_Text_Blank.png", {342, kInputY}, 10);
    box.SetAnchor({1, 0.5f});
    m_pCodeInput = Board().Add<TextField>("", "Helvetica", 32.0f).Z(10).Tagged(kTagCodeInput);
    // The field starts at 106 and is fitted to 220, so it ends at 326, 16 short of the box's right
    // edge at 342.
    m_pCodeInput->At(106, kInputY).Anchored(kLeftMiddle).Tinted(colors::kBlack).FitWidth(220);
    // The box behind the field takes the touch: a press inside it is accepted, and its release
    // gives the field the focus.
    box.OnTouch({
        .began =
            [&box](const Touch& touch) {
                const bool isInside = box.HitTest(touch.location);
                if (isInside) {
                    box.SetOpacity(180);
                }
                return isInside;
            },
        .ended = [this] { m_pCodeInput->Focus(); },
    });
}

void CodeCheckLayer::RequestCheckCode()
{
    // The test mode uses the account from the configuration, so it needs no stored id and skips
    // the sign-up.
    const bool isTest = GameStatus().m_nRunMode == RunModeGiftCodeTest;
    if (!isTest && !cash::HasPlayerID()) {
        RequestPlayerID();
        return;
    }
    // Set before the overlay is shown, because ShowNetworkLoading reads it to choose the caption's
    // movement.
    m_nCheckingCode = 1;
    ShowNetworkLoading(true);
    const int account = isTest ? CConfigFileMgr::instance()->Editor.TestPlayID : GameStatus().m_nPlayerID;
    const std::string code = m_pCodeInput->Text();
    // The claim is built along with the arguments, so it is saved as sent before the request goes
    // out. If the answer is lost, the next try finds that mark.
    net::RequestGift(
        account, code,
        [this, claim = cash::GiftClaim(account, code)](const net::Reply& reply) { CodeTimeCallBack(reply, claim); },
        Hold(*this));
}

void CodeCheckLayer::RequestPlayerID()
{
    // On a first try m_nCheckingCode is still 0 here, which gives the overlay its signing-up
    // caption.
    net::RequestSignUp(std::bind_front(&CodeCheckLayer::PlayerIDCallBack, this), Hold(*this));
    ShowNetworkLoading(true);
}

void CodeCheckLayer::PlayerIDCallBack(const net::Reply& reply)
{
    const std::optional<int> id = reply.PlayerID("account");
    if (!id) {
        ShowNetworkLoading(false);
        ShowNoNetwork();
        return;
    }
    // The id must be adopted before RequestCheckCode runs, or its test for an id would lead
    // straight back to another sign-up.
    GameStatus().AdoptPlayerID(*id);
    GameStatus().UpdateUseLoginInfo();
    RequestCheckCode();
    // The overlay is still up from the sign-up, so the show inside RequestCheckCode changed
    // nothing; the existing caption is switched over here.
    if (m_pLoadingCaption) {
        m_pLoadingCaption->Play(kCheckingCode);
    }
}

void CodeCheckLayer::CodeTimeCallBack(const net::Reply& reply, const cash::GiftClaim& claim)
{
    ShowNetworkLoading(false);
    const std::optional<int> answer = reply.Code();
    // Leaves before Settle, so the claim stays marked as sent and a later "already claimed" can
    // still pay it.
    if (!answer) {
        ShowNoNetwork();
        return;
    }
    const int code = *answer;
    const Json gift = reply["gift"].Embedded();
    if (!claim.Settle(code, gift.IsObject())) {
        // A gift that was paid here before is claimed already, whatever the answer says.
        if (code != ReplyOk) {
            ShowNotice(code);
        } else if (gift.IsObject()) {
            // Reached with an ok answer that carries a gift. Settle refuses that for one reason:
            // the saved stage is already paid.
            ShowNotice(GiftAlreadyClaimed);
        }
        return;
    }
    // No list means that a direct grant has been applied already, so no reward panel opens and
    // this one stays up.
    if (const std::optional<ItemList> rewards = cash::RedeemGift(gift)) {
        // The code is spent, so its gift is handed out even if the panel has closed meanwhile.
        Node& host = IsRunning() ? *Parent() : RunningScene();
        ui::Open<AwardLayer>(host, ZOrder() + 1, AwardLayer::kTagOverPanel, this)
            .FillData(AwardKindPlain, *rewards, [this] { AwardShowOverCallBack(); });
    }
}

void CodeCheckLayer::ShowNotice(int code)
{
    if (IsRunning()) {
        ui::ShowTip(*this, NoticeOf(code));
    }
}

void CodeCheckLayer::ShowNoNetwork()
{
    if (IsRunning()) {
        ui::ShowNoNetwork(*this);
    }
}

// Showing twice is harmless, as an overlay that is up is left alone. The caption is a node apart
// from the overlay, so hiding has to remove both.
void CodeCheckLayer::ShowNetworkLoading(bool show)
{
    if (!show) {
        ui::HideNetworkLoading(*this);
        m_pLoadingCaption.Remove();
    } else if (!ui::IsNetworkLoadingShown(*this)) {
        const char* animation = ui::kNetworkSpinner.exportPath;
        ui::ShowNetworkLoading(*this, {animation, kSpinner});
        // The spinner must have been added by now: it is looked up by its tag and dereferenced, to
        // lay the caption on the same spot and depth.
        const Node& spinner = *ChildByTag(ui::kTagWaitAnimation);
        m_pLoadingCaption = ui::AddArmature(*this, animation, m_nCheckingCode != 0 ? kCheckingCode : kSigningUp,
                                            spinner.Position(), spinner.ZOrder(), kTagWaitCaption);
    }
}

// A test mode keeps the panel, for the next code.
void CodeCheckLayer::AwardShowOverCallBack()
{
    if (GameStatus().m_nRunMode == RunModeGame) {
        CloseCallBack();
    }
}

void CodeCheckLayer::CloseCallBack()
{
    CloseNow([this] {
        m_pCodeInput->Blur();
        Post(ui::notify::kCodeCheckClose);
    });
}
