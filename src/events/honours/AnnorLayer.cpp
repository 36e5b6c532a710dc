/*
 * Shows the honours as a scrolling list of rows, where a button either claims a reward or leads to
 * the place where the goal is met. A claim marks the step finished, opens the award panel, reports
 * the rewards and rebuilds the list. While m_nFirstEnterAnnor is 0, a guide runs over the board
 * once it has arrived, and the end of a claimed award closes the board. CloseCallBack clears that
 * state and remembers it in m_bFirstClose for the last notification.
 */
#include "events/honours/AnnorLayer.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "engine/Engine.h"
#include "events/honours/AnnorRow.h"
#include "shop/award/AwardLayer.h"
#include "shop/award/Crediting.h"
#include "shop/video/FreeGiftLayer.h"
#include "ui/DragList.h"
#include "ui/Ui.h"
#include "ui/routes/PanelRoutes.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kGuideKey = 10011;
constexpr int kRowPitch = 177;
constexpr int kTagLevelStartPanel = 1003;
constexpr int kTagFreeGiftPanel = 102;

// How the analytics name the board.
constexpr int kDozaCoinsFromHonour = 6;
constexpr int kDozaItemFromHonour = 4;

const AnnorTable& Table()
{
    return CConfigFileMgr::instance()->AnnorInfos;
}

// Coins are reported with their count and the balance, items with their id less one, and lives as
// an item with a code of their own. Other types are not reported.
void ReportClaimed(const sItemOutInfo& reward)
{
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    switch (reward.Type) {
    case RewardCoins:
        java.SendDozaEvent(DozaEventCoinsGained, kDozaCoinsFromHonour, reward.Count, GameStatus().GetMoney());
        break;
    case RewardItem: java.SendDozaEvent(DozaEventItemGained, kDozaItemFromHonour, reward.Id - 1); break;
    case RewardLife:
        java.SendDozaEvent(DozaEventItemGained, kDozaItemFromHonour,
                           reward.Id == award::kSingleLifeId ? award::kReportedLife : award::kReportedUnlimitedLife);
        break;
    default: break;
    }
}

} // namespace

Ref<AnnorLayer> AnnorLayer::create()
{
    return Make<AnnorLayer>();
}

Ref<Scene> AnnorLayer::createScene()
{
    return MakeScene<AnnorLayer>();
}

bool AnnorLayer::init()
{
    GameStatus().SaveAnnorUiShow();
    Dim();
    // The guide waits for the board to arrive, since its spotlight and arrow have fixed places.
    Sprite& board = PopIn("Annor/DuzeZurez_Board.png", 480, {.onArrived = [this] { CheckAndDoGuide(); }});
    ui::AddButton(board, {.pictures = "Annor/DuzeZurez_Close", .at = {485, 666}, .z = 200001, .jellyAfter = 0.6f},
                  [this] { CloseCallBack(); });
    AddAnnorInfo();
    return true;
}

// Also serves as the refresh after a claim: the old list is removed and a new one built from the
// current state.
void AnnorLayer::AddAnnorInfo()
{
    m_pList.Remove();
    m_pList = Board().Add<ui::DragList>(Size{490, 530}).At(-2, 90).Z(9).SetGlides();

    const int count = static_cast<int>(Table().size());
    // `below` counts the rows still under this one, so the first row is the highest. With four
    // rows it sits at 3 * 177 + 92 = 623 and the last at 92.
    for (int below = count - 1; const honours::Row& row : honours::RowOrder(Table())) {
        // The row is captured by value, because the button is pressed long after the loop has
        // ended.
        const auto onButton = [this, row] {
            if (row.section == honours::Section::Claimable) {
                ClickClaimCallBack(row.honour);
            } else {
                ClickGoCallBack(row.honour);
            }
        };
        m_pList->Rows().Add<AnnorRow>(row, Table().at(row.honour), onButton).At(260, below * kRowPitch + 92);
        --below;
    }
    // Four rows need 708 of the 520 available, so the list may move down to -188. Two rows fit,
    // and the range is 0 to 0.
    m_pList->SetRange(static_cast<float>(std::min(0, 520 - kRowPitch * count)), 0);
}

void AnnorLayer::ClickClaimCallBack(int honour)
{
    OverGuideStep();
    const std::map<int, AnnorDes>& steps = FindOrEmpty(Table(), honour).Des;
    // The map is ordered, so this finds the claimable step with the lowest key. One press claims
    // one step.
    const auto claimed = std::ranges::find_if(
        steps, [honour](const auto& step) { return GameStatus().CheckSomeAnnorCanAward(honour, step.first); });
    if (claimed == steps.end()) {
        return;
    }
    const ItemList& awards = claimed->second.Award;
    // The step is finished before the list is rebuilt, so the new rows already reflect the claim.
    GameStatus().FinishAnnorAward(honour, claimed->first);
    ui::Open<AwardLayer>(ui::ParentOrScene(*this), ZOrder(), ui::kTagRewardPanel, this)
        .FillData(AwardKindPlain, awards, [this] { AnnorGetCallBack(); });
    std::ranges::for_each(awards, ReportClaimed);
    // This removes the row whose button is being handled, so it comes last.
    AddAnnorInfo();
}

