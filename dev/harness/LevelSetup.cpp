/*
 * Enters stages and changes the running level's state directly, without playing for it. The
 * functions that act on a level fetch it through RunningLevel and use the result unchecked, so a
 * level must be running when they are called.
 */
#include "harness/LevelSetup.h"

#include "core/CGameStatusMgr.h"
#include "engine/app/Director.h"
#include "harness/BoardProbe.h"
#include "harness/PlayerSetup.h"
#include "level/GameLayer.h"
#include "level/flow/StarBar.h"
#include "level/flow/TopBar.h"
#include "rules/GameRulesInferface.h"
#include "ui/routes/LevelRoutes.h"

#include <algorithm>

namespace dev {

void EnterLevel(int stage)
{
    // The opening level is only ever played by someone who has reached no other.
    if (stage == 0 || stage > GameStatus().GetReachStage())
        SetReachStage(stage);
    GameStatus().GotoStage(stage);
    // As the loading layer would.
    engine::Director::Current().SetTimeScale(1);
    routes::GoToLevel();
}

LevelContext* RunningLevel()
{
    GameLayer* layer = GameLayer::p_sGameLayer;
    // The layer may exist without being on the screen, so the pointer alone is not enough.
    return layer && layer->IsRunning() ? &layer->Level() : nullptr;
}

bool MakeHintedMove(HeadlessGame& game)
{
    LevelContext& level = *RunningLevel();
    CellList moves;
    level.Rules().CaculateNoticeEraseElement(moves);
    if (moves.empty())
        return false;
    // The first entry is a pair of cells, not one: m_nRow and m_nCol each hold a cell's index.
    SwapCells(game, level.Board().CellOf(moves.front().m_nRow), level.Board().CellOf(moves.front().m_nCol));
    return true;
}

void SetStepsLeft(int steps)
{
    LevelContext& level = *RunningLevel();
    level.State().m_nLeftStep = steps;
    // Kept in line with the count: 0 sets it, 1 clears it.
    level.State().m_bStepOver = steps < 1;
    level.Get<TopBar>().UpdateStepShow();
}

void MeetTargets()
{
    LevelContext& level = *RunningLevel();
    if (const TargetShow* score = level.State().FindTarget(TargetKey::Score))
        level.Get<StarBar>().AddScore(score->m_nNeedNum);
    // Never lowers a count: 3 of 10 becomes 10, while 12 of 10 stays 12.
    for (auto& [key, target] : level.State().m_mapTargetStatus)
        target.m_nGetNum = std::max(target.m_nGetNum, target.m_nNeedNum);
}

} // namespace dev
