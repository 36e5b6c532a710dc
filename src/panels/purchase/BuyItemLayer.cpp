/*
 * Sells a booster for coins or for a watched video, in one of two layouts chosen by the item.
 * `init` builds the frame they share, and `InitWithItem` must follow it, since it fills that board
 * and sets the item that all later steps read. Both layouts check the payment, grant the boosters
 * and then report them. They part at the end: the coin layout closes at once, while the store
 * layout swaps its board for a prize show and then removes the panel.
 */
#include "panels/purchase/BuyItemLayer.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "panels/common/FreeCoins.h"
#include "panels/common/StoreParts.h"
#include "shop/award/PrizeShow.h"
#include "ui/Ui.h"
#include "ui/routes/LevelRoutes.h"

using namespace engine;

namespace {

constexpr int kPackSize = 3;
constexpr int kTagClose = 5;
constexpr int kNoticeZ = 2;
// A price is written on the button that has its type for a tag.
constexpr int kTagBuy = RewardCoins;
constexpr int kTagFreeBooster = 1;
constexpr int kTagStoreVideo = 100;

// Analytics
constexpr int kSourcePurchasePanel = 9;
constexpr int kPurposeBoosterBase = 17;

// Ids inside the range are shifted by 14, so an id of 2, if it lies there, becomes 16. All ids
// outside it share the code 18.
int StatisticCode(int itemId)
{
    return itemId >= BoosterBombButterfly && itemId <= BoosterKing ? 14 + itemId : 18;
}

} // namespace

Ref<Scene> BuyItemLayer::createScene()
{
    return MakeScene<BuyItemLayer>();
}

bool BuyItemLayer::init()
{
    Dim();
    Sprite& board = DropIn("BuyItem/BuyBooster_Board.png", 530);
    ui::AddButton(
        board, {.pictures = "BuyItem/BuyBooster_Close", .at = {610, 345}, .tag = kTagClose, .sound = ui::kSoundClose},
        [this] { CloseCallBack(); });

    m_pCoinCounter = Add<ui::CoinCounter>(ui::ScreenCenter().x, 1.0f).Z(1000);
    // The counter and its number each get a fade of their own: invisible at first, a wait of half
    // a second, then a second to appear.
    for (Node* part : {static_cast<Node*>(m_pCoinCounter.Get()), m_pCoinCounter->ChildByTag(ui::kTagCountLabel)}) {
        part->Faded(0).Run(Sequence(Delay(0.5f), FadeIn(1)));
    }
    panels::OfferFreeCoins(*this, m_video, {.y = ui::Origin().y + 150, .buttonX = 513});
    return true;
}

void BuyItemLayer::InitWithItem(int itemId)
{
    m_nItemId = itemId;
    if (itemId <= BoosterMagicWand) {
        AddCoinLayout();
    } else {
        AddStoreLayout();
    }
}

void BuyItemLayer::CloseCallBack()
{
    SlideOut([] { Post(ui::notify::kBuyClose); });
}

// Compares the price with the balance but takes no coins. A balance equal to the price is enough:
// with 300 coins a price of 300 is affordable and 301 is too dear. Each attempt on a priced item
// is noted in the statistics, with 1 for affordable and 0 for too dear.
BuyItemLayer::Payment BuyItemLayer::CheckPayment() const
{
    const int price = panels::BoosterCoinPrice(m_nItemId);
    // An item without a price is neither sold nor counted as an attempt. The callers do nothing on
    // `NoPrice`, so the tap has no effect.
    if (price <= 0) {
        return Payment::NoPrice;
    }
    const bool affordable = GameStatus().GetMoney() >= price;
    GameStatus().UpdateCrystalUseInfo(StatisticCode(m_nItemId), affordable ? 1 : 0);
    return affordable ? Payment::Affordable : Payment::TooDear;
}

// Does not look at the balance, so a price above 0 may be passed only after `CheckPayment` has
// found it affordable.
void BuyItemLayer::Grant(int count, int price) const
{
    if (price > 0) {
        GameStatus().AddMoney(-price);
    }
    GameStatus().AddItem(m_nItemId, count);
}

