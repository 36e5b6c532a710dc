/*
 * Builds a modal board whose content is one exchangeable layout: the chapter offer from init, a
 * booster from InitWithItem or an award notice from FillData. Each of these begins with NewLayout,
 * which discards the layout before it, while the close button sits on the board itself and stays.
 * The payment buttons lead to Pay, which either hands the charge to CloseNow or puts up a shortage
 * tip. Tips and the help window are children of the panel, not of the layout, and are found again
 * by their tags.
 */
#include "map/panels/ChapterUnlockLayer.h"

#include <fmt/core.h>

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "engine/text/CharMapLabel.h"
#include "map/chapter/MapPanels.h"
#include "ui/Ui.h"
#include "ui/routes/LevelRoutes.h"

using namespace engine;

namespace {

constexpr int kLevelsPerChapter = 16;
constexpr int kLastItemSoldForCoins = 3;
constexpr int kTagHelp = 1011;
constexpr int kTagNoMoney = 100111;
constexpr int kTagNoDiamond = 100112;
constexpr int kTagPanelAbove = 105;
constexpr int kHelpFrontZ = 100;
constexpr float kTitleY = 576;
constexpr float kIconY = 420;
constexpr float kDescriptionY = 250;

// The rows of kNotices are picked by number, so their order has to follow NoticeKind.
struct NoticeLook {
    const char* title;
    const char* description;
};

/// By NoticeKind.
constexpr NoticeLook kNotices[]{
    {"Award/ui_ChapterUnlockLayer_Chapter_Title.png", "Award/ui_ChapterUnlockLayer_Chapter_Des.png"},
    {"Award/ui_ChapterUnlockLayer_Three_Star_Title.png", "Award/ui_ChapterUnlockLayer_Three_Star_Des.png"},
    {"Award/ui_ChapterUnlockLayer_Level_Title.png", "Award/ui_ChapterUnlockLayer_Level_Des.png"},
};

const sEconomicData& Economy()
{
    return CConfigFileMgr::instance()->getEcnomicInfo();
}

const ItemList& ChapterPrices()
{
    // The records are keyed by chapter, counted from 1. With 16 levels to a chapter, stage 15
    // gives 15 / 16 + 1 = 1, stage 16 gives 2 and stage 40 gives 3.
    return ItemsOf(Economy().ChapterNeed, GameStatus().GetReachStage() / kLevelsPerChapter + 1);
}

/// This panel's buttons are numbered 1 and, pressed, 2.
ui::ButtonStyle Numbered(const std::string& stem, Vec2 at, const char* sound = ui::kSoundClick)
{
    return {.pictures = stem + "_1.png", .pressed = stem + "_2.png", .at = at, .sound = sound};
}

std::string ItemPicture(int id)
{
    return fmt::format("BuyItem/ui_Item_{}.png", id);
}

std::string AwardPicture(const sItemOutInfo& award)
{
    // Only coins and diamonds have a picture of their own. Any other type goes by its id, so id 5
    // shows BuyItem/ui_Item_5.png.
    if (award.Type == RewardCoins)
        return "Daily/ui_Daily_Coin.png";
    return award.Type == RewardDiamonds ? "Daily/ui_Daily_Diamond.png" : ItemPicture(award.Id);
}

void AddPresentation(Node& layout, Picture title, Picture icon, Picture description)
{
    const float middle = layout.Width() / 2;
    ui::AddSprite(layout, std::move(title), {middle, kTitleY}, 1);
    ui::AddSprite(layout, std::move(icon), {middle, kIconY}, 1);
    ui::AddSprite(layout, "Award/ui_ChapterUnlockLayer_Des_Bg.png", {middle, kDescriptionY});
    ui::AddSprite(layout, std::move(description), {middle, kDescriptionY}, 1);
}

/// The help window springs open or shut, and passes the board on the way.
Action Spring(float toScale, float passAfter, int z)
{
    // Scaling takes 0.8 seconds, and the new z-order is set part of the way through: after 0.3
    // seconds when the window opens and after 0.5 when it closes.
    return Parallel(ElasticInOut(ScaleTo(0.8f, toScale), 0.7f),
                    Sequence(Delay(passAfter), Call([z](Node& window) { window.SetZOrder(z); })));
}

} // namespace

Ref<Scene> ChapterUnlockLayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    // The shared handle is set here and not in init, so a panel added to a scene in another way
    // leaves it as it was.
    p_sGameLayer = scene->Add<ChapterUnlockLayer>();
    return scene;
}

bool ChapterUnlockLayer::init()
{
    Dim();
    Sprite& board = DropIn("GameCommon/ui_GameCommon_Bg.png", 480);
    ui::AddButton(board, Numbered("GameCommon/ui_close", board.Center() + Vec2(213, 261)), [this] { SlideOut(); });
    ShowChapter();
    return true;
}

