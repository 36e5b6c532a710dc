/*
 * Puts a bag with the current coin balance where the board stood.
 */
#include "shop/award/MoneyBag.h"

#include "core/CGameStatusMgr.h"
#include "ui/Ui.h"

using namespace engine;

void award::SwapForMoneyBag(Node& board)
{
    // Both the place and the parent are taken from the board, so the board may be removed only at
    // the end.
    const Vec2 at = board.BoundingBox().Origin() + Vec2(board.Width() / 2, 235);
    Sprite& bag = ui::AddSprite(ui::ParentOrScene(board), "Award/ui_Award_Money_Bag.png", at, 10);
    ui::AddLabel(bag, {.font = "SelectStage/Select_CoinShowFont.fnt", .at = bag.Center() + Vec2(0, 3), .kerning = -6},
                 GameStatus().GetMoney());
    board.RemoveFromParent();
}