// Call it after `Grant`, because the event for spent coins also carries the balance that is left:
// 1000 coins and a price of 300 must report 700. Items are counted from 0 in these events, so
// booster 1 goes out as 0.
void BuyItemLayer::ReportGained(int price) const
{
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    java.SendDozaEvent(DozaEventItemGained, kSourcePurchasePanel, m_nItemId - 1);
    if (price > 0) {
        java.SendDozaEvent(DozaEventCoinsSpent, m_nItemId - 1, price, GameStatus().GetMoney());
    }
}

// The coin layout

void BuyItemLayer::AddCoinLayout()
{
    Sprite& board = Board();
    const float middle = board.Width() / 2;
    const Vec2 boosterAt{middle - 110, 233};
    ui::AddSprite(board, panels::BoosterDescription(m_nItemId), {middle + 110, 223}, 1);
    ui::AddSprite(board, panels::BoosterDetail(m_nItemId), {middle + 120, 168}, 1).Scaled(0.72f);
    Sprite& booster = ui::AddSprite(board, panels::BoosterPicture(m_nItemId), boosterAt, 1);
    ui::AddSprite(booster, "BuyItem/BuyBooster_Pic_BoosterNum.png", {booster.Width() - 100, 60});
    ui::AddSprite(board, "BuyItem/BuyBooster_Close_Light.png", boosterAt).Faded(100).Run(Forever(RotateBy(8, 360)));

    Menu& menu = ui::AddMenu(board);
    Button& buy = ui::AddButton(
        menu, {.pictures = "BuyItem/BuyBooster_Btn_Buy", .at = {middle, 63}, .tag = kTagBuy, .sound = ui::kSoundClick},
        [this] { MoneyBuyCallBack(); });
    // In this layout only the magic wand can be had for a video, and only if one is ready when the
    // panel is filled. Buy then moves 120 to the left of the middle to make room; otherwise it
    // stays there alone.
    if (m_nItemId == BoosterMagicWand && ui::IsVideoReady()) {
        buy.SetX(middle - 120);
        ui::AddButton(
            menu, {.pictures = "BuyItem/BuyBooster_FreeBooster_4", .at = {middle + 120, 63}, .tag = kTagFreeBooster},
            [this] { menuVideoCallback1(); });
    }
    panels::AddPriceLabels(menu, m_nItemId, [](const Node&) {
        return ui::LabelStyle{.font = "BuyItem/BuyBooster_Font_Price.fnt", .at = {135, 46}, .kerning = -2};
    });
}

void BuyItemLayer::MoneyBuyCallBack()
{
    const Payment payment = CheckPayment();
    if (payment == Payment::Affordable) {
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventBoosterBuy);
        // Besides the general event, each booster has its own number right behind it, so item 2
        // sends the base plus 2. Those numbers have to stay free for boosters.
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventBoosterBuy + m_nItemId);
        CloseWithBoosters(kPackSize, panels::BoosterCoinPrice(m_nItemId));
    } else if (payment == Payment::TooDear && !panels::HasSibling(*this, ui::kTagFreeGiftPanel)) {
        // The check for a sibling keeps a second tap from opening another gift panel.
        panels::ParkForFreeGift(*this, FreeGiftFromBoosterPurchase, ui::kTagFreeGiftPanel);
    }
}

void BuyItemLayer::menuVideoCallback1()
{
    m_video.Start(*this, [this] { CloseWithBoosters(1, 0); });
}

void BuyItemLayer::CloseWithBoosters(int count, int price)
{
    // The grant comes first, so that the balance in the reports and the stock found by whoever
    // hears `kBuyClose` are the new ones.
    Grant(count, price);
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    const int level = GameStatus().GetCurrentStage();
    java.SendFireBaseEvent(FireBaseEventCoinsSpent, kPurposeBoosterBase + m_nItemId, level);
    ReportGained(price);
    // One event for each booster, so a pack of three sends three events with a quantity of 1.
    for (int each = 0; each < count; ++each) {
        java.SendFireBaseEvent(FireBaseEventItemGained, m_nItemId - 1, 1);
    }
    java.SendFireBaseEvent(FireBaseEventItemBoughtInLevel, m_nItemId, level);
    CloseNow([] { Post(ui::notify::kBuyClose); });
}

