/*
 * Decides what a tap on a stage button, an envelope bubble or the quick-level button leads to.
 * Both ways into a stage pass MayPlay first and then Enter, which picks the level, stores it with
 * its map stage in the game status and opens the start panel. Bubbles take a path of their own,
 * which costs no life and ends in the envelope panel, a notice or the bubble's removal.
 */
#include "map/chapter/MapLevelEntry.h"

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "map/chapter/MapChapters.h"
#include "map/chapter/MapFlights.h"
#include "map/chapter/MapPanels.h"
#include "shop/award/AwardLayer.h"
#include "ui/Ui.h"
#include "ui/routes/PanelRoutes.h"

using namespace engine;

namespace {

constexpr const char* kSoundPassedStage = "sound/ChooseLevelPassed.mp3";
constexpr const char* kSoundCurrentStage = "sound/ChooseLevelNoPass.mp3";
constexpr int kPanelZ = 100;

/// Null for a map stage that is unknown or has no levels.
const std::vector<int>* LevelsOf(int mapStage)
{
    const LevelData* stage = FindRecord(CConfigFileMgr::instance()->MapStages, mapStage);
    return stage && !stage->RelateIDs.empty() ? &stage->RelateIDs : nullptr;
}

} // namespace

void MapLevelEntry::menuChooseLevelCallback(Button& sender)
{
    if (MayPlay())
        Enter(sender, sender.Tag());
}

void MapLevelEntry::ChallengeCallBack(Button& sender)
{
    if (!MayPlay())
        return;
    // A frontier outside every map stage is answered with the first, which must not be entered for it.
    const int mapStage = GameStatus().CaculateCurrentReachBigStage();
    const std::vector<int>* levels = LevelsOf(mapStage);
    if (levels && GameStatus().GetReachStage() <= levels->back())
        Enter(sender, mapStage);
}

/// Without a life it offers the lives panel instead, whichever stage was tapped.
bool MapLevelEntry::MayPlay()
{
    // Taps are dropped without a sound while stars are flying, since the arrow has yet to move on.
    if (Map().Flights().IsStarShowing())
        return false;
    ui::PlayClick();
    if (GameStatus().UpdateAndCheckHealth())
        return true;
    // The panel's tag guards against a second copy when the player taps again.
    if (!IsOpen(ui::kTagLivesPanel))
        routes::OpenLives(Host(), ZAbove(kLivesPanelRise), ui::kTagLivesPanel);
    return false;
}

void MapLevelEntry::Enter(Button& sender, int mapStage)
{
    CGameStatusMgr& status = GameStatus();
    const std::vector<int>* levels = LevelsOf(mapStage);
    const int reach = status.GetReachStage();
    // A stage is open once the frontier has reached its first level.
    if (!levels || reach < levels->front())
        return;

    // A passed stage starts again from its first level, and the current one goes on at the
    // frontier. With levels 12 to 14, a frontier of 13 starts 13 and a frontier of 15 starts 12.
    const bool passed = reach > levels->back();
    ui::PlaySound(passed ? kSoundPassedStage : kSoundCurrentStage);
    status.GotoStage(passed ? levels->front() : reach);
    status.m_nCurBigStage = mapStage;
    ui::DoSoftAnimation(sender);
    if (!IsOpen(ui::PanelOverlayTag))
        routes::OpenLevelStart(Host(), kPanelZ, ui::PanelOverlayTag);
}

void MapLevelEntry::menuClickBubbleCallback(Button& sender)
{
    if (IsOpen(ui::kTagCashPanel))
        return;
    const int mapStage = sender.Tag();
    if (mapStage > GameStatus().CaculateCurrentReachBigStage()) {
        Map().Chapters().ShowNeedUnlock();
        return;
    }
    if (!HasEnvelopeWaiting(mapStage)) {
        // The bubble has a menu to itself, so the whole menu goes with it.
        ui::MenuOf(sender).RemoveFromParent();
        return;
    }
    // Envelopes are recorded under the first level of their map stage, as in HasEnvelopeWaiting.
    const int level = GameStatus().CacuelateFirstSmallStageFromBigLevel(mapStage);
    OpenLevelEnvelope(Host(), ZAbove(kCashPanelRise), ui::kTagCashPanel, level, EnvelopeOpener::Tap);
}

bool MapLevelEntry::CheckStageHaveRedEvnlope(int mapStage)
{
    for (const int level : CConfigFileMgr::instance()->getEcnomicInfo().RedEnvelopeShow) {
        // The search stops at the first holder that is not below the stage, so the configured
        // levels must be in rising order. With holders 3, 7 and 12, stage 5 stops at 7 and gets
        // false.
        const int holder = GameStatus().CaculateCurrentBigStageForLevel(level);
        if (holder >= mapStage)
            return holder == mapStage;
    }
    return false;
}

bool MapLevelEntry::HasEnvelopeWaiting(int mapStage)
{
    const CGameStatusMgr& status = GameStatus();
    return status.GetLevelCashGetStatus(status.CacuelateFirstSmallStageFromBigLevel(mapStage)) == 0 &&
           CheckStageHaveRedEvnlope(mapStage);
}

void MapLevelEntry::LevelOutDelayCallBack()
{
    ui::PlaySound(kSoundLevelOut);
}

void MapLevelEntry::CurMoveOverCallBack(Node& node)
{
    node.Run(ui::Bob({0, 10}, 0.3f));

    const int stage = node.Tag();
    const ItemList& awards = ItemsOf(CConfigFileMgr::instance()->getEcnomicInfo().StageAward, stage);
    if (awards.empty()) {
        ui::PlaySound(kSoundCurrentStage);
        return;
    }
    GameStatus().UpdatePassStageAward(stage, 1);
    // The award bubble hangs two levels above the node, beside its parent, so both links are
    // checked before the removal.
    if (Node* holder = node.Parent() ? node.Parent()->Parent() : nullptr)
        holder->RemoveChildByTag(MapChapters::kTagAwardBubbleBase + stage);
    ui::Open<AwardLayer>(Host(), kPanelZ, ui::kTagRewardPanel).FillData(AwardKindPortal, awards, {});
}
