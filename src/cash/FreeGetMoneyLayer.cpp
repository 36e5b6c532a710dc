/*
 * Shows one red envelope and settles what becomes of its cash. init puts up the bare board;
 * ShowContent then looks up how the kind is drawn and adds the buttons, which close the panel
 * directly or by way of a video. Handlers that pay first start the closing animation and go on
 * only if that call began it, so a second tap pays nothing. The callback of the closing call sends
 * the notices and, for most kinds, starts the money flight. m_fRedValue is the one amount that
 * payment, report and flight share.
 */
#include "cash/FreeGetMoneyLayer.h"

#include "cash/common/CashServices.h"
#include "cash/common/DailyVideoBoard.h"
#include "cash/envelope/LevelEnvelopeRequest.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "shop/daily/DailyAwardLayer.h"
#include "ui/CashFlight.h"
#include "ui/Routes.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr float kBoardY = 540;
constexpr int kTagButtons = 100013;
constexpr int kLuckyPlace = 15;
constexpr float kDailyVideoFactor = 3;
constexpr const char* kLoadingWatch = "LoadingVideoSheduler";

void ReportPlace(int place)
{
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventVideoStarted, 1, place);
}

void RestartOnlineEnvelope()
{
    GameStatus().ResetLastRedPackgeTime();
    GameStatus().setRedValue(RedValueOnline);
}

} // namespace

Ref<Scene> FreeGetMoneyLayer::createScene()
{
    return MakeScene<FreeGetMoneyLayer>();
}

// Constructor and destructor are defined here because the header only forward-declares the types
// behind two unique_ptr members, and destroying those needs the complete types.
FreeGetMoneyLayer::FreeGetMoneyLayer() = default;
FreeGetMoneyLayer::~FreeGetMoneyLayer() = default;

bool FreeGetMoneyLayer::init()
{
    Dim();
    PopIn("NewRedEnvelope/Red_Bg.png", kBoardY);
    return true;
}

void FreeGetMoneyLayer::ShowContent(int kind, float amount)
{
    m_nRedType = kind;
    m_fRedValue = amount;
    m_pLook = FindEnvelopeLook(kind);
    // An unknown kind leaves the board without buttons and m_pLook null. AddButtons and
    // ShowVideoButton read m_pLook unchecked, so they must not run before this test has passed.
    if (!m_pLook) {
        return;
    }
    AddButtons();

    Sprite& board = Board();
    const float middle = board.Width() / 2;
    ui::AddSprite(board, m_pLook->title, {middle, m_pLook->titleY}, 1);
    ui::AddSprite(board, "NewRedEnvelope/Red_Txt1.png", {middle, 529}, 1);
    ui::AddSprite(board, m_pLook->caption, {middle, 69}, 1);
    ui::AddLabel(board, {.font = "NewRedEnvelope/Red_MoneyFont.fnt", .at = {middle, 188}}, ui::CashText(amount));
}

void FreeGetMoneyLayer::AddButtons()
{
    using Video = EnvelopeLook::Video;
    const bool ready = ui::IsVideoReady();
    if (m_nRedType == EnvelopeLucky) {
        ReportPlace(kLuckyPlace);
    }
    m_pMenu = ui::AddMenu(Board(), ui::kButtonZ, kTagButtons);
    ui::AddButton(*m_pMenu, {.pictures = m_pLook->plainButton, .at = {Board().Width() / 2, m_pLook->plainY}},
                  [this] { TakePlainChoice(); });
    if (m_pLook->video != Video::None) {
        // With OnceReady and no video loaded, this draws the loading picture, and the timer below
        // swaps in the real button later. With Always, the real button stands there from the
        // start.
        ShowVideoButton(ready || m_pLook->video == Video::Always);
    }
    if (m_pLook->video == Video::OnceReady && !ready) {
        m_pMenu->Every(0.25f, kLoadingWatch, [this] { LoadingVideoSheduler(); });
    }
}

