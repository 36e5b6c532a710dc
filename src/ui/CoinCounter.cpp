/*
 * Shows the money from GameStatus in a child label and reads it again on a timer, so a change
 * appears at the next tick rather than at once.
 */
#include "ui/CoinCounter.h"

#include "core/CGameStatusMgr.h"
#include "ui/Labels.h"
#include "ui/Screen.h"
#include "ui/Tags.h"

using namespace engine;

namespace ui {

CoinCounter::CoinCounter(float x, float refreshSeconds, float textLift) : Chainable("shop/New/Shop_ShowTicrys.png")
{
    At(x, ScreenTop() - SafeBorder().x - 50);
    AddLabel(*this,
             {.font = "shop/New/Shop_ShowTicrysFont.fnt", .at = Center() + Vec2(17, textLift), .tag = kTagCountLabel},
             GameStatus().GetMoney());
    RefreshEvery(refreshSeconds);
}

void CoinCounter::RefreshEvery(float seconds)
{
    Every(seconds, "refresh", [this] { DiamondAndCoinCheckSheduler(); });
}

void CoinCounter::DiamondAndCoinCheckSheduler()
{
    // Finds the label by the tag given in the constructor; both must use the same one.
    ChildByTag<Label>(kTagCountLabel)->SetText(std::to_string(GameStatus().GetMoney()));
}

} // namespace ui