// The store layout

void BuyItemLayer::AddStoreLayout()
{
    // A purchase here takes the coins while the counter is still on the screen, so it has to keep
    // up with the balance.
    m_pCoinCounter->RefreshEvery(0.1f);
    Sprite& board = Board();
    const float middle = board.Width() / 2;
    ui::AddSprite(board, panels::BoosterDescription(m_nItemId), {middle, 266}, 1);
    ui::AddSprite(board, panels::BoosterDetail(m_nItemId), {middle, 180}, 1);

    Menu& menu = ui::AddMenu(board);
    // Makes a button that wobbles before its action runs. The tap handler outlives this function,
    // so it copies the panel pointer and the action and leaves out the reference to the local
    // `menu`.
    const auto add = [this, &menu](const char* picture, float x, int tag, void (BuyItemLayer::*action)()) -> Button& {
        return ui::AddButton(menu, {.pictures = picture, .at = {x, 88}, .tag = tag, .sound = ui::kSoundClick},
                             [this, action](Button& button) {
                                 ui::DoSoftAnimation(button, [this, action] { DelayJumpCallBack(action); });
                             });
    };
    const bool videoReady = ui::IsVideoReady();
    // With no video ready, Buy stands alone in the middle and the video button is made but hidden.
    add("BuyItem/Game_Store_BuyBtn_0.png", videoReady ? middle - 119 : middle, kTagBuy,
        &BuyItemLayer::DiamondBuyCallBack);
    add("BuyItem/Game_Store_WatchAd_0.png", middle + 119, kTagStoreVideo, &BuyItemLayer::BuyDiamondCallBack)
        .Hidden(!videoReady);
    panels::AddPriceLabels(menu, m_nItemId, [](const Node& button) {
        return ui::LabelStyle{
            .font = "BuyItem/Game_Store_BuyBtnFont.fnt", .at = {140, button.Height() / 2}, .kerning = -1};
    });
}

void BuyItemLayer::DelayJumpCallBack(void (BuyItemLayer::*action)())
{
    // Close may have been tapped while the button wobbled.
    if (!IsClosing()) {
        (this->*action)();
    }
}

void BuyItemLayer::DiamondBuyCallBack()
{
    const Payment payment = CheckPayment();
    if (payment == Payment::Affordable) {
        ShowBought(kPackSize, panels::BoosterCoinPrice(m_nItemId));
    } else if (payment == Payment::TooDear) {
        panels::OpenFreeGift(*this, FreeGiftFromBoosterPurchase, panels::kTagFreeGift);
    }
}

void BuyItemLayer::BuyDiamondCallBack()
{
    // Asked again, since the answer that decided whether to show the button may be out of date by
    // the time of the tap.
    if (ui::IsVideoReady()) {
        m_video.Start(
            *this, [this] { ShowBought(1, 0); }, {}, ui::kStoreVideo);
    }
}

// Ends the store layout for both ways of paying. The panel itself has to outlive its board,
// because it hosts the prize show, whose end removes it.
void BuyItemLayer::ShowBought(int count, int price)
{
    Grant(count, price);
    ReportGained(price);
    // The free coins offer uses the same video object, so a viewing still under way must not
    // report back to a panel whose board is gone.
    m_video.Cancel();
    RemoveChildByTag(panels::kTagFreeCoinsOffer);
    Board().RemoveFromParent();
    const auto style = price > 0 ? award::PrizeStyle{.holdSeconds = 1, .countY = 0} : award::PrizeStyle{};
    award::ShowPrize(*this, panels::BoosterPicture(m_nItemId), count, style, [this] { RemoveFromParent(); });
}

void BuyItemLayer::GetItemCallBack(const Node& sender)
{
    panels::AddShopDiamonds(sender.Tag());
}

void BuyItemLayer::HandleNoEnoughMoney()
{
    panels::ShowShortOfCoins(*this, kNoticeZ);
}

void BuyItemLayer::HandleNoDiamond()
{
    panels::ShowShortOfDiamonds(*this, kNoticeZ);
}

void BuyItemLayer::PlayGoBackCallBack()
{
    routes::GoToLevel();
}