Node& ChapterUnlockLayer::NewLayout()
{
    // The old layout goes first, or two would lie on top of each other. References to nodes inside
    // it, such as the buttons and the diamond label, must not be used after this call.
    m_pLayout.Remove();
    m_pLayout = Board().Add<Node>().Sized(Board().ContentSize()).Z(1);
    return *m_pLayout;
}

void ChapterUnlockLayer::ShowChapter()
{
    Node& layout = NewLayout();
    const float middle = layout.Width() / 2;
    ui::AddSprite(layout, "Chapter/ui_Chapter_Title.png", {middle, kTitleY}, 1);
    ui::AddArmature(layout, "Chapter/Coming.ExportJson", 0, {middle, 326}, 100);

    Menu& menu = ui::AddMenu(layout);
    AddPayButton(menu, RewardCoins, {middle - 120, 123}, ChapterPrices());
    AddPayButton(menu, RewardDiamonds, {middle + 120, 123}, ChapterPrices());
    ui::AddButton(menu, Numbered("Chapter/ui_Chapter_Help", {65, 475}), [this] { HelpCallBack(); });
    Button& video = ui::AddButton(menu, Numbered("Chapter/ui_Chapter_Bonus", {460, 480}), [this] { VideoCallBack(); });
    // Readiness is read once, when the layout is built. A video that becomes ready later does not
    // bring the button up.
    video.SetVisible(ui::IsVideoReady());
}

void ChapterUnlockLayer::VideoCallBack()
{
    // One above this panel's own z-order, so that the video offer covers it in the same parent.
    OpenVideoOffer(ui::ParentOrScene(*this), ZOrder() + 1, kTagPanelAbove);
}

void ChapterUnlockLayer::AddPayButton(Node& parent, RewardType currency, Vec2 at, const ItemList& prices)
{
    const char* stem = currency == RewardCoins ? "Chapter/ui_Chpater_Money" : "Chapter/ui_Chpater_Dia";
    Button& button = ui::AddButton(parent, Numbered(stem, at), [this, currency] { Pay(currency); }).Tagged(currency);
    // A price that is zero or missing leaves the button without a number.
    if (const int price = FirstCountOf(prices, currency); price > 0)
        button.Add<CharMapLabel>("BuyItem/ui_Item_Number.png", Size(20, 35), '0', std::to_string(price))
            .At(button.Center() + Vec2(20, 7))
            .Z(5);
}

void ChapterUnlockLayer::Pay(RewardType currency)
{
    // Looked up again at the press instead of taken from the label, so it follows the stage
    // reached by then. Without a positive price the press does nothing, which also keeps a
    // negative one from adding to the balance.
    const int price = FirstCountOf(ChapterPrices(), currency);
    if (price <= 0)
        return;

    CGameStatusMgr& status = GameStatus();
    if (currency == RewardCoins) {
        // A balance equal to the price is enough: 50 coins pay for a price of 50 and leave 0.
        if (status.GetMoney() < price)
            HandleNoEnoughMoney();
        else
            CloseNow([&status, price] { status.AddMoney(-price); });
    } else if (status.GetDiamond() < price) {
        HandleNoDiamond();
    } else {
        CloseNow([&status, price] { status.AddDiamond(-price); });
    }
}

void ChapterUnlockLayer::HandleNoEnoughMoney()
{
    ShowShortage("Chapter/ui_Chapter_No_Money.png", kTagNoMoney, {});
}

void ChapterUnlockLayer::HandleNoDiamond()
{
    // Unlike the tip for coins, whose button only dismisses it, this one goes on to the free
    // gifts, placed just above the panel.
    ShowShortage("Chapter/ui_Chapter_No_Money_0.png", kTagNoDiamond,
                 [this] { OpenFreeGifts(ui::ParentOrScene(*this), ZOrder() + 1, kTagPanelAbove); });
}

void ChapterUnlockLayer::ShowShortage(const char* picture, int tag, Callback<> onOk)
{
    // Repeated presses do not stack tips. Coins and diamonds have different tags, so a tip for one
    // does not block the other.
    if (ChildByTag(tag))
        return;
    Sprite& tip = ui::AddSprite(*this, picture, ui::ScreenCenter(), 2, tag);
    ui::AddButton(tip, Numbered("Chapter/ui_Chapter_Ok", {tip.Width() / 2, 50}), [&tip, onOk = std::move(onOk)] {
        tip.RemoveFromParent();
        onOk();
    });
}