void FreeGetMoneyLayer::ShowVideoButton(bool ready)
{
    const char* pictures = ready ? m_pLook->videoButton : "NewRedEnvelope/Red_VideoClaim_Loading.png";
    // The second call, from the timer, has to take the loading button away first, or both would
    // lie on the same spot. Each button keeps its own copy of `ready`: the loading one closes the
    // panel, the real one starts the video.
    m_pVideoButton.Remove();
    m_pVideoButton = ui::AddButton(*m_pMenu, {.pictures = pictures, .at = {Board().Width() / 2, m_pLook->videoY}},
                                   [this, ready] { ready ? menuOpenCallback() : menuCloseCallback(); });
}

void FreeGetMoneyLayer::LoadingVideoSheduler()
{
    if (ui::IsVideoReady()) {
        // The watch has done its work once a video is ready; left running, it would rebuild the
        // button every quarter of a second.
        m_pMenu->StopTimer(kLoadingWatch);
        ShowVideoButton(true);
    }
}

void FreeGetMoneyLayer::TakePlainChoice()
{
    switch (m_nRedType) {
    case EnvelopeDaily: return menuDirectGetDailyCallback();
    case EnvelopeFlying: return menuGiveUpCallback();
    case EnvelopeLevel: return menuGiveUpCallback1();
    case EnvelopeLucky: return menuDirectGetLuckyCallback();
    case EnvelopeNewPlayer: return menuNewPlayerGetCallback();
    // Kinds without a case of their own, such as EnvelopeOnline and EnvelopeMap, just close
    // without cash.
    default: return menuCloseCallback();
    }
}

void FreeGetMoneyLayer::menuCloseCallback()
{
    CloseNow([this] { DeleteAllCallBack(); });
}

void FreeGetMoneyLayer::menuGiveUpCallback()
{
    LoseEnvelope();
    cash::AskForInterstitial(InterstitialEnvelopeGiveUp);
}

void FreeGetMoneyLayer::menuGiveUpCallback1()
{
    LoseEnvelope();
    cash::AskForInterstitial(InterstitialEnvelopeGiveUpSecond);
}

void FreeGetMoneyLayer::menuOnlineCloseCallback()
{
    RestartOnlineEnvelope();
    CloseEmptyHanded();
}

// Only shows the amount: paying it is the business of whoever opens a daily envelope.
void FreeGetMoneyLayer::menuDirectGetDailyCallback()
{
    // Closes as if empty-handed because the flight is started below; the callback of CloseWithCash
    // would start a second one for this kind.
    if (!CloseEmptyHanded()) {
        return;
    }
    ReportCash(CashSourceClaim);
    Node& scene = ui::ParentOrScene(*this);
    if (auto* signIn = scene.ChildByTag<DailyAwardLayer>(ui::kTagDailyAwardPanel)) {
        signIn->FillAwardData();
    }
    routes::ShowMapMoneyFlyUp(scene, m_fRedValue);
}

void FreeGetMoneyLayer::menuDirectGetLuckyCallback()
{
    // The test stands before the payment, so a tap during the closing animation adds no cash. The
    // flight itself follows from DeleteAndShowMoneyCallBack.
    if (!CloseWithCash()) {
        return;
    }
    GameStatus().AddCashValue(m_fRedValue);
    GameStatus().UpdateCashValueAndLevelData();
    ReportCash(CashSourceTurntable);
}

void FreeGetMoneyLayer::menuNewPlayerGetCallback()
{
    if (!CloseWithCash()) {
        return;
    }
    CGameStatusMgr& status = GameStatus();
    ReportCash(CashSourceClaim);
    status.AddCashValue(m_fRedValue);
    status.UpdateCashAllData();
    status.setRedValue(RedValueLevel);
    MarkLevelEnvelopeTaken();
    // The first envelope counts as a video, as a head start towards the first withdrawal.
    status.AddNewPlayTotalVideoTimes();
}

void FreeGetMoneyLayer::menuOpenCallback()
{
    // Taps while a video is pending are dropped before the report, so one video is not counted
    // twice.
    if (!m_video.IsPending()) {
        ReportPlace(m_pLook->videoPlace);
        StartPlayVideo();
    }
}

bool FreeGetMoneyLayer::StartPlayVideo()
{
    // The first callback pays the envelope, the second gives it up.
    return m_video.Start(
        *this, [this] { GrantVideo(); }, [this] { LoseEnvelope(); }, {.pollArgument = VideoPollForCash});
}

