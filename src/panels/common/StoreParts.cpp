/*
 * Turns item ids into picture paths and configured prices, puts up notices for a player short of
 * money, and credits bought diamonds.
 */
#include "panels/common/StoreParts.h"

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "ui/Ui.h"

#include <fmt/core.h>

using namespace engine;

namespace panels {
namespace {

const sEconomicData& Economy()
{
    return CConfigFileMgr::instance()->getEcnomicInfo();
}

void ShowNotice(Node& panel, int z, int tag, const char* picture, ui::ButtonStyle ok)
{
    // Repeated taps would otherwise stack copies. Coins and diamonds use different tags, so one
    // notice does not hold back the other.
    if (panel.ChildByTag(tag)) {
        return;
    }
    Sprite& notice = ui::AddSprite(panel, picture, ui::ScreenCenter(), z, tag);
    // The style is passed by value so that the position, which depends on the width of the notice
    // just made, can be filled in here.
    ok.at = {notice.Width() / 2, 66};
    ok.sound = ui::kSoundClick;
    ui::AddButton(notice, ok, [&notice] { notice.RemoveFromParent(); });
}

} // namespace

std::string BoosterPicture(int itemId)
{
    return fmt::format("BuyItem/ui_Item_{}.png", itemId);
}

std::string BoosterDescription(int itemId)
{
    return fmt::format("BuyItem/ui_Item_Des_{}.png", itemId);
}

std::string BoosterDetail(int itemId)
{
    return fmt::format("BuyItem/ui_Item_Detail_{}.png", itemId);
}

int BoosterCoinPrice(int itemId)
{
    return FirstCountOf(ItemsOf(Economy().ItemCosts, itemId), RewardCoins);
}

void AddPriceLabels(Node& menu, int itemId, const std::function<ui::LabelStyle(const Node&)>& styleOn)
{
    for (const sItemOutInfo& price : ItemsOf(Economy().ItemCosts, itemId)) {
        // The price's type doubles as the button's tag. A price without a matching button is
        // skipped, so a menu may offer fewer ways to pay than are configured.
        if (Node* button = menu.ChildByTag(price.Type)) {
            ui::AddLabel(*button, styleOn(*button), price.Count);
        }
    }
}

void ShowShortOfCoins(Node& panel, int z)
{
    ShowNotice(panel, z, 100111, "BuyItem/Game_Store_NoCoinsTips.png",
               {.pictures = "BuyItem/Game_Store_NoCoins_OK_0.png"});
}

void ShowShortOfDiamonds(Node& panel, int z)
{
    ShowNotice(panel, z, 100112, "Chapter/ui_Chapter_No_Money_0.png",
               {.pictures = "Chapter/ui_Chapter_Ok_1.png", .pressed = "Chapter/ui_Chapter_Ok_2.png"});
}

void AddShopDiamonds(int shopItemId)
{
    const sShopData* entry = FindRecord(Economy().ShopItems, shopItemId);
    // An unknown id or an entry without values credits nothing. The check for emptiness must come
    // before front(), which is undefined on an empty container.
    if (entry && !entry->Value.empty()) {
        GameStatus().AddDiamond(entry->Value.front().Count);
    }
}

} // namespace panels
