/*
 * Adds a bean's counter to what is left of the level and floats the number up from its cell. Moves
 * and seconds share m_nLeftStep, so both handlers end in Grant and differ only in the unit.
 */
#include "level/board/obstacles/MagicBeans.h"

#include "data/records/StageInfo.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/flow/TopBar.h"

using namespace engine;

void MagicBeans::HandleAddStep(int index)
{
    Grant(index, false);
}

void MagicBeans::HandleAddTime(int index)
{
    Grant(index, true);
}

/// A bean of the wrong kind for the level only shows its number.
void MagicBeans::Grant(int index, bool seconds)
{
    LevelState& state = State();
    if (state.m_bGameOver)
        return;

    const BlankDes& cell = Cell(index);
    // In a timed level with 5 left, a bean of 3 seconds makes it 8; a bean of 3 moves adds
    // nothing.
    if (seconds == Stage().IsTimed()) {
        state.m_bStepOver = false;
        state.m_nLeftStep += cell.m_nCounter;
        Get<TopBar>().UpdateStepShow();
    }

    const char* picture =
        seconds ? "GameLayer/Special/MagicBean_TimeBlast.png" : "GameLayer/Special/MagicBean_MoveBlast.png";
    const std::string text = "+" + std::to_string(cell.m_nCounter) + (seconds ? "s" : "");
    Sprite& popUp = Layer().Add<Sprite>(picture).At(PositionOf(cell) + Vec2(0, 10)).Z(20).Faded(50);
    popUp.Add<BitmapLabel>("GameLayer/Special/MagicBean_BlastFont.fnt", text)
        .Anchored(anchors::kTop)
        .At(popUp.Width() / 2, 1)
        .Z(5)
        .Tagged(kTagCounterLabel)
        .SetKerning(-1);
    // The fades end after 0.85 s and remove the pop-up, so the 1 s rise is cut short.
    popUp.Run(Parallel(MoveBy(1.0f, {0, 50}), Sequence(FadeIn(0.15f), Delay(0.5f), FadeOut(0.2f), RemoveSelf())));
}
