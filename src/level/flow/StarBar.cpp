/*
 * Keeps the level's score and shows it as a progress bar with stars. `AddTo` builds the parts that
 * this level uses, and `AddScore` then updates them and the score target. The stars are put on the
 * bar but looked up on `m_pTopUi`, so the bar given to `AddTo` must be that node.
 */
#include "level/flow/StarBar.h"

#include "core/CGameStatusMgr.h"
#include "data/records/StageInfo.h"
#include "level/LevelNodes.h"
#include "level/flow/Attempt.h"
#include "level/flow/LevelMath.h"
#include "level/flow/TargetBoard.h"
#include "ui/Animations.h"
#include "ui/Sprites.h"

using namespace engine;

namespace {

constexpr int kTagFirstLitStar = 99911;
constexpr const char* kStarSound = "sound/GetStar.mp3";

} // namespace

void StarBar::AddTo(Node& bar)
{
    if (Get<Attempt>().CheckCanShowStarProcess())
        AddStars(bar);
    if (GameStatus().m_nRunMode != RunModeLevelEditor)
        return;
    m_pScoreLabel = bar.Add<BitmapLabel>("GameLayer/Game_MovesFont.fnt").SetKerning(-5);
    m_pScoreLabel->Anchored(anchors::kTop).At(bar.Width() / 2, -20).Z(4).Tinted({255, 0, 0}).SetGlobalZ(5);
    UpdateScoreShow();
}

void StarBar::AddStars(Node& bar)
{
    ui::AddSprite(bar, "GameLayer/ui_GameLayer_TopUi_Progress_0.png", {566, 43}, 6);
    m_pStarProgress = bar.Add<ProgressBar>("GameLayer/ui_GameLayer_TopUi_Progress_1.png").At(568, 43).Z(8);

    const float left = m_pStarProgress->X() - m_pStarProgress->Width() / 2;
    int tag = kTagFirstLitStar;
    for (const int mark : StarMarks(Stage().Target)) {
        // The marks are measured from the left end of the progress bar. If it were 200 wide at x
        // 568, its left end would be 468 and a mark of 60 would land at 528.
        const Vec2 at{left + mark, 46};
        ui::AddSprite(bar, "GameLayer/ui_GameLayer_TopUi_Progress_Star0.png", at, 10);
        // The lit star lies hidden over the unlit one. Its tag counts up with the marks, which is
        // how `UpdateStartProcess` finds it by index.
        ui::AddSprite(bar, "GameLayer/ui_GameLayer_TopUi_Progress_Star1.png", at, 11, tag++).Hidden();
    }
}

void StarBar::AddScore(int points)
{
    // The score has to change first, because the three updates below read it from the state.
    State().m_nScore += points;
    UpdateScoreShow();
    UpdateStartProcess();
    Get<TargetBoard>().UpdateTargetShow(PieceKind::Score);
}

void StarBar::UpdateScoreShow()
{
    if (m_pScoreLabel)
        m_pScoreLabel->SetText(std::to_string(State().m_nScore));
}

void StarBar::UpdateStartProcess()
{
    if (!m_pStarProgress || !State().m_pTopUi)
        return;
    const StarProgress progress = StarProgressFor(Stage().Target, State().m_nScore);
    m_nStarNum = progress.stars;
    m_pStarProgress->SetPercent(progress.percent);

    for (int index = 0; index < m_nStarNum; ++index) {
        Node& star = *State().m_pTopUi->ChildByTag(kTagFirstLitStar + index);
        // A star that shows already is passed over, so each is animated once. A score that jumps
        // over two marks lights both in one call.
        if (star.IsVisible())
            continue;
        if (State().m_nScore < Stage().Target.TopScore)
            PlaySound(kStarSound);
        star.Hidden(false).Z(index == 0 ? 1001 : 51).Run(Call([this](Node& lit) { StarScaleOverCallBack1(lit); }));
    }
}

void StarBar::StarScaleOverCallBack1(Node& star)
{
    PlaySound(kStarSound);
    ui::PlayOnce(*star.Parent(), "GameLayer/actions/GameStarAnimation.ExportJson", 0, star.Position(), 100000);
}
