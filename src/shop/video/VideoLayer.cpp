/*
 * Offers coins for a rewarded video on a small board. The init method builds a plain board with a
 * close and a watch button, and FillData can then turn it into a prize board with its own wording,
 * picture and button. Both versions of the button lead to DiamondBuyCallBack, which starts the
 * video, and a watched video ends in Pay.
 */
#include "shop/video/VideoLayer.h"

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "ui/Ui.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kTagWatch = 1;
constexpr int kTagClose = 5;
constexpr float kJellyDelay = 0.6f;
// Shared by the watch button and the OK button that replaces it, so both lie at the same height.
constexpr float kButtonY = 112;

struct PrizeWording {
    const char* title;
    const char* description;
};

PrizeWording WordingOf(int kind)
{
    switch (kind) {
    case VideoLayer::PrizeChapter:
        return {"Award/ui_VideoLayer_Chapter_Title.png", "Award/ui_VideoLayer_Chapter_Des.png"};
    case VideoLayer::PrizeThreeStars:
        return {"Award/ui_VideoLayer_Three_Star_Title.png", "Award/ui_VideoLayer_Three_Star_Des.png"};
    default: return {"Award/ui_VideoLayer_Level_Title.png", "Award/ui_VideoLayer_Level_Des.png"};
    }
}

std::string PrizePicture(const sItemOutInfo& prize)
{
    switch (prize.Type) {
    case RewardCoins: return "Daily/ui_Daily_Coin.png";
    case RewardDiamonds: return "Daily/ui_Daily_Diamond.png";
    // Other types are pictured by their id: an item with Id 7 needs BuyItem/ui_Item_7.png to
    // exist.
    default: return fmt::format("BuyItem/ui_Item_{}.png", prize.Id);
    }
}

} // namespace

Ref<Scene> VideoLayer::createScene()
{
    const Ref<Scene> scene = Make<Scene>();
    // The caller gets only the scene, so the handle is its way to the layer, for instance to call
    // FillData.
    p_sGameLayer = scene->Add<VideoLayer>();
    return scene;
}

VideoLayer::VideoLayer()
    : ItemPanel({.descriptionFrame = "Award/ui_VideoLayer_Des_Bg.png",
                 .diamondBar = "Recover/ui_VideoLayer_Diamond.png",
                 .light = "Award/ui_AwardLayer_Light.png"})
{
}

bool VideoLayer::init()
{
    Dim();
    Sprite& board = DropIn("Video/Select_VideoAd_Board.png", 480);
    ui::AddButton(
        board,
        {.pictures = "Video/Select_VideoAd_Close", .at = {480, 525}, .tag = kTagClose, .jellyAfter = kJellyDelay},
        [this] { CloseCallBack(); });
    m_pWatchMenu = ui::MenuOf(ui::AddButton(board,
                                            {.pictures = "Video/Select_VideoAd_Wait",
                                             .at = {board.Width() / 2, kButtonY},
                                             .tag = kTagWatch,
                                             .jellyAfter = kJellyDelay},
                                            [this](Button& button) { DiamondBuyCallBack(button); }));
    return true;
}

void VideoLayer::FillData(int kind, const ItemList& items)
{
    // Items are added to those already held, and the board shows the front one, so the first item
    // ever given stays the prize.
    m_vAwards.insert(m_vAwards.end(), items.begin(), items.end());
    // Without a board the items are kept but nothing is drawn, so init has to come first for the
    // prize to appear.
    if (!HasBoard()) {
        return;
    }
    // The usual board carries wording of its own, and its button lies where OK goes.
    Sprite& board = Board().SetPicture("Award/ui_VideoLayer_Board.png");
    m_pWatchMenu.Remove();

    const float middle = board.Width() / 2;
    const PrizeWording wording = WordingOf(kind);
    ui::AddSprite(board, wording.title, {middle, 514}, 1);
    // An empty list leaves out the picture only; the wording and the button are still added.
    if (!m_vAwards.empty()) {
        ui::AddSprite(board, PrizePicture(m_vAwards.front()), {middle, 365}, 1);
    }
    ui::AddSprite(board, "Award/ui_VideoLayer_Des_Bg.png", {middle, 225});
    ui::AddSprite(board, wording.description, {middle, 225}, 1);
    m_pWatchMenu = ui::MenuOf(ui::AddButton(board,
                                            {.pictures = "Award/ui_VideoLayer_OK_1.png",
                                             .pressed = "Award/ui_VideoLayer_OK_2.png",
                                             .at = {middle, kButtonY},
                                             .tag = kTagWatch},
                                            [this](Button& button) { DiamondBuyCallBack(button); }));
}

void VideoLayer::DiamondBuyCallBack(Node& button)
{
    ui::PlayClick();
    if (!ui::IsVideoReady()) {
        // With no video to show, the press closes the layer once the button's animation is over.
        ui::DoSoftAnimation(button, [this] { CloseCallBack(); });
        return;
    }
    ui::DoSoftAnimation(button);
    // With no time limit, pressing again is the way out of a video that never came.
    m_video.Cancel();
    m_video.Start(
        *this, [this] { Pay(); }, {}, ui::kStoreVideo);
}

void VideoLayer::Pay()
{
    // The payment comes from the configuration. The items given to FillData are shown but play no
    // part in it.
    const ItemList& awards = CConfigFileMgr::instance()->getEcnomicInfo().VideoAward;
    if (awards.empty()) {
        // With no award configured no money is added, but the payout is still shown, with a count
        // of zero.
        ShowPayout({}, 0);
        return;
    }
    // Only the first award is paid, and its count is added as money without a look at its type.
    // The money is added before the payout is shown, so the show decides nothing.
    GameStatus().AddMoney(awards.front().Count);
    ShowPayout("BuyItem/ui_Item_10.png", awards.front().Count);
}
