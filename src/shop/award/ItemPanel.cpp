/*
 * Builds a booster's board with its price buttons, credits diamonds from a shop item's goods, and
 * ends a panel with the show of a payout. InitWithItem puts up the board and, for boosters that
 * cost only diamonds, a bar whose label shows the balance. StartDiamondMove leaves the crediting
 * to a DiamondFlight, which calls NotifyDiamondShow at each landing to refresh that label.
 * m_pCounterLabel is set only where the bar was built, so the methods that use it test it first.
 */
#include "shop/award/ItemPanel.h"

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "engine/text/CharMapLabel.h"
#include "shop/award/DiamondFlight.h"
#include "shop/award/PrizeShow.h"
#include "ui/Ui.h"
#include "ui/routes/LevelRoutes.h"

#include <fmt/core.h>

using namespace engine;

namespace {

/// Later boosters cost only diamonds.
constexpr int kLastCoinBooster = 3;

// The same point at which ShowPrize centres its picture and light, so the diamonds set out from
// there. The two have to change together.
Vec2 PayoutPoint()
{
    return ui::Design(320, 582);
}

/// A button's tag is the type of the price that it shows.
void AddPrices(Menu& buttons, int itemId)
{
    // A price whose type has no button is passed over, for example coins for a booster above
    // kLastCoinBooster.
    for (const sItemOutInfo& price : ItemsOf(CConfigFileMgr::instance()->getEcnomicInfo().ItemCosts, itemId)) {
        if (Node* button = buttons.ChildByTag(price.Type)) {
            button->Add<CharMapLabel>("BuyItem/ui_Item_Number.png", Size{20, 35}, '0', std::to_string(price.Count))
                .At(button->Center() + Vec2(20, 7))
                .Z(5);
        }
    }
}

} // namespace

void ItemPanel::InitWithItem(int itemId)
{
    RemoveBoard();
    Sprite& board = AddBoard("Award/ui_AwardLayer_Board.png", ui::ScreenCenter(), {.sound = ""});
    const float middle = board.Width() / 2;
    ui::AddSprite(board, fmt::format("BuyItem/ui_Item_Des_{}.png", itemId), {middle, 576}, 1);
    ui::AddSprite(board, fmt::format("BuyItem/ui_Item_{}.png", itemId), {middle, 420}, 1);
    ui::AddSprite(board, fmt::format("BuyItem/ui_Item_Detail_{}.png", itemId), {middle, 250}, 1);
    ui::AddSprite(board, m_look.descriptionFrame, {middle, 250});
    ui::AddButton(board,
                  {.pictures = "GameCommon/ui_close_1.png",
                   .pressed = "GameCommon/ui_close_2.png",
                   .at = {board.Width() - 32, 560}},
                  [this] { CloseCallBack(); });

    Menu& buttons = ui::AddMenu(board);
    // Booster 3 gets two buttons, 120 to the left and right of the middle. Booster 4 gets the
    // diamond button alone, in the middle, and the balance bar below it.
    const bool takesCoins = itemId <= kLastCoinBooster;
    if (takesCoins) {
        ui::AddButton(buttons,
                      {.pictures = "Chapter/ui_Chpater_Money_1.png",
                       .pressed = "Chapter/ui_Chpater_Money_2.png",
                       .at = {middle - 120, 150},
                       .tag = RewardCoins},
                      {});
    } else {
        AddDiamondBar();
    }
    ui::AddButton(buttons,
                  {.pictures = "Chapter/ui_Chpater_Dia_1.png",
                   .pressed = "Chapter/ui_Chpater_Dia_2.png",
                   .at = {takesCoins ? middle + 120 : middle, 150},
                   .tag = RewardDiamonds},
                  [this](Button& button) { DiamondBuyCallBack(button); });
    // Has to follow both buttons, because it finds them by their tags.
    AddPrices(buttons, itemId);
}

void ItemPanel::AddDiamondBar()
{
    Sprite& bar = ui::AddSprite(Board(), m_look.diamondBar, {Board().Width() / 2, 80});
    m_pCounterLabel = ui::AddLabel(bar, {.font = "shop/New/Shop_ShowTicrysFont.fnt", .at = bar.Center() + Vec2(8, 2)},
                                   GameStatus().GetDiamond());
    ui::AddButton(bar,
                  {.pictures = "ChooseItemLayer/ui_ChooseItem_Plus_1.png",
                   .pressed = "ChooseItemLayer/ui_ChooseItem_Plus_2.png",
                   .at = {bar.Width(), bar.Height() / 2},
                   .z = 2},
                  {})
        .Anchored(anchors::kRight);
    // Five polls a second pick up changes of the balance that are made outside this panel.
    Every(0.2f, "DiamondAndCoinCheckSheduler", [this] { DiamondAndCoinCheckSheduler(); });
}

void ItemPanel::DiamondAndCoinCheckSheduler()
{
    // The timer belongs to the panel and the label to the board, so the timer can outlast the
    // label when the board is removed.
    if (m_pCounterLabel) {
        m_pCounterLabel->SetText(std::to_string(GameStatus().GetDiamond()));
    }
}

void ItemPanel::GetItemCallBack(int shopItemId)
{
    // A shop item that the configuration lacks yields an empty list, and nothing is credited.
    // Otherwise only the first entry counts.
    if (const ItemList& goods = ShopItemGoods(shopItemId); !goods.empty()) {
        GameStatus().AddDiamond(goods.front().Count);
    }
}

void ItemPanel::StartDiamondMove(int shopItemId, int pieces)
{
    if (const ItemList& goods = ShopItemGoods(shopItemId); !goods.empty()) {
        // The flight and its sprites are children of this panel, whose pointer the landing
        // callback holds. Crediting is spread over the ticks, so the balance is complete only
        // after the last piece is launched.
        Add<DiamondFlight>(DiamondFlight::Plan{.diamonds = {goods.front().Count, pieces},
                                               .from = PayoutPoint(),
                                               .onLanded = [this] { NotifyDiamondShow(); }});
    }
}

void ItemPanel::NotifyDiamondShow()
{
    // Refreshes at once, so that the label pulses with the new amount and does not wait for the
    // next poll.
    DiamondAndCoinCheckSheduler();
    if (m_pCounterLabel) {
        m_pCounterLabel->Run(ui::Pulse(1.2f, 0.1f, 0.5f));
    }
}

void ItemPanel::ShowPayout(const std::string& picture, int amount)
{
    RemoveBoard();
    // Not CloseNow: a payout may have overtaken the board's exit, and the panel then already counts as closing.
    award::ShowPrize(*this, picture, amount, {.light = m_look.light}, [this] { RemoveFromParent(); });
}

void ItemPanel::RemoveBoard()
{
    // Lets callers clear the panel without knowing whether it has a board yet, as on the first
    // InitWithItem.
    if (HasBoard()) {
        Board().RemoveFromParent();
    }
}

void ItemPanel::CloseCallBack()
{
    SlideOut();
}

void ItemPanel::PlayGoBackCallBack()
{
    routes::GoToLevel();
}
