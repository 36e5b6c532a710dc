/*
 * Carries coins to the bank in the top bar and counts them in the level state when they arrive,
 * not when they set off. A second path slides a board down in the layer, moves it under the top
 * bar and sets the same counter to its starting amount. Without a top bar, coins are still counted
 * but the board is skipped.
 */
#include "level/board/obstacles/CoinBank.h"

#include "core/CGameStatusMgr.h"
#include "data/records/StageInfo.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"

using namespace engine;

namespace {

constexpr int kTagBankBoard = 1001;
constexpr int kTagBankIcon = 101;
constexpr Vec2 kBoardSlide{0, 150};

Vec2 BankPlace(const Node& topBar)
{
    return {topBar.Width() / 2 - 200, 100};
}

Vec2 BoardPlace(const Node& topBar)
{
    return {topBar.Width() / 2 - 42, 215};
}

} // namespace

int CoinBank::StartingCoins() const
{
    // A main-game stage pays its first award only while it is the reach stage; any other main
    // stage starts at 0, and other game types get the award regardless.
    const CGameStatusMgr& status = *CGameStatusMgr::instance();
    const bool isNew = status.m_nGameType != GameTypeMain || status.GetCurrentStage() == status.GetReachStage();
    return isNew ? Stage().FirstAward : 0;
}

void CoinBank::HandleDiamondFlyToTop(Node& coin)
{
    const Node* topBar = State().m_pTopUi.Get();
    if (!topBar) {
        DiamondReachToTopCallBack(coin);
        return;
    }
    const Vec2 from = coin.Position();
    const Vec2 bank = topBar->ToWorld(BankPlace(*topBar));
    const float distance = from.DistanceTo(bank);
    // Short flights get extra time that fades out at 600: distance 0 takes 0.5 seconds, 300 takes
    // 0.75 and 600 takes 1. Beyond that the time is simply distance / 600.
    const float seconds = (distance + 300 * std::max(0.0f, 1 - distance / 600)) / 600;
    coin.Run(Sequence(
        Parallel(BezierTo(seconds, Lerp(from, bank, 0.5f) + Vec2(200, 200), bank, bank), ScaleTo(seconds, 0.7f)),
        Call([this](Node& node) { DiamondReachToTopCallBack(node); })));
}

void CoinBank::DiamondReachToTopCallBack(Node& coin)
{
    coin.RemoveFromParent();
    LevelState& state = State();
    ++state.m_nCollectMoney;
    if (!state.m_pTopUi)
        return;

    if (Node* bank = state.m_pTopUi->ChildByTag(kTagCoinBank)) {
        if (Label* label = bank->ChildByTag<Label>(kTagCoinBankLabel))
            label->SetText(std::to_string(state.m_nCollectMoney));
        bank->Run(Sequence(ScaleTo(0.1f, 1.25f), ScaleTo(0.5f, 1.0f)));
    }
    PlaySound("sound/New/Game_CollectDragon_CollectCoin.mp3");
}

void CoinBank::BankBackCallBack()
{
    const Node* topBar = State().m_pTopUi.Get();
    if (!topBar)
        return;
    // Starts 150 above its resting height of 215 and one step behind the bar, then slides down by
    // the same 150.
    Layer()
        .Add<Sprite>("GameLayer/Game_ShowScore.png")
        .Anchored(anchors::kTop)
        .At(topBar->ToWorld(BoardPlace(*topBar)) + kBoardSlide)
        .Z(topBar->ZOrder() - 1)
        .Tagged(kTagBankBoard)
        .Run(Sequence(MoveBy(0.5f, -kBoardSlide), Call([this](Node& bank) { DiamondBankDownCallBack(bank); })));
}

void CoinBank::DiamondBankDownCallBack(Node& bank)
{
    Node* topBar = State().m_pTopUi.Get();
    if (!topBar)
        return;
    // BoardPlace is in the bar's own coordinates, so the world conversion used for the slide is
    // not needed once the bar is the parent.
    topBar->Add(Hold(bank), 1).At(BoardPlace(*topBar));
    State().m_nCollectMoney = StartingCoins();

    Sprite& icon =
        bank.Add<Sprite>("GameLayer/Coin_CollectIcon.png").At(bank.Width() / 2, 58).Z(1).Tagged(kTagBankIcon);
    icon.Add<BitmapLabel>("GameLayer/Coin_CollectIconFont.fnt", std::to_string(State().m_nCollectMoney))
        .Anchored(anchors::kBottomRight)
        .At(icon.Width(), 0)
        .Z(1)
        .Tagged(kTagCoinBankLabel)
        .SetKerning(-1);
}
