/*
 * Leads the player from the update prompt through a network check and a permission request to a
 * progress bar. The answers are not acted on where they arrive: a reply only sets m_iNetState, the
 * Java side is polled, and timers move the panel to its next step. A failed check or a refused
 * permission puts up a notice, and dismissing it brings the buttons back for another try. The
 * panel leaves through DeleteAllCallBack, either from the close button or when progress reaches
 * 100.
 */
#include "map/panels/CheckUpdateLayer.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "net/Backend.h"
#include "ui/Ui.h"
#include "ui/routes/LevelRoutes.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kTagProgressBar = 101;
constexpr int kTagWaiting = 1001;

constexpr int kMovementChecking = 0;
constexpr int kMovementAsking = 1;

constexpr float kNetworkPatienceSeconds = 10;
constexpr float kJavaPollSeconds = 0.1f;
constexpr const char* kNetworkTimer = "DelayCheckNetTimeSheduler";
constexpr const char* kPermissionTimer = "CheckPermisionTimeSheduler";

int Poll(UpdatePoll what)
{
    // The meaning of the number depends on the question: a permission state for
    // UpdatePollPermission, a percentage for UpdatePollProgress.
    return CJniCALLMgr::instance()->SendAdsEvent(AdsEventPollUpdate, what);
}

} // namespace

Ref<Scene> CheckUpdateLayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    p_sGameLayer = scene->Add<CheckUpdateLayer>();
    return scene;
}

bool CheckUpdateLayer::init()
{
    Dim({.tag = ui::kTagAltMask, .fadeIn = ui::kMaskFadeSeconds});
    // Both buttons go into one menu, so that ShowWaiting can hide them together.
    m_pButtons = ui::AddMenu(PopIn("UpdateVersion/UpdateInfo_Board.png"));
    m_pDownloadBtn = ui::AddButton(
        *m_pButtons, {.pictures = "UpdateVersion/UpdateInfo_DownLoad", .at = Footer(), .sound = ui::kSoundClose},
        [this] { DownloadCallBack(); });
    m_pCloseBtn = ui::AddButton(
        *m_pButtons, {.pictures = "UpdateVersion/UpdateInfo_Close", .at = {515, 646}, .sound = ui::kSoundClose},
        [this] { CloseCallBack(); });
    return true;
}

Vec2 CheckUpdateLayer::Footer() const
{
    return {Board().Width() / 2, 67};
}

void CheckUpdateLayer::ShowWaiting(int movement)
{
    // With the buttons hidden, the player can neither start a second check nor close the panel
    // during the wait.
    m_pButtons->SetVisible(false);
    // The asking animation follows the checking one in the same place, so the earlier one has to
    // go first.
    Board().RemoveChildByTag(kTagWaiting);
    ui::AddArmature(Board(), "UpdateVersion/actions/UpdateInfoAnimation.ExportJson", movement, Footer(), 100,
                    kTagWaiting);
}

void CheckUpdateLayer::ShowNotice(const char* picture)
{
    // The board moves aside for the notice. Dismissing it undoes the whole wait: the board returns
    // to the centre, the animation goes and the buttons are back.
    Board().SetPosition(kNearParkPosition);
    ui::ShowTip(*this, picture, {.onDismissed = [this] {
        Board().At(ui::ScreenCenter()).RemoveChildByTag(kTagWaiting);
        m_pButtons->SetVisible(true);
    }});
}

void CheckUpdateLayer::ShowNoNetwork()
{
    ShowNotice("UpdateVersion/UpdateInfo_ConnectFail_Board.png");
}

void CheckUpdateLayer::ShowNoPermission()
{
    ShowNotice("UpdateVersion/UpdateInfo_AuthorityFail_Board.png");
}

void CheckUpdateLayer::DownloadCallBack()
{
    CheckNetWork();
}

void CheckUpdateLayer::CheckNetWork()
{
    ShowWaiting(kMovementChecking);
    DoCheckNetwork();
}

void CheckUpdateLayer::DoCheckNetwork()
{
    Every(0.5f, kNetworkTimer, [this] { DelayCheckNetTimeSheduler(); });
    After(kNetworkPatienceSeconds, "LoadingRequestTimeSheduler", [this] { LoadingRequestTimeSheduler(); });
    // Set before the request is sent, so that an answer cannot be overwritten by it. This also
    // clears the result of an earlier try.
    m_iNetState = NetState::Awaited;
    net::RequestTime([this](const net::Reply& reply) { TimeCallBack(reply); }, Hold(*this));
}