void AnnorLayer::AnnorGetCallBack()
{
    // On the first visit the board closes after the award; later it stays open for more claims.
    if (GameStatus().m_nFirstEnterAnnor == 0) {
        CloseCallBack();
    }
}

void AnnorLayer::ClickGoCallBack(int honour)
{
    ui::PlayClick();
    const std::map<int, AnnorDes>& steps = FindOrEmpty(Table(), honour).Des;
    if (steps.empty()) {
        return;
    }
    // The first step's type decides for the whole honour.
    switch (steps.begin()->second.Type) {
    case AnnorGoalLevel:
    case AnnorGoalCoinsSpent:
        if (!GameStatus().UpdateAndCheckHealth()) {
            OfferLives();
            // Without a life the board stays open under the offer, as the return skips CloseNow.
            return;
        }
        GoToLevelStart();
        break;
    case AnnorGoalPaid:
        ui::OpenOver<FreeGiftLayer>(*this, kTagFreeGiftPanel).SetFrom(FreeGiftFromHonours);
        Post(ui::notify::kCloseUiOver);
        break;
    default: break;
    }
    CloseNow();
}

void AnnorLayer::GoToLevelStart()
{
    CGameStatusMgr& status = GameStatus();
    // The reached level is converted to a map stage, and the stage and game type are set before
    // the panel opens.
    const int mapStage = status.CacuelateSmallStageFromSubLevel(status.GetReachStage());
    status.SetCurSmallStage(mapStage);
    status.m_nCurBigStage = mapStage;
    status.SetGameType(GameTypeMain);
    routes::OpenLevelStart(ui::ParentOrScene(*this), ZOrder() + 1, kTagLevelStartPanel);
    Post(ui::notify::kCloseUiOver);
}

void AnnorLayer::OfferLives()
{
    const int stage = GameStatus().GetCurrentStage();
    // Repeated presses do not stack a second lives panel. The event for having no lives is still
    // sent on each press.
    if (!RunningScene().ChildByTag(ui::kTagLivesPanel)) {
        routes::OpenLives(ui::ParentOrScene(*this), ZOrder() + 1, ui::kTagLivesPanel);
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventHonourGo, 0, stage);
    }
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventLives, LivesNoneLeft, stage);
}

void AnnorLayer::CloseCallBack()
{
    if (GameStatus().m_nFirstEnterAnnor == 0) {
        GameStatus().SaveAlreadyEnterAnnor();
        // Remembered here because the saved state no longer tells a first visit when
        // DeleteAllCallBack runs.
        m_bFirstClose = true;
    }
    CloseAfter(ScaleTo(0.1f, 0.95f), [this] { DeleteAllCallBack(); });
}

void AnnorLayer::DeleteAllCallBack()
{
    m_CallBack();
    // The general notification goes out before the one for the first visit.
    Post(ui::notify::kShowUiOver);
    if (m_bFirstClose) {
        Post(ui::notify::kFirstAnnorShowOver);
    }
}

void AnnorLayer::CheckAndDoGuide()
{
    // The guide is started only on a first visit, as the second test is not reached otherwise.
    if (GameStatus().m_nFirstEnterAnnor == 0 && m_guide.Start(kGuideKey)) {
        ShowGuide();
    }
}

void AnnorLayer::ShowGuide()
{
    const auto onTouchEnded = [this](const Touch& touch) {
        if (m_guide.EndsOnTap()) {
            OverGuideStep();
        }
        // The backdrop takes the touch, so the tap is passed on to let the list's buttons answer
        // beneath it.
        m_pList->Tap(touch);
    };
    Sprite& backdrop = ui::AddGuideBackdrop(*this, {.ended = onTouchEnded});
    ui::AddSpotlight(backdrop, AnnorRow::kPicture, {321, 601});
    if (m_guide.IsAtStep(0)) {
        ui::AddGuideArrow(backdrop, {456, 690}, {0, -25}, ui::kGuideSmallArrow).Z(101);
    }
    const StepInfo& step = m_guide.Step();
    ui::AddGuideFigure(ui::AddSpeechPanel(backdrop, step, ui::SpeechPlacement::Stretched, 1000), step);
}

void AnnorLayer::OverGuideStep(bool late)
{
    // ShowGuide is handed over so that a following step can be shown, after 1.5 seconds if `late`
    // and almost at once if not.
    m_guide.EndStep(*this, late ? 1.5f : 0.01f, [this] { ShowGuide(); });
}