void ChapterUnlockLayer::HelpCallBack()
{
    // The help button is a toggle, and the presence of the tagged window is its only state.
    if (ChildByTag(kTagHelp))
        CloseHelpWindow(0);
    else
        ShowHelpWindow();
}

void ChapterUnlockLayer::ShowHelpWindow()
{
    Sprite& window = ui::AddSprite(*this, "Chapter/ui_Chapter_Help_Content.png", ui::ScreenCenter(), 0, kTagHelp);
    // Starts at scale 0 and z-order 0, grows to full size and moves up to kHelpFrontZ on the way.
    window.Scaled(0).Run(Spring(1, 0.3f, kHelpFrontZ));
    Button& close = ui::AddButton(window, Numbered("GameCommon/ui_close", {window.Width(), window.Height()}, ""),
                                  [this] { CloseHelpWindow(0.01f); });
    // The button is placed at the window's top right corner, and with this anchor its own corner
    // meets it, so it lies inside the picture.
    close.SetAnchor(anchors::kTopRight);
}

void ChapterUnlockLayer::CloseHelpWindow(float toScale)
{
    // The window removes itself only after the whole spring, and so keeps its tag until then.
    // Without a window the call does nothing.
    if (Node* window = ChildByTag(kTagHelp))
        window->Run(Sequence(Spring(toScale, 0.5f, 0), RemoveSelf()));
}

void ChapterUnlockLayer::InitWithItem(int id)
{
    Node& layout = NewLayout();
    ui::AddSprite(layout, "Chapter/ui_Chapter_Ribbon.png", {layout.Width() / 2, kTitleY - 4});
    AddPresentation(layout, fmt::format("BuyItem/ui_Item_Des_{}.png", id), ItemPicture(id),
                    fmt::format("BuyItem/ui_Item_Detail_{}.png", id));

    const ItemList& prices = ItemsOf(Economy().ItemCosts, id);
    const float middle = layout.Width() / 2;
    // Ids up to 3 get two buttons, 120 to either side of the middle. From id 4 on there is a
    // single diamond button in the middle, with the player's diamonds counted below it.
    if (id <= kLastItemSoldForCoins) {
        AddPayButton(layout, RewardCoins, {middle - 120, 150}, prices);
        AddPayButton(layout, RewardDiamonds, {middle + 120, 150}, prices);
    } else {
        AddPayButton(layout, RewardDiamonds, {middle, 150}, prices);
        AddDiamondCounter(layout);
    }
}

void ChapterUnlockLayer::AddDiamondCounter(Node& layout)
{
    Sprite& counter = ui::AddSprite(layout, "Recover/ui_ChapterUnlockLayer_Diamond.png", {layout.Width() / 2, 80}, 1);
    m_pDiamondLabel = counter.Add<CharMapLabel>("BuyItem/ui_Item_Number_1.png", Size(17, 20), '0')
                          .At(counter.Center() + Vec2(8, 2))
                          .Z(5);
    // The balance is read anew every 0.2 seconds, so the counter follows changes made elsewhere
    // while the panel is open.
    ui::KeepText(*m_pDiamondLabel, 0.2f, [] { return std::to_string(GameStatus().GetDiamond()); });
    // Diamonds are not on sale, so the plus leads nowhere.
    ui::AddButton(counter, Numbered("ChooseItemLayer/ui_ChooseItem_Plus", {counter.Width(), counter.Height() / 2}, ""),
                  {})
        .Anchored(anchors::kRight);
}

void ChapterUnlockLayer::FillData(int kind, const ItemList& items)
{
    m_vItems.insert(m_vItems.end(), items.begin(), items.end());
    // Any kind other than 0 and 1 is shown as a level notice, which keeps the index inside the
    // table: a kind of 7 reads row 2.
    const NoticeLook& look = kNotices[kind == NoticeChapter || kind == NoticeThreeStars ? kind : NoticeLevel];
    Node& layout = NewLayout();
    AddPresentation(layout, look.title, m_vItems.empty() ? "" : AwardPicture(m_vItems.front()), look.description);
    ui::AddButton(layout, Numbered("Award/ui_ChapterUnlockLayer_OK", {layout.Width() / 2, 125}),
                  [this] { Pay(RewardDiamonds); });
}

void ChapterUnlockLayer::GetItemCallBack(const Node& sender)
{
    // The sender's tag is the key of the shop record. An unknown tag or a record without items
    // credits nothing, and of several items only the first one's count is used.
    const sShopData* entry = FindRecord(Economy().ShopItems, sender.Tag());
    if (entry && !entry->Value.empty())
        GameStatus().AddDiamond(entry->Value.front().Count);
}

void ChapterUnlockLayer::PlayGoBackCallBack()
{
    routes::GoToLevel();
}
