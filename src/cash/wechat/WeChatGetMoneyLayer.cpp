/*
 * Builds the WeChat cash-out screen: a fixed header and footer around a card that scrolls. Touches
 * on the card go to a drag area, which feeds GlideScroller and copies its offset to the card; a
 * short touch is passed on to the card's menu by hand. A tap on a degree moves the selection, and
 * the footer's button passes that degree to m_orders. Bind replies come back through
 * BindIDCallBack, and tips go through ShowNeedUnlock.
 */
#include "cash/wechat/WeChatGetMoneyLayer.h"

#include "base/Random.h"
#include "cash/common/AvatarView.h"
#include "cash/common/CashKeys.h"
#include "cash/common/CashServices.h"
#include "cash/common/DailyVideoBoard.h"
#include "cash/wechat/CashRecordLayer.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "engine/nodes/ScrollView.h"
#include "ui/Ui.h"
#include "ui/routes/MapRoutes.h"

#include <fmt/core.h>

#include <cmath>

using namespace engine;

namespace {

constexpr float kHeaderHeight = 210;
constexpr float kCardHeight = 1280;
constexpr float kScrollingHeight = 1046; ///< The part of the card that has to pass through the view.
constexpr float kIdentityY = 973;
constexpr Vec2 kTopMiddle{0.5f, 1};
constexpr int kTagHeader = 100;
constexpr int kTagBindPrompt = 3301;
constexpr const char* kGlideTimer = "MoveScorllTimeSheduler";

constexpr cash::TipForCode kBindRefusals[] = {
    {BindOpenIDTaken, CashTip::OpenIDTaken},
    {BindPlayerTaken, CashTip::PlayerTaken},
    {ReplyUnknownPlayer, CashTip::UnknownPlayer},
};

float Middle()
{
    return ui::ScreenCenter().x;
}

} // namespace

Ref<Scene> WeChatGetMoneyLayer::createScene()
{
    return MakeScene<WeChatGetMoneyLayer>();
}

WeChatGetMoneyLayer::WeChatGetMoneyLayer()
    : m_binding(*this, {.onLoggedIn = [] { GameStatus().UpdateUseLoginInfo(); },
                        .onLoginFailed = [this] { ShowNeedUnlock(CashTip::Failed); },
                        .onBindReply = [this](const net::Reply& reply) { BindIDCallBack(reply); }}),
      m_orders(*this, [this](CashTip tip) { ShowNeedUnlock(tip); })
{
}

WeChatGetMoneyLayer::~WeChatGetMoneyLayer() = default;

bool WeChatGetMoneyLayer::init()
{
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventBannerState, BannerShown);
    cash::ReportStep(CashStepScreenBuilt);
    ui::AddSprite(*this, "RedEnvelope/RedEnvelope_GetCash_GrayBg.png", ui::ScreenCenter()).Scaled(20);
    AddHeader();
    AddCard();
    // Needs the card, its menu and the scroller from AddCard, and sits at Z 20 over the view's 10.
    AddDragArea();
    AddFooter();
    ui::PlaySound(ui::kSoundPanelOut);
    Every(10, "CheckOrderSheduler", [this] { m_orders.CheckOrderSheduler(); });
    return true;
}

void WeChatGetMoneyLayer::AddHeader()
{
    const float top = ui::ScreenTop();
    const float margin = ui::Origin().x;
    ui::AddSprite(*this, "RedEnvelope/RedEnvelope_GetCash_Top.png", {Middle(), top}, 1, kTagHeader)
        .Anchored(kTopMiddle);
    ui::AddLabel(*this, {.font = "RedEnvelope/RedEnvelope_GetCash_CashFont.fnt", .at = {Middle(), top - 129}, .z = 100},
                 fmt::format("{:.2f}", GameStatus().GetCashValue()));
    Menu& menu = ui::AddMenu(*this);
    ui::AddButton(menu, {.pictures = "RedEnvelope/RedEnvelope_GetCash_BackBtn", .at = {margin + 45, top - 45}},
                  [this] { menuCloseCallback(); });
    ui::AddButton(menu, {.pictures = "RedEnvelope/RedEnvelope_GetCash_RecordBtn", .at = {2 * margin + 530, top - 45}},
                  [this] { menuRecordCallback(); });
}