void CheckUpdateLayer::TimeCallBack(const net::Reply& reply)
{
    // Any answer that is no error proves the network, even one without a time.
    const bool usable = reply.Readable() && !reply["error"].Bool().value_or(false);
    m_iNetState = usable ? NetState::Usable : NetState::Failed;
}

void CheckUpdateLayer::LoadingRequestTimeSheduler()
{
    // Ten seconds without an answer count as a failure. A verdict that has already come in is left
    // alone.
    if (m_iNetState == NetState::Awaited) {
        m_iNetState = NetState::Failed;
    }
}

void CheckUpdateLayer::DelayCheckNetTimeSheduler()
{
    if (m_iNetState == NetState::Awaited) {
        return;
    }
    // The state stays decided from here on, so a timer left running would take the same branch
    // again at the next tick.
    StopTimer(kNetworkTimer);
    if (m_iNetState == NetState::Usable) {
        CheckPermission();
    } else {
        ShowNoNetwork();
    }
}

void CheckUpdateLayer::CheckPermission()
{
    ShowWaiting(kMovementAsking);
    StartCheckPermissionAndDownload();
}

void CheckUpdateLayer::StartCheckPermissionAndDownload()
{
    // The update is started before the first poll, since the polls ask about its permission.
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventStartUpdate);
    Every(kJavaPollSeconds, kPermissionTimer, [this] { CheckPermisionTimeSheduler(); });
}

void CheckUpdateLayer::CheckPermisionTimeSheduler()
{
    switch (Poll(UpdatePollPermission)) {
    case PermissionGranted: ShowProgress(); break;
    case PermissionRefused: ShowNoPermission(); break;
    // Any other answer means no decision yet. Returning skips the StopTimer below, so the question
    // is put again a tenth of a second later.
    default: return;
    }
    StopTimer(kPermissionTimer);
}

void CheckUpdateLayer::ShowProgress()
{
    constexpr int kCaptionZ = 1000;
    Sprite& board = Board();
    board.RemoveChildByTag(kTagWaiting);
    m_pProgressBg = ui::AddSprite(board, "UpdateVersion/UpdateInfo_Progress_0.png", Footer(), 1);
    m_pProgressBar =
        board.Add<ProgressBar>("UpdateVersion/UpdateInfo_Progress_1.png").At(Footer()).Z(2).Tagged(kTagProgressBar);

    // The caption ends where the number begins, so that they read as one line.
    const Vec2 seam = Footer() + Vec2(0, 2);
    // Anchored at its right edge, while the number is anchored at its left. The text can grow from
    // 0% to 100% without running into the caption.
    ui::AddSprite(board, "UpdateVersion/UpdateInfo_UpdateTxt.png", seam, kCaptionZ).Anchored(anchors::kRight);
    m_pPercentLabel = ui::AddLabel(
        board,
        {.font = "UpdateVersion/UpdateInfo_UpdateTxtFont.fnt", .at = seam, .anchor = anchors::kLeft, .z = kCaptionZ},
        "0%");
    Every(kJavaPollSeconds, "CheckProgressTimeSheduler", [this] { CheckProgressTimeSheduler(); });
}

void CheckUpdateLayer::CheckProgressTimeSheduler()
{
    const int percent = Poll(UpdatePollProgress);
    m_pProgressBar->SetPercent(static_cast<float>(percent));
    m_pPercentLabel->SetText(fmt::format("{}%", percent));
    // Closes in the same tick that reads 100 or more; at 37 the bar stands at 37, the label reads
    // 37% and polling goes on.
    if (percent >= 100) {
        DeleteAllCallBack();
    }
}

void CheckUpdateLayer::CloseCallBack()
{
    // The board shrinks slightly for a tenth of a second, and then the panel leaves the same way
    // as after a finished download.
    CloseAfter(ScaleTo(0.1f, 0.95f), [this] { DeleteAllCallBack(); });
}

void CheckUpdateLayer::DeleteAllCallBack()
{
    RemoveFromParent();
    // Posted on both ways out, so that listeners learn of the end whether the player updated or
    // declined.
    Post(ui::notify::kShowUiOver);
}

void CheckUpdateLayer::PlayGoBackCallBack()
{
    routes::GoToLevel();
}

void CheckUpdateLayer::GetItemCallBack(const Node& button)
{
    // The button's tag is the key of the shop record; without a match, or with an empty record, no
    // diamonds are added.
    const sShopData* entry = FindRecord(CConfigFileMgr::instance()->getEcnomicInfo().ShopItems, button.Tag());
    if (entry && !entry->Value.empty()) {
        GameStatus().AddDiamond(entry->Value.front().Count);
    }
}
