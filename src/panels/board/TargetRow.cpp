/*
 * Lays the current stage's targets out in a centred row on the board, each with its count, a tag
 * that follows its place and a short pulse.
 */
#include "panels/board/TargetRow.h"

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "panels/board/BoardLayout.h"
#include "panels/board/PanelRules.h"
#include "ui/TargetIcon.h"
#include "ui/Ui.h"

using namespace engine;

namespace panels {
namespace {

constexpr int kScoreTarget = 0;
constexpr int kTagFirstTarget = 1001;
constexpr float kRowY = 446;

Node& AddIcon(Node& board, int kind, int count)
{
    // The score has no icon, so its number stands in the row by itself. Both kinds come back as a
    // plain node, which lets the caller place and animate them alike.
    if (kind == kScoreTarget)
        return ui::AddLabel(board, {.font = "GameLayer/Game_TargetScoreFont_Now.fnt", .kerning = -1}, count);

    Sprite& icon = board.Add<Sprite>(ui::TargetIconPicture(kind));
    // As a child of the icon, the count moves and scales with it.
    ui::AddLabel(icon,
                 {.font = "GameLayer/Game_TargetNumFont.fnt",
                  .at = {icon.Width(), 0},
                  .anchor = anchors::kBottomRight,
                  .z = 1,
                  .tag = ui::kTagCountLabel,
                  .kerning = -1},
                 count);
    return icon;
}

} // namespace

void AddTarget(Node& board)
{
    const auto& targets =
        CConfigFileMgr::instance()->getStageInfoByStageID(GameStatus().GetCurrentStage()).Target.Value;
    int index = 0;
    for (const auto& [kind, count] : targets) {
        // The two scalings multiply to 1.25 * 0.8 = 1, so the pulse ends at the size it began
        // with.
        AddIcon(board, kind, count)
            .At(FaceCenterX(board) + TargetOffset(index, static_cast<int>(targets.size())), kRowY)
            .Z(5)
            .Tagged(kTagFirstTarget + index)
            .Run(Sequence(Delay(0.4f), ScaleBy(0.15f, 1.25f), ScaleBy(0.15f, 0.8f)));
        ++index;
    }
}

} // namespace panels
