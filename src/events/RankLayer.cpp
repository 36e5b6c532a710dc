/*
 * Shows a board with a close button and a yes button. Both shrink the board and end by posting
 * kRankClose; yes first pays the coins if they are still due, and also reports an event.
 */
#include "events/RankLayer.h"

#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "engine/Engine.h"
#include "shop/award/AwardLayer.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kRatingCoins = 200;
constexpr int kBehindEverything = -100;

Action Shrink()
{
    return ScaleTo(0.1f, 0.95f);
}

} // namespace

bool RankLayer::init()
{
    Dim({.tag = ui::kTagAltMask, .fadeIn = ui::kMaskFadeSeconds});
    Sprite& board = PopIn("Rank/End_Like_Board.png");
    Menu& menu = ui::AddMenu(board);
    ui::AddButton(
        menu,
        {.pictures = "Rank/End_Like_Close", .at = {491, 554}, .tag = 0, .sound = ui::kSoundClose, .jellyAfter = 0.6f},
        [this] { CloseCallBack(); });
    ui::AddButton(menu,
                  {.pictures = "Rank/End_Like_YES_0.png",
                   .at = {board.Width() / 2, 112},
                   .tag = 1,
                   .sound = ui::kSoundClick,
                   .jellyAfter = 0.65f},
                  [this] { BuyDiamondCallBack(); });
    return true;
}

void RankLayer::CloseCallBack()
{
    CloseAfter(Shrink(), [] { Post(ui::notify::kRankClose, 1); });
}

void RankLayer::BuyDiamondCallBack()
{
    // SaveRank is called before the award opens, and a second yes with the flag set goes straight
    // to closing.
    if (GameStatus().m_nAlreadyRank == 0) {
        GameStatus().SaveRank();
        // The award hangs on the running scene rather than on this panel, which is about to close.
        ui::Open<AwardLayer>(RunningScene(), ZOrder() + 1, ui::kTagRewardPanel)
            .FillData(AwardKindRating, {{RewardCoins, 0, kRatingCoins}}, {});
    }
    // After shrinking, the panel drops behind its siblings and waits a moment before the final
    // callback runs.
    CloseAfter(Sequence(Shrink(), Call([this] { SetZOrder(kBehindEverything); }), Delay(0.01f)),
               [this] { DeleteAllCallBack(); });
}

void RankLayer::DeleteAllCallBack()
{
    // Draws of 50 and above give 1, the rest 0.
    const int coinFlip = Random().Below(100) > 49 ? 1 : 0;
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventRateGame, 0, coinFlip);
    Post(ui::notify::kRankClose, 1);
}