void WeChatGetMoneyLayer::AddCard()
{
    const float top = ui::ScreenTop();
    const float viewHeight = std::trunc(top - kHeaderHeight);
    const float lower = std::trunc(top - kCardHeight);
    // For a top of 1136 the view is 926 high, and the bounds are 1136 - 1280 = -144 and -144 +
    // 1046 - 926 = -24. From a top of 1280 upwards both bounds coincide and there is nothing to
    // scroll.
    m_scroller = GlideScroller(lower, lower + (top < kCardHeight ? kScrollingHeight - viewHeight : 0));

    ScrollView& view = Add<ScrollView>(Size{WindowSize().width, viewHeight}).Z(10);
    // The view only clips and holds the card; its own scrolling would compete with the scroller's
    // offset.
    view.SetTouchEnabled(false);
    // The same value at which the scroller starts, so the first drag does not make the card jump.
    view.SetContentOffset({0, lower});
    m_pScrollView = view;
    m_pCard = view.Container();

    ui::AddSprite(*m_pCard, "RedEnvelope/RedEnvelope_GetCash_TopBg.png", {Middle(), kCardHeight}).Anchored(kTopMiddle);
    ui::AddSprite(*m_pCard, "RedEnvelope/RedEnvelope_GetCash_Detail.png", {Middle(), 387}, 100).Anchored(kTopMiddle);
    if (cash::IsBound() && !cash::OpenID().empty()) {
        ShowIdentity();
    } else {
        m_pIdentity = ui::AddSprite(*m_pCard, "RedEnvelope/RedEnvelope_GetCash_LoginWechat_0.png",
                                    {Middle() + 225, kIdentityY}, 1, kTagBindPrompt)
                          .Run(Forever(ui::Pulse(1.2f, 0.6f, 0.6f)));
    }
    AddCardButtons();
}

void WeChatGetMoneyLayer::AddCardButtons()
{
    // The drag area hands this menu its taps.
    m_pCardMenu = ui::AddMenu(*m_pCard);
    m_pCardMenu->SetTouchEnabled(false);
    ui::AddButton(*m_pCardMenu, {.pictures = "RedEnvelope/RedEnvelopTouch.png", .at = {Middle(), 1010}},
                  [this] { m_binding.menuBindCallback(); });

    int degree = 0;
    for (const float y : {838.0f, 838.0f, 701.0f, 701.0f, 567.0f}) {
        // Odd degrees hang left of the middle by their right edge, even ones right of it by their
        // left edge: degree 3 ends at Middle() - 2 and degree 4 begins at Middle() + 2, both at
        // 701.
        const bool isLeft = ++degree % 2 == 1;
        const ui::ButtonStyle style{.pictures = fmt::format("RedEnvelope/RedEnvelope_GetCash_Cash_{}_0.png", degree),
                                    .at = {Middle() + (isLeft ? -2.0f : 2.0f), y},
                                    .tag = degree};
        ui::AddButton(*m_pCardMenu, style, [this](Button& button) {
            menuOpenCallback(button);
        }).Anchored({isLeft ? 1 : 0, 1});
    }
    // The lookup is dereferenced, so m_nSelectedDegree has to be one of the tags 1 to 5 given
    // above.
    Node& first = *m_pCardMenu->ChildByTag(m_nSelectedDegree);
    m_pSelectionFrame = ui::AddSprite(first, "RedEnvelope/RedEnvelope_GetCash_Cash_Select.png", first.Center());
}

void WeChatGetMoneyLayer::AddFooter()
{
    ui::AddSprite(*this, "RedEnvelope/RedEnvelope_GetCash_BottomBg.png", {Middle(), 0}, 199).Anchored({0.5f, 0});
    // The degree is read at the tap, not when the button is built.
    ui::AddButton(*this, {.pictures = "RedEnvelope/RedEnvelope_GetCash_GetNow", .at = {Middle(), 56}},
                  [this] { m_orders.menuGetCashCallback(m_nSelectedDegree); });
}

