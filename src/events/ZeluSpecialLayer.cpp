/*
 * Shows a gift board on which one of three buttons is visible at a time, and keeps that choice
 * current by polling. A claim opens the award panel and parks this one until the award calls back.
 * Closing posts kShowUiOver.
 */
#include "events/ZeluSpecialLayer.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "engine/Engine.h"
#include "shop/award/AwardLayer.h"
#include "shop/award/Crediting.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kLaunchedFromGameCenter = 1;

} // namespace

bool ZeluSpecialLayer::init()
{
    Dim({.tag = ui::kTagAltMask, .fadeIn = ui::kMaskFadeSeconds});
    Sprite& board = PopIn("ZeluAward/BG.png");
    Menu& menu = ui::AddMenu(board);
    // The three share one place, which works because CheckFromSheduler shows exactly one of them.
    const Vec2 at{board.Width() / 2, 120};
    ui::AddButton(menu, {.pictures = "ZeluAward/Close_1", .at = {515, 634}}, [this] { CloseCallBack(); });
    m_pClaimButton =
        ui::AddButton(menu, {.pictures = "ZeluAward/GetAward_1", .at = at}, [this] { GetAwardCallBack(); });
    m_pGameCenterButton =
        ui::AddButton(menu, {.pictures = "ZeluAward/GameCenter_1", .at = at}, [this] { GameCenterCallBack(); });
    // The badge has no action; it only tells that the gift was taken.
    m_pClaimedBadge = ui::AddButton(menu, {.pictures = "ZeluAward/AlreadyGet.png", .at = at}, {});
    // Called once directly, so the right button shows before the first tick of the timer.
    CheckFromSheduler();
    Every(0.1f, "CheckFromSheduler", [this] { CheckFromSheduler(); });
    return true;
}

void ZeluSpecialLayer::CheckFromSheduler()
{
    // A gift that is due shows the claim button after a launch from the game centre, and otherwise
    // the button that opens the centre. One that is not due shows the badge, whatever the launch
    // source.
    const bool claimable = GameStatus().CheckCanZeluAward();
    const bool privileged =
        CJniCALLMgr::instance()->SendAdsEvent(AdsEventChannelLaunchSource) == kLaunchedFromGameCenter;
    m_pClaimButton->SetVisible(claimable && privileged);
    m_pGameCenterButton->SetVisible(claimable && !privileged);
    m_pClaimedBadge->SetVisible(!claimable);
}

void ZeluSpecialLayer::GetAwardCallBack()
{
    const ItemList gift{{RewardItem, BoosterKing, 1}, {RewardCoins, 0, 20}, {RewardLife, award::kSingleLifeId, 1}};
    AwardLayer::Open(*this, AwardKindPlain, gift, [this] { Unpark(); });
    // The time is recorded as soon as the award opens, not when the player dismisses it.
    GameStatus().SetLastZeluAwardTime();
    Park();
}

void ZeluSpecialLayer::GameCenterCallBack()
{
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventOpenChannelCentre);
}

void ZeluSpecialLayer::CloseCallBack()
{
    CloseNow([] { Post(ui::notify::kShowUiOver, 1); });
}
