/*
 * Opens each panel over the given level node and hands it the data it shows. The failure, level
 * start and victory panels first close an open pause panel through ClosePausePanel, while the
 * others leave it alone.
 */
#include "level/flow/LevelPanels.h"

#include "cash/FreeGetMoneyLayer.h"
#include "cash/GetCashListLayer.h"
#include "panels/PauseLayer.h"
#include "panels/continue/RecoverLayer.h"
#include "panels/failure/GameFailureLayer.h"
#include "panels/victory/GameVictoryLayer.h"
#include "ui/Screen.h"
#include "ui/Tags.h"
#include "ui/routes/PanelRoutes.h"

using namespace engine;

namespace {

/// The level runs on under the pause panel and can end there, which leaves nothing to go back to.
void ClosePausePanel(const Node& level)
{
    // Searches the level's siblings by type, not by tag, since OpenPausePanel lets its caller
    // choose the tag.
    for (Node* screen : ui::ParentOrScene(level).Children()) {
        if (auto* pause = dynamic_cast<PauseLayer*>(screen))
            pause->CloseNow();
    }
}

} // namespace

void OpenPausePanel(const Node& level, int tag)
{
    ui::OpenOver<PauseLayer>(level, tag);
}

void OpenContinuePanel(const Node& level, RecoverType type, int offerNumber, const std::map<int, TargetShow>& targets,
                       bool nearlyDone)
{
    // The panel gets its own map of needed and collected numbers, under the same keys as the
    // level's targets.
    panels::TargetProgressMap progress;
    for (const auto& [key, target] : targets)
        progress[key] = {.required = target.m_nNeedNum, .collected = target.m_nGetNum};

    RecoverLayer& panel = ui::OpenOver<RecoverLayer>(level, ui::kTagContinuePanel);
    panel.SetFailType(static_cast<int>(type), offerNumber);
    panel.ShowAds(progress);
    if (nearlyDone)
        panel.SetNearFlag();
}

void OpenFailurePanel(const Node& level)
{
    ClosePausePanel(level);
    ui::OpenOver<GameFailureLayer>(level);
}

void OpenLevelStartPanel(const Node& level)
{
    ClosePausePanel(level);
    // This panel opens through its route, not OpenOver, so the parent and the place just above the
    // level are given by hand.
    routes::OpenLevelStart(ui::ParentOrScene(level), level.ZOrder() + 1, kNoTag);
}

void OpenCashListPanel(const Node& level)
{
    ui::OpenOver<GetCashListLayer>(level);
}

void OpenRedEnvelopePanel(const Node& level, float amount)
{
    ui::OpenOver<FreeGetMoneyLayer>(level, ui::kTagLevelEnvelopePanel).ShowContent(EnvelopeFlying, amount);
}

void OpenVictoryPanel(const Node& level, const VictoryResult& result)
{
    ClosePausePanel(level);
    GameVictoryLayer& panel = ui::OpenOver<GameVictoryLayer>(level, ui::kTagVictoryPanel);
    panel.setScore(result.score);
    panel.setCoins(result.coins);
    // Without stars the panel gets only score and coins, and newStage is ignored too.
    if (!result.hasStars)
        return;
    panel.setStar(result.stars, 0, false);
    panel.setAddStageFlag(result.newStage);
}