void WeChatGetMoneyLayer::ShowIdentity()
{
    // m_pIdentity is either the pulsing prompt or an earlier name; removing it keeps old and new
    // from overlapping.
    m_pIdentity.Remove();
    m_pIdentity = m_pCard->Add<TtfLabel>("fonts/msyh.ttf", 36.0f, cash::Nickname())
                      .At(Middle() + 220, kIdentityY)
                      .Anchored({1, 0.5f})
                      .Tinted(colors::kBlack)
                      .FitWidth(368);
    AvatarView::AddTo(*m_pCard, {Middle() + 260, kIdentityY});
}

void WeChatGetMoneyLayer::AddDragArea()
{
    Add<Node>().Z(20).OnTouch({
        .began =
            [this](const Touch&) {
                // A touch catches a gliding card: the timer would otherwise go on moving it under
                // the finger.
                StopTimer(kGlideTimer);
                m_scroller.Press();
                return true;
            },
        .moved =
            [this](const Touch& touch) {
                m_scroller.Drag(touch.Delta().y);
                m_pCard->SetY(m_scroller.Offset());
            },
        .ended = [this](const Touch& touch) { DragEnded(touch); },
    });
}

void WeChatGetMoneyLayer::DragEnded(const Touch& touch)
{
    const GlideScroller::Outcome outcome = m_scroller.Release();
    if (outcome.glides) {
        Every(0.01f, kGlideTimer, [this] { MoveScorllTimeSheduler(); });
    }
    // A tap counts only within the view, because the card reaches under the header, and TouchEnded
    // follows only a TouchBegan that was accepted. A small touch beyond a bound can both glide and
    // tap.
    if (outcome.isTap && m_pScrollView->HitTest(touch.location) && m_pCardMenu->TouchBegan(touch)) {
        m_pCardMenu->TouchEnded(touch);
    }
}

void WeChatGetMoneyLayer::MoveScorllTimeSheduler()
{
    if (!m_scroller.Glide()) {
        StopTimer(kGlideTimer);
    }
    // Glide can move the card even on the step that returns false, so the offset is applied after
    // the timer stops as well.
    m_pCard->SetY(m_scroller.Offset());
}

void WeChatGetMoneyLayer::menuOpenCallback(Node& degreeButton)
{
    // The selection stays put while m_orders is busy; otherwise the single frame is handed to the
    // tapped button rather than created anew.
    if (!m_orders.IsBusy()) {
        m_nSelectedDegree = degreeButton.Tag();
        degreeButton.Add(Hold(*m_pSelectionFrame));
    }
}

void WeChatGetMoneyLayer::menuCloseCallback()
{
    // Counterpart of the BannerShown event sent in init.
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventBannerState, BannerHidden);
    Post(ui::notify::kShowUiOver, 1);
    routes::GoToMap();
}

void WeChatGetMoneyLayer::menuRecordCallback()
{
    ui::OpenOver<CashRecordLayer>(*this);
}

void WeChatGetMoneyLayer::BindIDCallBack(const net::Reply& reply)
{
    // A binding that already exists counts as success and takes the same path as a new one.
    if (!reply.Succeeded() && reply.Code() != BindAlreadyDone) {
        ShowNeedUnlock(cash::FindTip(kBindRefusals, reply.Code()).value_or(CashTip::Failed));
        return;
    }
    cash::ReportStep(CashStepBound);
    // Written before the running check, so that a binding confirmed after closing is not lost.
    keys::kBindWechatOpenID.Write(1);
    if (IsRunning()) {
        ShowIdentity();
        ShowNeedUnlock(CashTip::Bound);
    }
}

void WeChatGetMoneyLayer::ShowNeedUnlock(CashTip tip)
{
    cash::ShowWeChatTip(*this, tip, [this, tip] {
        // Only this tip leads on: binding starts 0.1 seconds after its callback.
        if (tip == CashTip::BindFirst) {
            After(0.1f, "DelayAutoBindSheduler", [this] { m_binding.menuBindCallback(); });
        }
    });
}

void WeChatGetMoneyLayer::ShowDailyVideos()
{
    if (m_pDailyVideos) {
        return;
    }
    // A draw of 4 gives 4 * 10 + 30 = 70 coins.
    const DailyVideoRules rules{.coins = [] { return Random().Below(7) * 10 + 30; }};
    m_pDailyVideos = cash::ShowDailyVideos(*this, rules, m_nFrom, {});
}
