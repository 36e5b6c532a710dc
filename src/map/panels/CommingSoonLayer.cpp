/*
 * Pops up a notice with one button and frames its life with two posts: kCloseUiOver once it is
 * built, and kShowUiOver through the callback given to CloseAfter.
 */
#include "map/panels/CommingSoonLayer.h"

#include "ui/Ui.h"

using namespace engine;

Ref<Scene> CommingSoonLayer::createScene()
{
    return MakeScene<CommingSoonLayer>();
}

bool CommingSoonLayer::init()
{
    SetTouchEnabled(false);
    Dim();
    Sprite& board = PopIn("Comming/UpdateSoon_Board.png", 480, {.tag = kNoTag});
    ui::AddButton(board, {.pictures = "Comming/UpdateSoon_SeeYou", .at = {board.Width() / 2, 102}, .tag = 1},
                  [this] { MenuOkCallBack(); });
    Post(ui::notify::kCloseUiOver);
    return true;
}

void CommingSoonLayer::MenuOkCallBack()
{
    CloseAfter(ScaleTo(0.1f, 0.95f), [] { Post(ui::notify::kShowUiOver); });
}