void FreeGetMoneyLayer::GrantVideo()
{
    if (!CloseWithCash()) {
        return;
    }
    CGameStatusMgr& status = GameStatus();
    if (m_nRedType == EnvelopeDaily) {
        // The member itself is tripled, so that the cash added, the report and the later flight
        // agree: 0.5 yuan becomes 1.5 in all three. This must therefore stay ahead of AddCashValue
        // and ReportCash.
        m_fRedValue *= kDailyVideoFactor;
    }
    status.AddCashValue(m_fRedValue);
    if (m_nRedType == EnvelopeOnline) {
        RestartOnlineEnvelope();
    } else if (m_nRedType == EnvelopeMap) {
        status.setRedValue(RedValueLevel);
        // Stored with the cash, so that quitting during the closing animation cannot pay the envelope twice.
        status.SetLevelCashGetStatus(status.m_nRedLevel);
    }
    // ShowDailyVideos can lead here without ShowContent having run; m_pLook is then null and there
    // is no source to report.
    if (m_pLook) {
        ReportCash(m_pLook->videoSource);
    }
    status.UpdateCashAllData();
    status.AddNewPlayTotalVideoTimes();
}

void FreeGetMoneyLayer::LoseEnvelope()
{
    // The game hears of a lost flying envelope only from the call that began the closing, so the
    // notice goes out once.
    if (CloseEmptyHanded() && m_nRedType == EnvelopeFlying) {
        routes::NotifyGameRedOK(false, 0);
    }
}

void FreeGetMoneyLayer::ReportCash(CashSource source) const
{
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventCashGained, source, net::ToCents(m_fRedValue));
}

bool FreeGetMoneyLayer::CloseEmptyHanded()
{
    return ShrinkOut([this] { DeleteAllCallBack(); });
}

bool FreeGetMoneyLayer::CloseWithCash()
{
    return ShrinkOut([this] { DeleteAndShowMoneyCallBack(); });
}

void FreeGetMoneyLayer::DeleteAllCallBack()
{
    // These three kinds get no kShowUiOver here, just as DeleteAndShowMoneyCallBack sends none for
    // them; a change to one list belongs in the other too.
    if (m_nRedType != EnvelopeFlying && m_nRedType != EnvelopeLevel && m_nRedType != EnvelopeNewPlayer) {
        Post(ui::notify::kShowUiOver, 1);
    }
}

void FreeGetMoneyLayer::DeleteAndShowMoneyCallBack()
{
    Node& scene = ui::ParentOrScene(*this);
    if (m_nRedType == EnvelopeLevel || m_nRedType == EnvelopeNewPlayer) {
        // Not on the map, whose own flight would count as the first victory's envelope and cancel that.
        routes::ShowVictoryMoneyFlyUp(scene, m_fRedValue);
    } else if (m_nRedType == EnvelopeFlying) {
        routes::NotifyGameRedOK(true, m_fRedValue);
    } else {
        routes::ShowMapMoneyFlyUp(scene, m_fRedValue);
        Post(ui::notify::kShowUiOver, 1);
    }
    if (m_nRedType == EnvelopeMap) {
        MarkLevelEnvelopeTaken();
    }
}

void FreeGetMoneyLayer::DoRequestLevelMoney()
{
    // The request object is made on the first call and kept, so later calls start the same one
    // again.
    if (!m_pLevelRequest) {
        m_pLevelRequest = std::make_unique<LevelEnvelopeRequest>(*this, [this] {
            if (m_nFrom == FromTap) {
                Post(ui::notify::kShowUiOver, 1);
            }
        });
    }
    m_pLevelRequest->Start();
}

void FreeGetMoneyLayer::ShowDailyVideos()
{
    // A second call must not get past this point: the board has already been taken away and the
    // videos stand in its place.
    if (m_pDailyVideos) {
        return;
    }
    Board().RemoveFromParent();
    const DailyVideoRules rules{.lifeWait = 600, .coinWait = 0, .countsBothLimits = true};
    m_pDailyVideos = cash::ShowDailyVideos(*this, rules, m_nFrom, [this] { GrantVideo(); });
}
